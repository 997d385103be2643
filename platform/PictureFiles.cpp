/*
 * Maps a catalogue picture name to a real file under the picture folder. The name is normalised,
 * refused when absolute or climbing, tried as written, then matched part by part ignoring case.
 * FileExists filters out hidden and non-file entries, and Inside compares canonical paths so links
 * cannot lead outside.
 */
#include "PictureFiles.h"

#include <QDir>
#include <QFileInfo>

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A name such as ".cover.png" counts as hidden and is never found.
    if (info.fileName().startsWith(QLatin1Char('.')))
        return false;
    return info.exists() && info.isFile();
}

namespace {

bool Inside(const QString& folder, const QString& file) {
    // Both paths are canonical, so links are followed; a missing folder or file gives an empty
    // path and fails.
    QString root = QDir(folder).canonicalPath();
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (root.isEmpty() || canonical.isEmpty())
        return false;
    // Only the root folder's own path ends in "/".
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return canonical.startsWith(root);
}

// The entry of dir whose name equals part ignoring case; the exact name is
// preferred, then the first in name order.
QString FindIgnoringCase(const QDir& dir, const QString& part) {
    // An exact hit costs one lookup and skips the directory listing.
    if (QFileInfo::exists(dir.filePath(part)))
        return part;
    QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

} // namespace

QString ResolvePictureFile(const QString& folder, const QString& name) {
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1Char('/')))
        return QString();
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Empty parts from "a//b" or a trailing "/" are dropped; any ".." part is refused outright
    // rather than resolved.
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return QString();

    QString base = folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');

    const QString exact = base + parts.join(QLatin1Char('/'));
    if (FileExists(exact))
        return Inside(base, exact) ? exact : QString();

    QDir dir(base);
    for (int i = 0; i < parts.size(); ++i) {
        const QString found = FindIgnoringCase(dir, parts.at(i));
        if (found.isEmpty())
            return QString();
        // Every part but the last must be a folder to enter; the last names the file.
        if (i + 1 < parts.size()) {
            if (!dir.cd(found))
                return QString();
        } else {
            const QString path = dir.filePath(found);
            return FileExists(path) && Inside(base, path) ? path : QString();
        }
    }
    return QString();
}
