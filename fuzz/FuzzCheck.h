#pragma once

// What the fuzz targets share: the check that ends the run with a report,
// the input as bytes and text, and the files of their fixture folders.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the fuzzer on a broken expectation; libFuzzer keeps the input that
// caused it as a crash file.
#define FUZZ_CHECK(condition, ...)                                                                                 \
    do {                                                                                                           \
        if (!(condition)) {                                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                     \
            std::fprintf(stderr, "  %s\n", qPrintable(QString(__VA_ARGS__)));                                     \
            std::abort();                                                                                          \
        }                                                                                                          \
    } while (false)

inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString FuzzText(const uint8_t* data, size_t size) { return QString::fromUtf8(FuzzBytes(data, size)); }

// The first argument that is no libFuzzer flag: the folder new inputs go to.
inline const char* FuzzCorpusFolder(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            return argv[i];
    return nullptr;
}

// An empty file, its folders made.
inline void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly), path);
}

inline void Link(const QString& target, const QString& link) { FUZZ_CHECK(QFile::link(target, link), link); }
