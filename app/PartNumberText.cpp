/*
 * Drops a part number's "U4" prefix before reading it, and cuts the version out of an entry.
 */
#include "PartNumberText.h"

#include "Val.h"

namespace PartNumberText {

std::optional<qint32> ReadU4Number(const QString& U4Number) {
    const QString digits = U4Number.startsWith(QLatin1String("U4")) ? U4Number.mid(2) : U4Number;
    return RoundToLong(Val(digits));
}

QString ProductVersionOfEntry(const QString& ProductName) {
    const qsizetype separator = ProductName.indexOf(QLatin1String("  "));
    if (separator < 0)
        return QString();
    // For "U4123  Van kit" the separator sits at 5 and mid(7) gives "Van kit".
    return ProductName.mid(separator + 2);
}

} // namespace PartNumberText
