#pragma once

#include <QList>

#include <memory>
#include <optional>

// A catalogue list: new catalogue objects in the order of the query's rows.
// Lists are shared between the controls that keep them and the panels they
// are handed to, and fill-ins complete the objects in place.
template <class T> using CatalogueList = QList<std::shared_ptr<T>>;

// What a list query returns. A list (possibly empty: no database open, or no
// rows) or, when the query failed, no list at all (std::nullopt).
template <class T> using ListResult = std::optional<CatalogueList<T>>;
