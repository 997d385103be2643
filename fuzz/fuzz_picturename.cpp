// Picture-name resolution: whatever the name, the file it resolves to is a
// plain file inside the picture folder, every link followed.

#include "FuzzCheck.h"
#include "PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_Root = nullptr;
QString g_Pictures;

// The picture folder with pictures in it and in a subfolder, a hidden file,
// and links to a file inside, to a file outside, to a folder outside and to
// the sibling folder whose name starts like the picture folder's.
void MakeFolders() {
    g_Root = new QTemporaryDir(); // lives as long as the process
    const QString root = g_Root->path();
    g_Pictures = root + QStringLiteral("/ProdPics");
    Touch(g_Pictures + QStringLiteral("/rg1000.jpg"));
    Touch(g_Pictures + QStringLiteral("/zubehoer/Rg40111.JPG"));
    Touch(g_Pictures + QStringLiteral("/.hidden.png"));
    Touch(g_Pictures + QStringLiteral("/dummy"));
    Touch(root + QStringLiteral("/ProdPicsOld/secret.jpg"));
    Touch(root + QStringLiteral("/outside.jpg"));
    Link(g_Pictures + QStringLiteral("/rg1000.jpg"), g_Pictures + QStringLiteral("/inside-link.jpg"));
    Link(root + QStringLiteral("/outside.jpg"), g_Pictures + QStringLiteral("/outside-link.jpg"));
    Link(root + QStringLiteral("/ProdPicsOld"), g_Pictures + QStringLiteral("/old"));
    Link(root, g_Pictures + QStringLiteral("/up"));
}

void CheckInside(const QString& folder, const QString& name) {
    const QString file = ResolvePictureFile(folder, name);
    if (file.isEmpty())
        return;
    const QString root = QFileInfo(g_Pictures).canonicalFilePath() + QLatin1Char('/');
    const QFileInfo info(file);
    FUZZ_CHECK(info.canonicalFilePath().startsWith(root),
               QStringLiteral("\"%1\" resolves to %2, outside the picture folder").arg(name, info.canonicalFilePath()));
    FUZZ_CHECK(FileExists(file) && info.isFile(), QStringLiteral("\"%1\" resolves to %2").arg(name, file));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_Root)
        MakeFolders();
    const QString name = FuzzText(data, size);
    CheckInside(g_Pictures, name);
    CheckInside(g_Pictures + QLatin1Char('/'), name);
    QString slashes = name;
    slashes.replace(QLatin1Char('\\'), QLatin1Char('/'));
    FUZZ_CHECK(ResolvePictureFile(g_Pictures, name) == ResolvePictureFile(g_Pictures, slashes), name);
    return 0;
}
