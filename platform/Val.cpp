/*
 * Reads the number at the start of a text the way the header describes. Val first drops blanks,
 * tabs and line feeds. An "&H" or "&O" text then goes to RadixNumber. Any other text has its sign,
 * digits, point and exponent copied into a byte string, which ConvertDecimal reads under the "C"
 * numeric locale. RoundToLong stands apart: it turns a double into a Long by rounding halves to
 * even and checking the 32-bit range.
 */
#include "Val.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsSkipped(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Gives -1 for any character that is not a digit of the radix. For example, '9' with radix 8 gives
// 9, which fails d < radix, so the result is -1 and the caller's scan stops.
int DigitValue(QChar c, int radix) {
    int d = -1;
    if (IsDigit(c))
        d = c.unicode() - '0';
    else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        d = c.unicode() - 'a' + 10;
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        d = c.unicode() - 'A' + 10;
    return d >= 0 && d < radix ? d : -1;
}

// "&H..." or "&O..." after the prefix, at position i of the compacted text.
double RadixNumber(const QString& s, qsizetype i, int radix) {
    quint64 value = 0;
    bool tooWide = false;
    for (; i < s.size(); ++i) {
        const int d = DigitValue(s.at(i), radix);
        if (d < 0)
            break;
        // Once the value passes 0xFFFFFFFF, later digits are still consumed but no longer added
        // in, so the quint64 can never wrap.
        if (!tooWide) {
            value = value * radix + d;
            if (value > 0xFFFFFFFFull)
                tooWide = true;
        }
    }
    if (tooWide)
        return HUGE_VAL;
    // "&HFFFF" gives 65535, which is at most 0xFFFF, and the cast through quint16 to qint16 makes
    // it -1. "&H10000" gives 65536 and reads as the Long 65536.
    if (value <= 0xFFFF)
        return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

// Converts a checked decimal number (sign, digits, ".", "e" and exponent)
// independently of the process's locale, which may use a decimal comma.
double ConvertDecimal(const QByteArray& number) {
    // Built once, on the first call, and kept for the rest of the process.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return strtod_l(number.constData(), nullptr, c);
}

} // namespace

double Val(const QString& text) {
    QString s;
    s.reserve(text.size());
    // Skipping happens before any parsing, so "- 1 . 5" reads as -1.5.
    for (const QChar c : text) {
        if (!IsSkipped(c))
            s.append(c);
    }

    if (s.size() >= 2 && s.at(0) == QLatin1Char('&')) {
        const QChar prefix = s.at(1).toUpper();
        if (prefix == QLatin1Char('H'))
            return RadixNumber(s, 2, 16);
        if (prefix == QLatin1Char('O'))
            return RadixNumber(s, 2, 8);
        // An "&" followed by another character is not a number and gives 0. A lone "&" fails the
        // size check, falls to the decimal path and also gives 0, because it has no digit.
        return 0;
    }

    QByteArray number;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        number.append(char(s.at(i++).unicode()));
    bool anyDigit = false;
    for (; i < s.size() && IsDigit(s.at(i)); ++i, anyDigit = true)
        number.append(char(s.at(i).unicode()));
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number.append('.');
        for (++i; i < s.size() && IsDigit(s.at(i)); ++i, anyDigit = true)
            number.append(char(s.at(i).unicode()));
    }
    // Digits on either side of the point count, so ".5" and "5." pass but "." alone gives 0.
    if (!anyDigit)
        return 0;

    // The exponent counts only with at least one digit.
    if (i < s.size() && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
        // The exponent is scanned ahead with j and appended only if it has a digit, so in "1E" and
        // "1E+" the marker is dropped and the number stays "1".
        qsizetype j = i + 1;
        // Both "E" and "D" are written as "e", because strtod does not take "D" as an exponent
        // marker.
        QByteArray exponent("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            exponent.append(char(s.at(j++).unicode()));
        bool expDigit = false;
        for (; j < s.size() && IsDigit(s.at(j)); ++j, expDigit = true)
            exponent.append(char(s.at(j).unicode()));
        if (expDigit)
            number.append(exponent);
    }
    return ConvertDecimal(number);
}

std::optional<qint32> RoundToLong(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    // The fraction lies in [0, 1) even for negatives. For -2.5, below is -3 and the fraction is
    // 0.5; fmod(-3, 2) is -1, which is non-zero, so the result becomes -2.
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    // The range is checked after rounding. 2147483647.5 has an odd floor, so it rounds up to
    // 2147483648 and is refused.
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return static_cast<qint32>(rounded);
}
