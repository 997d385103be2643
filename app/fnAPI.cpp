#include "fnAPI.h"

#include "PictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

constexpr qsizetype kValueLength = 255;

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString Unquote(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The value as a caller receives it: up to a NUL, at most 255 characters.
QString Delivered(QString value) {
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    if (value.size() > kValueLength) {
        value.truncate(kValueLength);
        if (value.back().isHighSurrogate())
            value.chop(1);
    }
    return value;
}

// The raw value of key in the first section named section; nothing when the
// section or the key is missing.
std::optional<QString> FindValue(const QString& content, const QString& section, const QString& key) {
    bool inSection = false;
    QString text = content;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = TrimBlanks(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close > 0) {
                // The first section of that name ends at the next header.
                if (inSection)
                    return std::nullopt;
                inSection = line.mid(1, close - 1).compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = TrimBlanks(equals < 0 ? line : line.left(equals));
        if (name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (equals < 0)
            return QString();
        return Unquote(TrimBlanks(line.mid(equals + 1)));
    }
    return std::nullopt;
}

// The part of path a folder search looks at: without one trailing "/".
QString WithoutTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

bool EntryExists(const QString& path) {
    const QString copy = WithoutTrailingSlash(path);
    if (copy.isEmpty())
        return false;
    const QFileInfo info(copy);
    if (info.fileName().startsWith(QLatin1Char('.')))
        return false;
    return info.exists();
}

} // namespace

namespace fnAPI {

bool FileExists(const QString& path) {
    return ::FileExists(path);
}

QString GetINIValue(const QString& fileName, const QString& section, const QString& key) {
    if (fileName.isEmpty())
        return QString();
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QString content = QString::fromUtf8(file.readAll());
    const std::optional<QString> found = FindValue(content, section, key);
    if (!found)
        return QString();
    const QString value = Delivered(*found);
    return value == QLatin1String("NotFound") ? QString() : value;
}

bool DirExists(const QString& path, const QString& resetPath) {
    const bool found = EntryExists(path);
    // The routine's contract: the folder test is followed by a look at the
    // reset path, whose result does not count.
    (void)EntryExists(resetPath);
    return found;
}

} // namespace fnAPI
