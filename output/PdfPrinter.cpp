/*
 * Prints into a PDF file: SetScaleTwips creates the writer at the given resolution, with an A4
 * portrait layout and no margins, and starts painting on it.
 */
#include "PdfPrinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

PdfPrinter::PdfPrinter(const QString& fileName, int dotsPerInch)
    : m_fileName(fileName), m_dotsPerInch(dotsPerInch) {}

// The painter ends here while the writer still exists, since the member is destroyed only after
// this body.
PdfPrinter::~PdfPrinter() {
    EndDoc();
}

bool PdfPrinter::SetScaleTwips() {
    m_writer = std::make_unique<QPdfWriter>(m_fileName);
    m_writer->setResolution(m_dotsPerInch);
    m_writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_writer->setCreator(QStringLiteral("URVO"));
    return Begin(m_writer.get());
}
