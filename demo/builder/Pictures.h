#pragma once

#include "Catalogue.h"

#include <QImage>
#include <QString>

namespace demo {

// Draws the picture of one job (a simple vector drawing of the item).
QImage drawPicture(const PictureJob &job);

// The placeholder shown for "no picture" and for missing files.
QImage drawPlaceholder();

// Draws every job into folder (JPEG or PNG after the file name's suffix)
// and the placeholder file "dummy". Throws SourceError on a write failure.
void writePictures(const QList<PictureJob> &jobs, const QString &folder);

} // namespace demo
