#pragma once

#include "PaintDevicePrinter.h"

#include <QString>

#include <memory>

class QPdfWriter;

// Prints into a PDF file of A4 pages without margins, so that the printable
// area is the whole page.
class PdfPrinter : public PaintDevicePrinter {
public:
    explicit PdfPrinter(const QString& fileName, int dotsPerInch = 600);
    ~PdfPrinter() override;

    bool SetScaleTwips() override;

private:
    QString m_fileName;
    int m_dotsPerInch;
    std::unique_ptr<QPdfWriter> m_writer;
};
