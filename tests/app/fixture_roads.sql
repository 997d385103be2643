-- A small catalogue for the main window's road tests: a range group of ten part
-- numbers and one of eleven, both fitting car type 1; a range group of two part
-- numbers fitting one car type each; a product group whose part families cannot
-- be read (an ID that is no number fails the query); a product section whose
-- name needs 81 characters.

INSERT INTO tblUrvoCirclesOwner (ID, Image) VALUES (1, 'sec1.png'), (2, 'sec2.png');
INSERT INTO tblUrvoCirclesOwnerDescription (CirclesOwnerID, Lang, Description) VALUES
  (1, 'en', 'Roof and transport'),
  (2, 'en', 'Section with a name just long enough to wrap at the narrower width of the road xy');
INSERT INTO tblUrvoProductGroup (ID, CirclesOwnerID, Image) VALUES (10, 1, 'pg10.png'), (11, 1, NULL), (20, 2, NULL);
INSERT INTO tblUrvoProductGroupDescription (ProductGroupID, Lang, Description) VALUES
  (10, 'en', 'Boxes'), (11, 'en', 'Broken group'), (20, 'en', 'Long group');
INSERT INTO tblUrvoPartFamily (ID, ProductGroupID, Image) VALUES (100, 10, 'pf100.png'), ('x', 11, NULL);
INSERT INTO tblUrvoPartFamilyDescription (PartFamilyID, Lang, Description) VALUES
  (100, 'en', 'Roof boxes'), ('x', 'en', 'Unreadable family');
INSERT INTO tblUrvoRangeGroup (ID, PartFamilyID, Image) VALUES
  (1000, 100, 'rg1000.png'), (1001, 100, 'rg1001.png'), (1002, 100, 'dummy');
INSERT INTO tblUrvoRangeGroupDescription (RangeGroupID, Lang, Description) VALUES
  (1000, 'en', 'Ten boxes'), (1001, 'en', 'Eleven boxes'), (1002, 'en', 'Two boxes');

INSERT INTO tblUrvoU4Numbers (ShrtU4Number, ProductID, ProductGroupID, PartFamilyID, RangeGroupID, SteeringID,
                              ColorID, ProducerID, CountryID, U4NumberTypeID, Image) VALUES
  (100001, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100002, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100003, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100004, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100005, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100006, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100007, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100008, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100009, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100010, 1, 10, 100, 1000, 1, 1, 1, 1, 1, NULL),
  (100101, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100102, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100103, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100104, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100105, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100106, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100107, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100108, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100109, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100110, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100111, 2, 10, 100, 1001, 2, 1, 1, 1, 1, NULL),
  (100201, 3, 10, 100, 1002, 1, 1, 1, 1, 1, NULL),
  (100202, 3, 10, 100, 1002, 2, 2, 1, 1, 1, NULL);
INSERT INTO tblUrvoProductDescription (ProductID, Lang, Description) VALUES
  (1, 'en', 'Box'), (2, 'en', 'Large box'), (3, 'en', 'Small box');
INSERT INTO tblUrvoSteering (ID, Description) VALUES (1, 'left'), (2, 'right');
INSERT INTO tblUrvoColorDescription (ColorID, Lang, Description) VALUES (1, 'en', 'black'), (2, 'en', 'white');
INSERT INTO tblUrvoProducer (ID, Description) VALUES (1, 'Acme');

INSERT INTO tblUrvoCarType (ID, Image, MopfType, MopfDate, MopfType2, MopfDate2) VALUES
  (1, 'ct1.png', 1, '2019-03-01', 0, NULL), (2, 'ct2.png', 0, NULL, 0, NULL);
INSERT INTO tblUrvoCarTypeDescription (CarTypeID, Lang, Description, DescriptionLong) VALUES
  (1, 'en', 'Alpha', 'Alpha Estate'), (2, 'en', 'Beta', 'Beta Saloon');
INSERT INTO tblUrvoLinkCarTypeU4Numbers (LinkID, CarTypeID, Image) VALUES
  (100001, 1, NULL), (100002, 1, NULL), (100003, 1, NULL), (100004, 1, NULL), (100005, 1, NULL), (100006, 1, NULL),
  (100007, 1, NULL), (100008, 1, NULL), (100009, 1, NULL), (100010, 1, NULL), (100101, 1, NULL), (100102, 1, NULL),
  (100103, 1, NULL), (100104, 1, NULL), (100105, 1, NULL), (100106, 1, NULL), (100107, 1, NULL), (100108, 1, NULL),
  (100109, 1, NULL), (100110, 1, NULL), (100111, 1, NULL), (100201, 1, NULL), (100202, 2, NULL);

INSERT INTO tblUrvoStrings ("Key", Lang, "String") VALUES
  ('ab', 'en', 'from'), ('bis', 'en', 'until'), ('Close', 'en', 'Close'), ('Detailansicht', 'en', 'Detail view'),
  ('CarType', 'en', 'Car type');
