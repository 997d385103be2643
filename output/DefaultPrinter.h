#pragma once

#include "PaintDevicePrinter.h"

#include <memory>

class QPrinter;

// The system's default printer, reached through Qt's print support: no
// dialog and no message. Without a default printer, or when it cannot be
// opened, SetScaleTwips fails and nothing is printed.
class DefaultPrinter : public PaintDevicePrinter {
public:
    DefaultPrinter();
    ~DefaultPrinter() override;

    bool SetScaleTwips() override;

private:
    std::unique_ptr<QPrinter> m_printer;
};
