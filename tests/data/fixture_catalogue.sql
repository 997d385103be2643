-- The whole catalogue in miniature, for the hierarchy, range-group, part-number,
-- search and car-type road tests: missing and duplicate translations, IDs 0
-- and below, an unknown steering, steering 3, car type 18, sizes whose texts
-- contain each other, a size text with a quote and one with a pattern
-- character, remarks on several car types with both model-update kinds,
-- prices in two countries, a part number whose path lacks a text.

-- Product sections
INSERT INTO tblUrvoCirclesOwner (ID, Image) VALUES (1, 'sec1.png'), (2, NULL), (3, 'roof/sec3.png');
INSERT INTO tblUrvoCirclesOwnerDescription (CirclesOwnerID, Lang, Description) VALUES
  (1, 'en', 'Interior'), (1, 'de', 'Innenraum'), (2, 'en', 'Transport'), (3, 'en', 'Roof');

-- Product groups of section 1: a NULL text, two texts, a German text only, IDs 0 and -5
INSERT INTO tblUrvoProductGroup (ID, CirclesOwnerID, Image) VALUES
  (10, 1, 'pg10.png'), (11, 1, NULL), (12, 1, 'pg12.png'), (13, 1, 'pg13.png'), (0, 1, 'pg0.png'), (-5, 1, 'pgm5.png'),
  (20, 2, 'pg20.png'), (30, 3, 'pg30.png');
INSERT INTO tblUrvoProductGroupDescription (ProductGroupID, Lang, Description) VALUES
  (10, 'en', 'Mats'), (10, 'de', 'Matten'), (11, 'en', NULL), (12, 'en', 'Covers A'), (12, 'en', 'Covers B'),
  (13, 'de', 'Nur deutsch'), (0, 'en', 'Zero group'), (-5, 'en', 'Negative group'),
  (20, 'en', 'Boxes'), (30, 'en', 'Racks');

INSERT INTO tblUrvoPartFamily (ID, ProductGroupID, Image) VALUES
  (100, 10, 'pf100.png'), (101, 10, NULL), (0, 10, 'pf0.png'), (200, 20, 'pf200.png'), (300, 30, 'pf300.png');
INSERT INTO tblUrvoPartFamilyDescription (PartFamilyID, Lang, Description) VALUES
  (100, 'en', 'Floor mats'), (100, 'de', 'Fussmatten'), (101, 'en', 'Boot mats'), (0, 'en', 'Zero family'),
  (200, 'en', 'Roof boxes'), (300, 'en', 'Bars');

-- Range groups: 1002 has no part numbers, 1003 no English text, 3000 an empty picture name
INSERT INTO tblUrvoRangeGroup (ID, PartFamilyID, Image) VALUES
  (1000, 100, 'rg/rg1000.png'), (1001, 100, NULL), (1002, 100, 'rg1002.png'), (1003, 101, 'rg1003.png'),
  (2000, 200, 'rg2000.png'), (3000, 300, ''), (0, 100, 'rg0.png');
INSERT INTO tblUrvoRangeGroupDescription (RangeGroupID, Lang, Description) VALUES
  (1000, 'en', 'Velour mats'), (1000, 'de', 'Velourmatten'), (1001, 'en', 'Rubber mats'), (1002, 'en', 'Empty group'),
  (1003, 'de', 'Kofferraum'), (2000, 'en', 'Roof boxes'), (3000, 'en', 'Roof bars'), (0, 'en', 'Zero range group');

-- Part numbers
--   5004: product without English text, unknown steering 9, colour 0
--   5005: NULL steering, colour without English text, producer with a NULL name
--   5007: product group without a row (no section), no car-type or size links
--   3002: NULL product; 0 and -7: numbers a list never keeps
INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID,
                              ColorID, ProducerID, CountryID, U4NumberTypeID, Image) VALUES
  (5001, 50, 10, 100, 1000, 1, 1, 1, 1, 1, 'u5001.png'),
  (5002, 51, 10, 100, 1000, 2, 2, 2, 2, 2, ''),
  (5003, 52, 10, 100, 1000, 3, NULL, NULL, NULL, 1, NULL),
  (5004, 53, 10, 100, 1000, 9, 0, 1, 0, 1, 'u5004.png'),
  (5005, 50, 10, 100, 1000, NULL, 3, 3, 3, 1, 'u5005.png'),
  (5006, 54, 10, 100, 1001, 1, 1, 2, 1, 1, NULL),
  (5007, 55, 99, 100, 1000, 1, 1, 4, 1, 1, 'u5007.png'),
  (2001, 60, 20, 200, 2000, 1, 2, 1, 2, 1, 'u2001.png'),
  (3001, 70, 30, 300, 3000, 2, 1, 4, 1, 1, 'u3001.png'),
  (3002, NULL, 30, 300, 3000, 2, 1, 4, 1, 1, 'u3002.png'),
  (0, 50, 10, 100, 1000, 1, 1, 2, 1, 1, 'u0.png'),
  (-7, 50, 10, 100, 1000, 1, 1, 2, 1, 1, 'um7.png');
INSERT INTO tblUrvoProductDescription (ProductID, Lang, Description) VALUES
  (50, 'en', 'Velour mat front'), (50, 'de', 'Velourmatte vorn'), (51, 'en', 'Velour mat rear'),
  (52, 'en', 'Rubber O''Neil mat'), (53, 'de', 'Matte'), (54, 'en', 'Rubber mat 4 pieces'), (55, 'en', 'Orphan mat'),
  (60, 'en', 'Roof box 400 l'), (70, 'en', 'Roof bar steel');
INSERT INTO tblUrvoU4NumberTypeDescription (ProductTypeID, Lang, Description) VALUES
  (1, 'en', 'Accessory'), (1, 'de', 'Zubehör'), (2, 'de', 'Original');

INSERT INTO tblUrvoSteering (ID, Description) VALUES (1, 'left'), (2, 'right'), (3, 'both');
INSERT INTO tblUrvoColorDescription (ColorID, Lang, Description) VALUES
  (1, 'en', 'black'), (1, 'de', 'schwarz'), (2, 'en', 'Blue'), (3, 'de', 'rot'), (0, 'en', 'none');
INSERT INTO tblUrvoProducer (ID, Description) VALUES (1, 'Acme'), (2, 'Bolt'), (3, NULL), (4, 'acme');
INSERT INTO tblUrvoCountry (ID, Description, Currency) VALUES (1, 'Germany', '€'), (2, 'Austria', 'EUR'), (3, 'Nowhere', NULL);

-- Sizes: '112 cm' contains '12 cm', 'L' is in 'XL' and 'l', 8 has a NULL text, 9 German only
INSERT INTO tblUrvoSizeDescription (SizeID, Lang, Description) VALUES
  (1, 'en', '112 cm'), (2, 'en', '12 cm'), (3, 'en', 'L'), (4, 'en', 'l'), (5, 'en', 'Gr. #4'), (6, 'en', 'Gr. #4 XL'),
  (7, 'en', 'it''s big'), (8, 'en', NULL), (9, 'de', 'groß'), (10, 'en', 'XL'), (0, 'en', 'zero'), (-2, 'en', 'minus');
INSERT INTO tblUrvoLinkSizeU4Numbers (LinkID, SizeID) VALUES
  (5001, 1), (5001, 2), (5002, 2), (5002, -2), (5003, 3), (5003, 4), (5003, 10), (5004, 5),
  (5005, 7), (5005, 8), (5005, 9), (5006, 6), (2001, 0);

-- Car types: 13 has two updates of kind 1, 14 kinds that are no update, 15 no
-- English text, 16 a text but no car-type row, 17 a NULL text, 18 fits all
INSERT INTO tblUrvoCarType (ID, Image, MopfType, MopfDate, MopfType2, MopfDate2) VALUES
  (10, 'ct10.png', 1, '2019-03-01', 2, '2023-06-30'),
  (11, NULL, 1, NULL, NULL, NULL),
  (12, 'ct12.png', 2, '2021-09-15', 0, NULL),
  (13, NULL, 1, '2020-01-01', 1, '2022-05-01'),
  (14, NULL, 5, '2020-01-01', 0, '2022-05-01'),
  (15, NULL, 1, '2020-01-01', 0, NULL),
  (17, NULL, 1, '2018-02-01', 0, NULL),
  (18, 'all.png', 0, NULL, 0, NULL);
INSERT INTO tblUrvoCarTypeDescription (CarTypeID, Lang, Description, DescriptionLong) VALUES
  (10, 'en', 'Alpha', 'Alpha Estate'), (10, 'de', 'Alpha', 'Alpha Kombi'), (11, 'en', 'beta', 'beta Saloon'),
  (12, 'en', 'Gamma', 'Gamma Coupe'), (13, 'en', 'Delta', 'Delta Van'), (14, 'en', 'Epsilon', 'Epsilon Van'),
  (15, 'de', 'Nur', 'Nur deutsch'), (16, 'en', 'Phantom', 'Phantom'), (17, 'en', NULL, NULL),
  (18, 'en', 'All', 'All types');
INSERT INTO tblUrvoLinkCarTypeU4Numbers (LinkID, CarTypeID, Image) VALUES
  (5001, 10, 'u5001-10.png'), (5001, 12, ''), (5001, 0, 'u5001-0.png'),
  (5002, 10, NULL), (5002, 11, NULL), (5002, -3, NULL),
  (5003, 18, 'u5003-18.png'),
  (5004, 10, NULL),
  (5005, 10, 'first.png'), (5005, 10, 'second.png'),
  (5006, 12, NULL),
  (2001, 10, NULL),
  (3001, 18, NULL), (3001, 10, NULL),
  (3002, 10, NULL),
  (0, 10, NULL);

-- Remarks of 5001 on several car types; remark 3 has no English text
INSERT INTO tblUrvoRemarksDescription (RemarksID, Lang, Description) VALUES
  (1, 'en', 'Only with roof rails'), (2, 'en', 'Needs adapter'), (3, 'de', 'Nur deutsch');
INSERT INTO tblUrvoLinkRemarksU4Numbers (LinkID, CarTypeID, RemarksID) VALUES
  (5001, 10, 1), (5001, 11, 2), (5001, 10, 2), (5001, 12, 1), (5001, 13, 1), (5001, 14, 2), (5001, 15, 1),
  (5001, 16, 1), (5001, 10, 3), (5001, 17, 2), (5002, 10, 1);

INSERT INTO tblUrvoSpareParts (LinkID, SparePartNumber01, SparePartNumber02) VALUES
  (5001, 'A-1', 'A-2'), (5001, 'B-1', NULL);

-- Prices in two countries: 12.5 and 13; 0 stored as a number; NULL; no grouping
-- for thousands; a price that is no number
INSERT INTO tblUrvoCountryPrices (CountryID, ShrtU4Number, Price, RG) VALUES
  (1, 5001, 12.5, 'A'), (2, 5001, 13, 'B'), (1, 5002, 0, 'C'), (1, 5003, NULL, 'D'), (2, 5002, 1234.5, NULL),
  (1, 5006, 'n/a', 'E');

INSERT INTO tblUrvoStrings ("Key", Lang, "String") VALUES ('ab', 'en', 'from'), ('bis', 'en', 'until');
