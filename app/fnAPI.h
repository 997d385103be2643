#pragma once

#include <QString>

// Small file-system and configuration helpers of the start-up and the main
// window. None of them fails: what cannot be read counts as absent.
namespace fnAPI {

// True when a plain file of that path exists (folders, hidden files and the
// empty path do not count).
bool FileExists(const QString& path);

// The value of key in section of the profile file fileName, "" when the
// file, the section or the key is missing or the file cannot be read.
// Profile rules: lines "[section]" open a section, lines "key=value" belong
// to the section above them, lines beginning with ";" are comments; section
// and key are matched ignoring case and the first match wins (the first
// section of that name, the first key of that name in it); blanks and tabs
// around key and value are dropped, then one pair of enclosing quotes ('"'
// or "'"). The value is cut to its first 255 characters, and a value that
// reads "NotFound" counts as missing. A "\" is an ordinary character.
QString GetINIValue(const QString& fileName, const QString& section, const QString& key);

// True when a folder (or a file) of path exists; one trailing "/" of path is
// ignored. The reset path is looked up afterwards the same way and its
// result discarded. Names beginning with "." count as hidden and are not
// found.
bool DirExists(const QString& path, const QString& resetPath);

} // namespace fnAPI
