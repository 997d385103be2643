-- A small catalogue of one's own, in English and German: one product section
-- down to one range group with two part numbers (two sizes of one roof box).
-- Loaded into a file made from data/schema.sql, after the interface texts
-- were copied from the demo (see the README). What each table and column
-- means is written in data/schema.sql.

-- The levels, each with its text in every language the catalogue offers: a
-- level without a text in the language in force is left out of its list.
-- The pictures are file names inside the data folder's ProdPics.
INSERT INTO tblUrvoCirclesOwner VALUES (1, NULL);
INSERT INTO tblUrvoCirclesOwnerDescription VALUES (1, 'en', 'Transport'), (1, 'de', 'Transport');
INSERT INTO tblUrvoProductGroup VALUES (10, 1, NULL);
INSERT INTO tblUrvoProductGroupDescription VALUES (10, 'en', 'Roof boxes and bags'), (10, 'de', 'Dachboxen und Dachtaschen');
INSERT INTO tblUrvoPartFamily VALUES (100, 10, NULL);
INSERT INTO tblUrvoPartFamilyDescription VALUES (100, 'en', 'Roof boxes'), (100, 'de', 'Dachboxen');
INSERT INTO tblUrvoRangeGroup VALUES (1000, 100, 'roofbox.jpg');
INSERT INTO tblUrvoRangeGroupDescription VALUES (1000, 'en', 'Roof box Aero'), (1000, 'de', 'Dachbox Aero');

-- The products: the text of a part number, the last level of the lists.
INSERT INTO tblUrvoProductDescription VALUES
  (1, 'en', 'Roof box Aero 420 l'), (1, 'de', 'Dachbox Aero 420 l'),
  (2, 'en', 'Roof box Aero 520 l'), (2, 'de', 'Dachbox Aero 520 l');

-- The values a part number names by number.
INSERT INTO tblUrvoSteering VALUES (1, 'L'), (2, 'R'), (3, 'L + R');
INSERT INTO tblUrvoColorDescription VALUES
  (1, 'en', 'black'), (1, 'de', 'schwarz'),
  (2, 'en', 'silver'), (2, 'de', 'silber');
INSERT INTO tblUrvoSizeDescription VALUES
  (1, 'en', '420 l'), (1, 'de', '420 l'),
  (2, 'en', '520 l'), (2, 'de', '520 l');
INSERT INTO tblUrvoU4NumberTypeDescription VALUES (1, 'en', 'Genuine accessory'), (1, 'de', 'Originalzubehör');

-- The part numbers, shown as U49000001 and U49000002. Product group and part
-- family repeat the range group's parents. The first has a picture of its
-- own, the second shows its range group's. Both fit either steering side
-- (3), and neither names a producer or a country of production (shown for
-- product sections 3 and 2 only).
INSERT INTO tblUrvoU4Numbers
  (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID, ColorID, ProducerID,
   CountryID, U4NumberTypeID, Image)
VALUES
  (9000001, 1, 10, 100, 1000, 3, 1, NULL, NULL, 1, 'roofbox.jpg'),
  (9000002, 2, 10, 100, 1000, 3, 2, NULL, NULL, 1, NULL);
INSERT INTO tblUrvoLinkSizeU4Numbers VALUES (9000001, 1), (9000002, 2);

-- No part number has two rows: the unique index lets the word search take
-- each part number's values from the row it found.
DROP INDEX ixU4Numbers_Number;
CREATE UNIQUE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number);

-- One car type, updated from March 2021 (kind 1 = from, 2 = until; the date
-- yyyy-mm-dd). Car type 18 is kept free: the filter takes it for "fits every
-- car type".
INSERT INTO tblUrvoCarType VALUES (1, NULL, 1, '2021-03-01', 0, NULL);
INSERT INTO tblUrvoCarTypeDescription VALUES
  (1, 'en', 'Veltra VX1 Estate', 'Veltra Estate, 2019–2024'),
  (1, 'de', 'Veltra VX1 Kombi', 'Veltra Kombi, 2019–2024');
-- Both part numbers fit it, with no picture of their own for it.
INSERT INTO tblUrvoLinkCarTypeU4Numbers VALUES (9000001, 1, NULL), (9000002, 1, NULL);

-- A remark on the first part number for that car type.
INSERT INTO tblUrvoRemarksDescription VALUES
  (1, 'en', 'Observe the maximum roof load of the car.'),
  (1, 'de', 'Maximale Dachlast des Fahrzeugs beachten.');
INSERT INTO tblUrvoLinkRemarksU4Numbers VALUES (9000001, 1, 1);

-- Prices of country 1 (urvo.ini's Country=1), shown with its currency, and
-- the price group.
INSERT INTO tblUrvoCountry VALUES (1, 'Deutschland', '€');
INSERT INTO tblUrvoCountryPrices VALUES (1, 9000001, 449.0, 'D'), (1, 9000002, 549.0, 'D');

-- The help page: two topics of its own in each language. The page has 25
-- topics, and "_" is an empty text, so that topics 3 to 25 stay hidden.
INSERT INTO tblUrvoStrings VALUES
  ('HelpTitle01', 'en', 'About this catalogue'),
  ('HelpText01', 'en', 'Roof boxes for the Veltra, with their prices for Germany.'),
  ('HelpTitle02', 'en', 'Prices'),
  ('HelpText02', 'en', 'Prices are in euros and include VAT.'),
  ('HelpTitle01', 'de', 'Über diesen Katalog'),
  ('HelpText01', 'de', 'Dachboxen für den Veltra, mit ihren Preisen für Deutschland.'),
  ('HelpTitle02', 'de', 'Preise'),
  ('HelpText02', 'de', 'Preise in Euro, inklusive Mehrwertsteuer.');
WITH RECURSIVE topic(n) AS (SELECT 3 UNION ALL SELECT n + 1 FROM topic WHERE n < 25)
INSERT INTO tblUrvoStrings
  SELECT kind || printf('%02d', n), lang, '_'
  FROM topic, (SELECT 'HelpTitle' AS kind UNION ALL SELECT 'HelpText'), (SELECT 'en' AS lang UNION ALL SELECT 'de');
