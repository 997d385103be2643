/*
 * Builds the SQL script for a test catalogue. Fixed inserts fill the owner-to-range-group chain,
 * part 5001, car type 10, steering and strings. A loop then adds one remark description and one
 * link row for each of twelve remarks. Everything is joined into a single text.
 */
#pragma once

// A catalogue of one part number, U45001, whose twelve long remarks do not
// fit on the first page of its printed sheet; texts in English.

#include <QString>
#include <QStringList>

inline QString SheetCatalogueSql() {
    QStringList sql{
        "INSERT INTO tblUrvoCirclesOwner VALUES (1, NULL);",
        "INSERT INTO tblUrvoCirclesOwnerDescription VALUES (1, 'en', 'Transport');",
        "INSERT INTO tblUrvoProductGroup VALUES (10, 1, NULL);",
        "INSERT INTO tblUrvoProductGroupDescription VALUES (10, 'en', 'Roof racks');",
        "INSERT INTO tblUrvoPartFamily VALUES (100, 10, NULL);",
        "INSERT INTO tblUrvoPartFamilyDescription VALUES (100, 'en', 'Base carriers');",
        "INSERT INTO tblUrvoRangeGroup VALUES (1000, 100, NULL);",
        "INSERT INTO tblUrvoRangeGroupDescription VALUES (1000, 'en', 'Steel base carrier');",
        "INSERT INTO tblUrvoU4Numbers VALUES (5001, 50, 10, 100, 1000, 3, NULL, NULL, NULL, NULL, NULL);",
        "INSERT INTO tblUrvoProductDescription VALUES (50, 'en', 'Steel base carrier, lockable');",
        "INSERT INTO tblUrvoCarType VALUES (10, NULL, 1, '2019-03-01', 0, NULL);",
        "INSERT INTO tblUrvoCarTypeDescription VALUES (10, 'en', 'Alpha', 'Alpha Estate');",
        "INSERT INTO tblUrvoLinkCarTypeU4Numbers VALUES (5001, 10, NULL);",
        "INSERT INTO tblUrvoSteering VALUES (3, 'L + R');",
        "INSERT INTO tblUrvoStrings VALUES ('Seite', 'en', 'Page'), ('Remarks', 'en', 'Remarks'),"
        " ('ab', 'en', 'from'), ('bis', 'en', 'until'), ('Close', 'en', 'Close'), ('Print', 'en', 'Print');",
    };
    // The trailing blank separates the repeats, and the sentence has no quote mark, so it sits
    // safely inside the SQL literal.
    const QString text =
        QStringLiteral("Fit only with the adapter kit and check the roof load before every journey. ");
    for (int i = 1; i <= 12; ++i) {
        // Each remark reads as its own number, a blank, then the sentence four times. trimmed()
        // removes only the last repeat's trailing blank. Remark 3, for example, starts "3 Fit
        // only".
        sql << QString("INSERT INTO tblUrvoRemarksDescription VALUES (%1, 'en', '%2 %3');")
                   .arg(i)
                   .arg(i)
                   .arg(text.repeated(4).trimmed());
        // Each remark ID from 1 to 12 gets a link row with 5001 and 10, the same values as the
        // part number and car type above.
        sql << QString("INSERT INTO tblUrvoLinkRemarksU4Numbers VALUES (5001, 10, %1);").arg(i);
    }
    // One statement per line, with no line feed after the last.
    return sql.join('\n');
}
