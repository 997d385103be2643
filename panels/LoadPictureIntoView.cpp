/*
 * Loads a catalogue picture into an ImageView and centres it unscaled. LoadPictureIntoView
 * resolves the file, falls back to the folder's placeholder, and on success calls
 * CentrePictureInView, which the picture window also calls after each resize.
 */
#include "LoadPictureIntoView.h"

#include "ImageView.h"
#include "PictureFiles.h"

#include <cmath>

namespace {
const QColor kFace(240, 240, 240);

// Floors instead of truncating, so a gap of -5 gives -3 and not -2.
int Half(int v) {
    return int(std::floor(v / 2.0));
}
} // namespace

bool LoadPictureIntoView(ImageView* view, QString& pictureName, bool shorten, const std::optional<QRect>& box,
                         const QString& picturesPath) {
    if (shorten) {
        const qsizetype slash = pictureName.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            pictureName = pictureName.mid(slash + 1);
    }
    if (box)
        view->Move(box->left(), box->top(), box->width(), box->height());
    view->SetBackColor(kFace);

    QString file = pictureName.isEmpty() ? QString() : ResolvePictureFile(picturesPath, pictureName);
    if (file.isEmpty())
        file = ResolvePictureFile(picturesPath, QStringLiteral("dummy"));
    if (file.isEmpty() || !view->Load(file)) {
        view->LetHeight(0);
        return false;
    }

    CentrePictureInView(view);
    return true;
}

void CentrePictureInView(ImageView* view) {
    const int w = view->PictureWidth();
    const int h = view->PictureHeight();
    // Example: an inner box of 100 by 60 and a picture of 40 by 80 give a rectangle at (30, −10),
    // so a tall picture is cut evenly at top and bottom.
    const QRect drawn(Half(view->InnerWidth() - w), Half(view->InnerHeight() - h), w, h);
    view->SetDrawRect(drawn);
    view->SetClipRect(drawn);
    view->Repaint();
}
