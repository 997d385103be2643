#include "DefaultPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

DefaultPrinter::DefaultPrinter() = default;

DefaultPrinter::~DefaultPrinter() {
    // The painter ends (and the job is handed over) before the printer goes.
    EndDoc();
}

bool DefaultPrinter::SetScaleTwips() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!m_printer->isValid())
        return false;
    m_printer->setDocName(QStringLiteral("URVO"));
    m_printer->setFullPage(false);
    return Begin(m_printer.get());
}
