#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

// The page count of a PDF file as poppler's pdfinfo reads it; -1 when it
// cannot be read (no such file, not a complete PDF), -2 when pdfinfo is
// missing.
inline int PdfPages(const QString& path) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty())
        return -2;
    QProcess process;
    process.start(pdfinfo, {path});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression("^Pages:\\s+(\\d+)\\s*$", QRegularExpression::MultilineOption)
            .match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
