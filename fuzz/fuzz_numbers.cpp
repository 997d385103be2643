// The number readers against plain references: Val, the Long a value rounds
// to, the part-number box's reader, the leading-number readers of the
// profile's language and country, and the product version of an entry text.

#include "FuzzCheck.h"
#include "PartNumberText.h"
#include "Val.h"
#include "modGlobal.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>

namespace {

// The text with blanks, tabs and line feeds dropped, every character beyond
// ASCII read as one that forms no number.
std::string Compacted(const QString& text) {
    std::string s;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        s += c.unicode() < 128 ? char(c.unicode()) : '~';
    }
    return s;
}

double ReferenceRadix(const std::string& digits, int radix) {
    unsigned long long value = 0;
    for (char c : digits) {
        value = value * radix + std::stoi(std::string(1, c), nullptr, 16);
        if (value > 0xFFFFFFFFull)
            return HUGE_VAL;
    }
    if (value <= 0xFFFF)
        return qint16(quint16(value));
    return qint32(quint32(value));
}

double ReferenceVal(const QString& text) {
    const std::string s = Compacted(text);
    static const std::regex hex("^&[hH]([0-9a-fA-F]*)"), oct("^&[oO]([0-7]*)"), other("^&.");
    static const std::regex decimal("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?");
    std::smatch m;
    if (std::regex_search(s, m, hex))
        return ReferenceRadix(m[1].str(), 16);
    if (std::regex_search(s, m, oct))
        return ReferenceRadix(m[1].str(), 8);
    if (std::regex_search(s, m, other))
        return 0;
    if (!std::regex_search(s, m, decimal))
        return 0;
    std::string number = m[0].str();
    for (char& c : number)
        if (c == 'd' || c == 'D')
            c = 'e';
    return std::strtod(number.c_str(), nullptr);
}

std::optional<qint32> ReferenceRound(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // halves to even in the default mode
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return qint32(rounded);
}

bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

QString Shown(const std::optional<qint32>& n) { return n ? QString::number(*n) : QStringLiteral("nothing"); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reference's regular expressions recurse once a character: keep
    // the texts short (a number this long is long enough).
    if (size > 300)
        return 0;
    const QString text = FuzzText(data, size);

    const double val = Val(text);
    FUZZ_CHECK(Same(val, ReferenceVal(text)),
               QStringLiteral("Val(\"%1\") = %2, reference %3").arg(text).arg(val).arg(ReferenceVal(text)));

    const std::optional<qint32> rounded = RoundToLong(val);
    FUZZ_CHECK(rounded == ReferenceRound(val),
               QStringLiteral("RoundToLong(%1) = %2").arg(val, 0, 'g', 17).arg(Shown(rounded)));

    // The box drops "U4" in capitals only; a value that is Long-sized is taken.
    const QString digits = text.startsWith(QLatin1String("U4")) ? text.mid(2) : text;
    FUZZ_CHECK(PartNumberText::ReadU4Number(text) == ReferenceRound(ReferenceVal(digits)),
               QStringLiteral("ReadU4Number(\"%1\") = %2").arg(text, Shown(PartNumberText::ReadU4Number(text))));

    FUZZ_CHECK(modGlobal::LanguageNumberFromText(text) == ReferenceRound(ReferenceVal(text) - 1.0),
               QStringLiteral("LanguageNumberFromText(\"%1\")").arg(text));
    FUZZ_CHECK(modGlobal::UserCountryFromText(text) == ReferenceRound(ReferenceVal(text)).value_or(0),
               QStringLiteral("UserCountryFromText(\"%1\")").arg(text));

    const QString version = PartNumberText::ProductVersionOfEntry(text);
    const QStringList pieces = text.split(QStringLiteral("  "));
    const QString expected = pieces.size() < 2 ? QString() : text.mid(pieces.first().size() + 2);
    FUZZ_CHECK(version == expected, QStringLiteral("ProductVersionOfEntry(\"%1\") = \"%2\"").arg(text, version));
    return 0;
}
