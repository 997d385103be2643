#pragma once

// The made-up brand and model words of the benchmark catalogue, shared by
// the generator (which puts them into the product texts) and the benchmark
// (which searches for a rare one). Word 0 is the most frequent; a text picks
// word k with a probability of about 1 / (k + 1).

#include <QString>

namespace BenchWords {

constexpr int kCount = 4000;

inline QString Word(int k) {
    static const char* const first[] = {"ka", "lo", "mi",  "ren", "su", "ta",
                                        "vo", "xi", "bra", "del", "fo", "gu"};
    static const char* const middle[] = {"r", "l", "n", "st", "m", "tr", "v", "z"};
    static const char* const last[] = {"ax", "el", "ion", "or", "un", "ix", "an", "et", "ok", "um"};
    QString w = QString::fromLatin1(first[k % 12]);
    w += QLatin1String(middle[(k / 12) % 8]);
    w += QLatin1String(last[(k / 96) % 10]);
    if (k >= 960)
        w += QString::number(k / 960); // keeps the words apart past the syllable table
    w[0] = w[0].toUpper();
    return w;
}

// A word that occurs in only a handful of the product texts.
inline QString RareWord() {
    return Word(kCount - 7);
}

} // namespace BenchWords
