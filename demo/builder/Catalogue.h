#pragma once

#include <QColor>
#include <QList>
#include <QString>

class CatalogueWriter;

namespace demo {

// One picture the catalogue names, to be drawn into ProdPics.
struct PictureJob {
    QString file;      // file name within ProdPics (any path of the stored name cut off)
    QString drawing;   // what is drawn (a kind of accessory, a level, "car")
    QColor colour;     // main colour of the drawn item
    QString caption;   // small text in the corner, e.g. the part number
    QString body;      // car body drawn beside the item (per-car-type pictures), or empty
    int variant = 0;   // small changes of the drawing between products of one kind
};

struct CatalogueSummary {
    int sections = 0, groups = 0, families = 0, rangeGroups = 0, products = 0;
    int partNumbers = 0, carTypes = 0, carTypeLinks = 0;
};

// Reads catalogue/*.txt and texts/*.txt below sourceDir and writes every
// table of the catalogue into db (the schema must be in place).
// Returns the pictures the catalogue names (deliberate gaps left out).
QList<PictureJob> writeCatalogue(const QString &sourceDir, CatalogueWriter &db, CatalogueSummary *summary);

} // namespace demo
