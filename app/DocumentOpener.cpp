/*
 * Turns the path into a local-file URL for the desktop's handler.
 */
#include "DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopDocumentOpener::Open(const QString& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
