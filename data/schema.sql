-- The catalogue schema: 25 tables. Whole numbers are INTEGER, prices REAL,
-- dates ISO 8601 text (yyyy-mm-dd). Language codes and text keys compare
-- without regard to case.

CREATE TABLE tblUrvoCirclesOwner (ID INTEGER, Image TEXT);
CREATE TABLE tblUrvoCirclesOwnerDescription (CirclesOwnerID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoProductGroup (ID INTEGER, CirclesOwnerID INTEGER, Image TEXT);
CREATE TABLE tblUrvoProductGroupDescription (ProductGroupID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoPartFamily (ID INTEGER, ProductGroupID INTEGER, Image TEXT);
CREATE TABLE tblUrvoPartFamilyDescription (PartFamilyID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoRangeGroup (ID INTEGER, PartFamilyID INTEGER, Image TEXT);
CREATE TABLE tblUrvoRangeGroupDescription (RangeGroupID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);

CREATE TABLE tblUrvoU4Numbers (
  ShrtU4Number INTEGER, ProductID INTEGER, ProductGroupID INTEGER, PartFamilyID INTEGER,
  RangeGroupID INTEGER, SteeringID INTEGER, ColorID INTEGER, ProducerID INTEGER,
  CountryID INTEGER, U4NumberTypeID INTEGER, Image TEXT);
CREATE TABLE tblUrvoProductDescription (ProductID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoU4NumberTypeDescription (ProductTypeID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);

CREATE TABLE tblUrvoCarType (ID INTEGER, Image TEXT, MopfType INTEGER, MopfDate TEXT, MopfType2 INTEGER, MopfDate2 TEXT);
CREATE TABLE tblUrvoCarTypeDescription (CarTypeID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT, DescriptionLong TEXT);

CREATE TABLE tblUrvoLinkCarTypeU4Numbers (LinkID INTEGER, CarTypeID INTEGER, Image TEXT);
CREATE TABLE tblUrvoLinkSizeU4Numbers (LinkID INTEGER, SizeID INTEGER);
CREATE TABLE tblUrvoLinkRemarksU4Numbers (LinkID INTEGER, CarTypeID INTEGER, RemarksID INTEGER);
CREATE TABLE tblUrvoSpareParts (LinkID INTEGER, SparePartNumber01 TEXT, SparePartNumber02 TEXT);

CREATE TABLE tblUrvoRemarksDescription (RemarksID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoSteering (ID INTEGER, Description TEXT);
CREATE TABLE tblUrvoColorDescription (ColorID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoSizeDescription (SizeID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
CREATE TABLE tblUrvoProducer (ID INTEGER, Description TEXT);
CREATE TABLE tblUrvoCountry (ID INTEGER, Description TEXT, Currency TEXT);
CREATE TABLE tblUrvoCountryPrices (CountryID INTEGER, ShrtU4Number INTEGER, Price REAL, RG TEXT);

CREATE TABLE tblUrvoStrings ("Key" TEXT COLLATE NOCASE, Lang TEXT COLLATE NOCASE, "String" TEXT);

-- Indexes on every column a statement joins or filters on.
CREATE INDEX ixCirclesOwner_ID ON tblUrvoCirclesOwner (ID);
CREATE INDEX ixCirclesOwnerDescription ON tblUrvoCirclesOwnerDescription (CirclesOwnerID, Lang);
CREATE INDEX ixProductGroup_ID ON tblUrvoProductGroup (ID);
CREATE INDEX ixProductGroup_Owner ON tblUrvoProductGroup (CirclesOwnerID);
CREATE INDEX ixProductGroupDescription ON tblUrvoProductGroupDescription (ProductGroupID, Lang);
CREATE INDEX ixPartFamily_ID ON tblUrvoPartFamily (ID);
CREATE INDEX ixPartFamily_Group ON tblUrvoPartFamily (ProductGroupID);
CREATE INDEX ixPartFamilyDescription ON tblUrvoPartFamilyDescription (PartFamilyID, Lang);
CREATE INDEX ixRangeGroup_ID ON tblUrvoRangeGroup (ID);
CREATE INDEX ixRangeGroup_Family ON tblUrvoRangeGroup (PartFamilyID);
CREATE INDEX ixRangeGroupDescription ON tblUrvoRangeGroupDescription (RangeGroupID, Lang);
-- The texts of one language, read whole by the word search, without the
-- rows of the other languages (key and text in the index).
CREATE INDEX ixRangeGroupDescription_Lang ON tblUrvoRangeGroupDescription (Lang, Description, RangeGroupID);
-- Made unique by the catalogue's writers where no part number has two rows
-- (CatalogueWriter::UniquePartNumberIndex).
CREATE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number);
CREATE INDEX ixU4Numbers_Product ON tblUrvoU4Numbers (ProductID);
CREATE INDEX ixU4Numbers_Group ON tblUrvoU4Numbers (ProductGroupID);
CREATE INDEX ixU4Numbers_Family ON tblUrvoU4Numbers (PartFamilyID);
CREATE INDEX ixU4Numbers_RangeGroup ON tblUrvoU4Numbers (RangeGroupID);
CREATE INDEX ixU4Numbers_Color ON tblUrvoU4Numbers (ColorID);
CREATE INDEX ixU4Numbers_Steering ON tblUrvoU4Numbers (SteeringID);
CREATE INDEX ixProductDescription ON tblUrvoProductDescription (ProductID, Lang);
CREATE INDEX ixProductDescription_Lang ON tblUrvoProductDescription (Lang, Description, ProductID);
CREATE INDEX ixU4NumberTypeDescription ON tblUrvoU4NumberTypeDescription (ProductTypeID, Lang);
CREATE INDEX ixCarType_ID ON tblUrvoCarType (ID);
CREATE INDEX ixCarTypeDescription ON tblUrvoCarTypeDescription (CarTypeID, Lang);
CREATE INDEX ixLinkCarType_Link ON tblUrvoLinkCarTypeU4Numbers (LinkID, CarTypeID);
CREATE INDEX ixLinkCarType_CarType ON tblUrvoLinkCarTypeU4Numbers (CarTypeID, LinkID);
CREATE INDEX ixLinkSize_Link ON tblUrvoLinkSizeU4Numbers (LinkID, SizeID);
CREATE INDEX ixLinkSize_Size ON tblUrvoLinkSizeU4Numbers (SizeID, LinkID);
CREATE INDEX ixLinkRemarks_Link ON tblUrvoLinkRemarksU4Numbers (LinkID, CarTypeID);
CREATE INDEX ixSpareParts_Link ON tblUrvoSpareParts (LinkID);
CREATE INDEX ixRemarksDescription ON tblUrvoRemarksDescription (RemarksID, Lang);
CREATE INDEX ixSteering_ID ON tblUrvoSteering (ID);
CREATE INDEX ixColorDescription ON tblUrvoColorDescription (ColorID, Lang);
CREATE INDEX ixColorDescription_Lang ON tblUrvoColorDescription (Lang);
CREATE INDEX ixSizeDescription ON tblUrvoSizeDescription (SizeID, Lang);
CREATE INDEX ixSizeDescription_Lang ON tblUrvoSizeDescription (Lang);
CREATE INDEX ixProducer_ID ON tblUrvoProducer (ID);
CREATE INDEX ixCountry_ID ON tblUrvoCountry (ID);
CREATE INDEX ixCountryPrices ON tblUrvoCountryPrices (ShrtU4Number, CountryID);
CREATE INDEX ixStrings ON tblUrvoStrings ("Key", Lang);
