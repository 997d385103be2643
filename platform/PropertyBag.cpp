/*
 * Keeps properties as an ordered list of name-value pairs searched linearly with case-sensitive
 * names; a rewrite replaces the value in place, so each name appears once and keeps its first
 * position.
 */
#include "PropertyBag.h"

void PropertyBag::WriteProperty(const QString& name, const QVariant& value)
{
    for (auto& item : m_items) {
        if (item.first == name) {
            item.second = value;
            return;
        }
    }
    m_items.append({name, value});
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    for (const auto& item : m_items)
        if (item.first == name)
            return item.second;
    return defaultValue;
}

bool PropertyBag::Contains(const QString& name) const
{
    for (const auto& item : m_items)
        if (item.first == name)
            return true;
    return false;
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const auto& item : m_items)
        names.append(item.first);
    return names;
}

bool ReadColorProperty(const PropertyBag& bag, const QString& name, quint32 defaultValue, quint32* value)
{
    const QVariant v = bag.ReadProperty(name, QVariant::fromValue<quint32>(defaultValue));
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Besides a value that does not convert, a number below 0 or above 0xFFFFFFFF also returns
    // false; a missing key reads the default, which always fits.
    if (!ok || n < 0 || n > qlonglong(0xFFFFFFFFu))
        return false;
    *value = quint32(n);
    return true;
}
