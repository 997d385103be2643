#pragma once

#include <QRect>
#include <QString>

#include <optional>

class ImageView;

// Puts a catalogue picture into an image view, the one way pictures reach the
// screen:
//  1. shorten (the panels): a name holding "/" becomes its part after the
//     last "/", and is stored back into pictureName;
//  2. the view takes the box (twips) when one is given;
//  3. no sizing to the picture, background 0x00F0F0F0;
//  4. the file is the picture named in the folder when there is one (see
//     ResolvePictureFile), otherwise the folder's "dummy";
//  5. the file is loaded;
//  6. the picture is centred unscaled in the view, its drawing and clipping
//     rectangles alike (negative offsets for a picture larger than the view).
// Returns true on success. On any failure the view's height becomes 0 and
// false is returned; "dummy" is not tried for a file that exists but cannot
// be decoded. The view is never shown here: the caller shows it after its
// own follow-up steps.
bool LoadPictureIntoView(ImageView* view, QString& pictureName, bool shorten, const std::optional<QRect>& box,
                         const QString& picturesPath);

// Step 6 alone: centres the loaded picture unscaled in the view's present
// box and repaints. The picture window repeats it after every resize.
void CentrePictureInView(ImageView* view);
