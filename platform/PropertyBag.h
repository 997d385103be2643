#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The keyed values a control keeps when it is placed in a host's layout.
// Keys keep the order in which they were written.
class PropertyBag {
public:
    void WriteProperty(const QString& name, const QVariant& value);
    // The stored value, or defaultValue when the key is missing.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;
    bool Contains(const QString& name) const;
    QStringList Names() const; // in the order written
    void Clear() { m_items.clear(); }

private:
    QList<QPair<QString, QVariant>> m_items;
};

// A 32-bit colour value read from a bag; false (and *value untouched) when
// the stored value is not a number.
bool ReadColorProperty(const PropertyBag& bag, const QString& name, quint32 defaultValue, quint32* value);
