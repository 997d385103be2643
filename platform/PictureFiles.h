#pragma once

#include <QString>

// True when path names a plain file that exists: folders, hidden files
// (names beginning with ".") and anything that cannot be read as a file do
// not count. Never fails.
bool FileExists(const QString& path);

// The file a catalogue picture name stands for inside the picture folder, or
// the empty text when there is none. Names were written for a file system
// that ignores case and reads "\" as a separator: "\" is read as "/", the
// name is looked up exactly first, then ignoring case folder by folder. A
// name that is absolute, holds a ".." part, or whose file lies outside the
// folder (through a link) has no file.
QString ResolvePictureFile(const QString& folder, const QString& name);
