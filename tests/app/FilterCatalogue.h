#pragma once

// A small catalogue for the filter searches and the detail of a four-digit
// part number, texts in English. Range group 1000 "Base carrier":
//   5001 fits car types 10, 12 and 18 (every car type), L + R, black;
//   5002 fits 10, L, black; 5003 fits 11, R, white; 5005 fits 18, L + R, black.
// Range group 1001 "Roof box": 5004 fits no car type, L, black.
// Car type 10 has a "from" update, 12 two "until" updates.

#include <QString>

inline QString FilterCatalogueSql() {
    return QStringLiteral(R"sql(
INSERT INTO tblUrvoCirclesOwner VALUES (1, NULL);
INSERT INTO tblUrvoCirclesOwnerDescription VALUES (1, 'en', 'Transport');
INSERT INTO tblUrvoProductGroup VALUES (10, 1, NULL);
INSERT INTO tblUrvoProductGroupDescription VALUES (10, 'en', 'Roof racks');
INSERT INTO tblUrvoPartFamily VALUES (100, 10, NULL);
INSERT INTO tblUrvoPartFamilyDescription VALUES (100, 'en', 'Base carriers');
INSERT INTO tblUrvoRangeGroup VALUES (1000, 100, NULL), (1001, 100, NULL);
INSERT INTO tblUrvoRangeGroupDescription VALUES (1000, 'en', 'Base carrier'), (1001, 'en', 'Roof box');
INSERT INTO tblUrvoU4Numbers VALUES
  (5001, 50, 10, 100, 1000, 3, 1, NULL, NULL, NULL, NULL),
  (5002, 51, 10, 100, 1000, 1, 1, NULL, NULL, NULL, NULL),
  (5003, 52, 10, 100, 1000, 2, 2, NULL, NULL, NULL, NULL),
  (5005, 53, 10, 100, 1000, 3, 1, NULL, NULL, NULL, NULL),
  (5004, 54, 10, 100, 1001, 1, 1, NULL, NULL, NULL, NULL);
INSERT INTO tblUrvoProductDescription VALUES
  (50, 'en', 'Steel base carrier'), (51, 'en', 'Alloy base carrier'), (52, 'en', 'Wide base carrier'),
  (53, 'en', 'Universal base carrier'), (54, 'en', 'Roof box 400');
INSERT INTO tblUrvoSteering VALUES (1, 'L'), (2, 'R'), (3, 'L + R');
INSERT INTO tblUrvoColorDescription VALUES (1, 'en', 'black'), (2, 'en', 'white');
INSERT INTO tblUrvoCarType VALUES
  (10, NULL, 1, '2019-03-01', 0, NULL), (11, NULL, 0, NULL, 0, NULL),
  (12, NULL, 2, '2021-09-30', 2, '2023-06-30'), (18, NULL, 0, NULL, 0, NULL);
INSERT INTO tblUrvoCarTypeDescription VALUES
  (10, 'en', 'Alpha', 'Alpha Estate'), (11, 'en', 'Beta', 'Beta Saloon'), (12, 'en', 'Gamma', 'Gamma Coupe'),
  (18, 'en', 'All', 'All types');
INSERT INTO tblUrvoLinkCarTypeU4Numbers VALUES
  (5001, 10, NULL), (5001, 12, NULL), (5001, 18, NULL), (5002, 10, NULL), (5003, 11, NULL), (5005, 18, NULL);
INSERT INTO tblUrvoStrings VALUES
  ('ab', 'en', 'from'), ('bis', 'en', 'until'), ('Close', 'en', 'Close'), ('Back', 'en', 'Back'),
  ('Product not found', 'en', 'No product found.');
)sql");
}
