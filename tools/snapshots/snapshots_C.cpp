/*
 * Builds pictures of the tab control, the word-wrapping label and the image view on plain coloured
 * surfaces sized in twips. The image-view snapshots first draw their own gradient pictures into
 * the folder from SnapshotScratchFolder. They then pass a file name and that folder to
 * LoadPictureIntoView, so they need no picture files from outside the tool.
 */
#include "snapshots.h"

#include "Fonts.h"
#include "ImageView.h"
#include "LineBreaks.h"
#include "LoadPictureIntoView.h"
#include "TabControl.h"
#include "Twips.h"
#include "WordWrapLabel.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>

namespace {

QWidget* Surface(int widthTwips, int heightTwips, const QColor& color) {
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->resize(Twips::ToPixelsX(widthTwips), Twips::ToPixelsY(heightTwips));
    return w;
}

QWidget* Tabs() {
    QWidget* host = Surface(7600, 2400, QColor(206, 206, 206));
    auto* tabs = new TabControl(host);
    tabs->Move(240, 240, 7000, 1900);
    // Only the first page, the one AddTab returns here, gets content; the second tab has just its
    // caption.
    QWidget* page = tabs->AddTab("Range group");
    tabs->AddTab("Part numbers");
    auto* text = new WordWrapLabel(page);
    text->setFont(Fonts::Arial(9));
    // Transparent so that the tab page behind shows through the label.
    text->SetTransparent(true);
    text->Move(240, 240, 6000, 450);
    text->SetCaption("The first tab's page, in front.");
    return host;
}

QWidget* WrappedLabel() {
    QWidget* host = Surface(3000, 1400, QColor(240, 240, 240));
    const QString text = "Golf/Jetta/Vento ab 03/2007, Passat Variant bis 12/2010, Sharan, Touran";
    auto* label = new WordWrapLabel(host);
    label->setFont(Fonts::Arial(9));
    label->SetBackColor(QColor(255, 255, 224));
    const int width = 2500;
    // The height follows from the count of breaks: each break adds one line. With 1 break, for
    // example, the label is 2 * LineHeight high. The same width must go to the count and to Move,
    // or the counted breaks won't match the label's own wrapping.
    const int breaks = CountLineBreaks(text, width, label->font());
    label->Move(240, 120, width, (breaks + 1) * WordWrapLabel::LineHeight);
    label->SetCaption(text);
    return host;
}

// A picture folder of our own, drawn here: "dummy", a small and a large picture.
QString SamplePictures() {
    const QString folder = SnapshotScratchFolder() + "/pictures/";
    // mkpath creates the nested folders and also succeeds when they already exist, so the drawing
    // can run again for every picture.
    QDir().mkpath(folder);
    auto draw = [&](const QString& name, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, w, h);
        g.setColorAt(0, QColor(60, 95, 140));
        g.setColorAt(1, QColor(230, 200, 120));
        p.fillRect(img.rect(), g);
        p.setPen(Qt::white);
        for (int x = 0; x < w; x += 40)
            p.drawLine(x, 0, x, h);
        p.end();
        // The format is given explicitly because "dummy" has no extension to infer it from.
        img.save(folder + name, "PNG");
    };
    draw("dummy", 60, 40);
    draw("small.png", 120, 80);
    draw("large.png", 700, 500);
    return folder;
}

QWidget* Picture(const QString& name) {
    QWidget* host = Surface(5480, 3980, QColor(240, 240, 240));
    auto* view = new ImageView(host);
    QString picture = name;
    // The pictures are redrawn on every call. The name is copied into a non-const local before it
    // is passed.
    LoadPictureIntoView(view, picture, true, QRect(240, 240, 5000, 3500), SamplePictures());
    return host;
}

} // namespace

QList<Snapshot> SnapshotsC() {
    return {
        {"TabControl", Tabs},
        {"WordWrapLabel", WrappedLabel},
        {"ImageView_small", [] { return Picture("small.png"); }},
        {"ImageView_large", [] { return Picture("large.png"); }},
    };
}
