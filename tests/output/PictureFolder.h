#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A picture folder for the sheet's tests: small.png (100 by 50 pixels), a
// "dummy" file, broken.png (not a picture), link.png pointing at a picture
// beside the folder; Write adds a picture of any size.
struct PictureFolder {
    QTemporaryDir root;
    QString folder;

    PictureFolder() {
        folder = root.filePath("ProdPics") + "/";
        QDir().mkpath(folder);
        Write("small.png", 100, 50);
        Write("dummy", 100, 50);
        QFile broken(folder + "broken.png");
        broken.open(QIODevice::WriteOnly);
        broken.write("not a picture");
        broken.close();
        QImage outside(20, 20, QImage::Format_RGB32);
        outside.fill(Qt::blue);
        outside.save(root.filePath("outside.png"), "PNG");
        QFile::link(root.filePath("outside.png"), folder + "link.png");
    }
    QString Write(const QString& name, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(folder + name, "PNG");
        return name;
    }
};
