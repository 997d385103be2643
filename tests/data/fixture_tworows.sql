-- Loaded after fixture_catalogue.sql: twenty seat covers of one range group
-- and product, found by one word, all fitting car type 10. Part number 7010
-- has two rows, left and black, then right and Blue; the part-number index
-- does not say the numbers are unique. With more than sixteen rows found,
-- sorting them by number need not keep 7010's rows in the order read.
-- Part number 7021 is a velour mat, left and black, in its first row and a
-- seat cover, right and Blue, in its second: the word finds only the second.
INSERT INTO tblUrvoRangeGroup (ID, PartFamilyID, Image) VALUES (4000, 100, NULL);
INSERT INTO tblUrvoRangeGroupDescription (RangeGroupID, Lang, Description) VALUES (4000, 'en', 'Seat covers');
INSERT INTO tblUrvoProductDescription (ProductID, Lang, Description) VALUES (80, 'en', 'Seat cover');
INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID,
                              ColorID, ProducerID, CountryID, U4NumberTypeID, Image) VALUES
  (7010, 80, 10, 100, 4000, 1, 1, 1, 1, 1, NULL),
  (7021, 50, 10, 100, 1000, 1, 1, 1, 1, 1, NULL);
WITH RECURSIVE n(i) AS (SELECT 7001 UNION ALL SELECT i + 1 FROM n WHERE i < 7020)
INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID,
                              ColorID, ProducerID, CountryID, U4NumberTypeID, Image)
  SELECT i, 80, 10, 100, 4000, 2, 2, 1, 1, 1, NULL FROM n;
WITH RECURSIVE n(i) AS (SELECT 7001 UNION ALL SELECT i + 1 FROM n WHERE i < 7020)
INSERT INTO tblUrvoLinkCarTypeU4Numbers (LinkID, CarTypeID, Image) SELECT i, 10, NULL FROM n;
INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID,
                              ColorID, ProducerID, CountryID, U4NumberTypeID, Image) VALUES
  (7021, 80, 10, 100, 4000, 2, 2, 1, 1, 1, NULL);
INSERT INTO tblUrvoLinkCarTypeU4Numbers (LinkID, CarTypeID, Image) VALUES (7021, 10, NULL);
