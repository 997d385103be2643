-- The catalogue schema: 25 tables. The program reads the columns below and
-- ignores any others, and every table must be there, empty or not.
--
-- Throughout:
-- * IDs are whole numbers (INTEGER) that the tables share: a column named
--   after another table's ID holds one of its IDs. 0 or NULL links nothing.
-- * Lang is the language of a text: de, en, fr, es, pt, nl or it, compared
--   without regard to case. A row with no text in the language in force is
--   left out of the lists that need that text, or shows it empty: a level or
--   product without one is missing from its road and from the search. Give
--   every text in each language the catalogue offers.
-- * Image is a picture's file name with its extension (roofbox.jpg, not
--   roofbox), looked for in the picture folder, case ignored where no name
--   matches exactly. The level panel and the detail (with the picture window
--   and the printed sheet) first cut a name at its last "/": sub/x.jpg is
--   looked for as x.jpg at the top of the picture folder, while sub\x.jpg is
--   found in its subfolder sub. A name with no file shows the folder's
--   picture dummy (a file of that name).
-- * Dates are text in the form yyyy-mm-dd (the first ten characters read,
--   blanks around them ignored). A date in any other form (03/2021,
--   01.03.2021, a number) cannot be read, and the statement reading it fails.
--   One such date in tblUrvoCarType empties the car-type lists of the
--   car-type road and of the advanced search, every car type gone. Where a
--   car type is read by itself (the range group's filter, the level panel,
--   the detail) it is still shown, that update reading "from 12/1899" (or
--   "until"), and a bad first date drops the second update too. A part
--   number with a remark for that car type shows none of its remarks, other
--   part numbers keep theirs.

-- The four levels above the part numbers. Each level's Image is its
-- picture in the level panel, and each has its texts in a Description
-- table, one row a language.
-- Product sections, the first level, listed in ID order. Sections 2 and 3
-- are special: the detail of a part number of section 2 shows its country
-- of production, of section 3 its producer.
CREATE TABLE tblUrvoCirclesOwner (ID INTEGER, Image TEXT);
CREATE TABLE tblUrvoCirclesOwnerDescription (CirclesOwnerID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Product groups, in a product section (CirclesOwnerID). Product groups,
-- part families and range groups are listed in text order, part numbers in
-- number order.
CREATE TABLE tblUrvoProductGroup (ID INTEGER, CirclesOwnerID INTEGER, Image TEXT);
CREATE TABLE tblUrvoProductGroupDescription (ProductGroupID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Part families, in a product group (ProductGroupID).
CREATE TABLE tblUrvoPartFamily (ID INTEGER, ProductGroupID INTEGER, Image TEXT);
CREATE TABLE tblUrvoPartFamilyDescription (PartFamilyID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Range groups, in a part family (PartFamilyID): the level whose part
-- numbers are listed. Its text and its part numbers' product texts are what
-- the word search looks in.
CREATE TABLE tblUrvoRangeGroup (ID INTEGER, PartFamilyID INTEGER, Image TEXT);
CREATE TABLE tblUrvoRangeGroupDescription (RangeGroupID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);

-- Part numbers, one row each.
-- * ShrtU4Number: the part number, from 1 to 2147483647, shown with "U4" in
--   front (9000001 is U49000001). The four link tables, the spare parts and
--   the prices name it as LinkID or ShrtU4Number.
-- * ProductID: its text in tblUrvoProductDescription, the entry of the last
--   level and the detail's version.
-- * RangeGroupID: its range group. ProductGroupID and PartFamilyID must
--   repeat that range group's parents: the product-section road lists a
--   range group's part numbers by RangeGroupID alone, the car-type road, the
--   part-number box and a list's part-number link go by all three. A part
--   number whose product group and part family name other levels is listed
--   under its range group on the product-section road, but under the levels
--   it names on the car-type road and in its detail's path and part family.
--   One whose product group and part family are left empty is listed on the
--   product-section road, is missing from the car-type road, and opened by
--   its number it is "No product found.".
-- * SteeringID: tblUrvoSteering.ID. 1 is left, 2 right and 3 both sides:
--   the filter offers L for 1 or 3, R for 2 or 3, and a filter on either
--   side finds 3 as well. These numbers are reserved.
-- * ColorID: tblUrvoColorDescription.ColorID.
-- * ProducerID: tblUrvoProducer.ID, shown for product section 3.
-- * CountryID: the country of production, tblUrvoCountry.ID, shown for
--   product section 2.
-- * U4NumberTypeID: its classification, tblUrvoU4NumberTypeDescription.ProductTypeID.
-- * Image: its own picture. A part number's picture is, with a car type
--   chosen (the car-type road, or the filter open on a car type), the car
--   type link's Image, otherwise its own. Where that is empty, its range
--   group's, and without one dummy.
CREATE TABLE tblUrvoU4Numbers (
  ShrtU4Number INTEGER, ProductID INTEGER, ProductGroupID INTEGER, PartFamilyID INTEGER,
  RangeGroupID INTEGER, SteeringID INTEGER, ColorID INTEGER, ProducerID INTEGER,
  CountryID INTEGER, U4NumberTypeID INTEGER, Image TEXT);
-- The products' texts (tblUrvoU4Numbers.ProductID), one row a language.
CREATE TABLE tblUrvoProductDescription (ProductID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Classifications (tblUrvoU4Numbers.U4NumberTypeID), the detail's
-- "Classification" row.
CREATE TABLE tblUrvoU4NumberTypeDescription (ProductTypeID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);

-- Car types.
-- * ID: car type 18 fits every car type in the filter of a range group's
--   part numbers: on either road, the filter on a car type also finds the
--   part numbers linked to 18. The car-type road's lists and the word search
--   take it as any other car type. It is reserved for that.
-- * Image: the car type's picture in the level panel of the car-type road.
-- * MopfType and MopfDate, MopfType2 and MopfDate2: two model updates, each
--   a kind and a date. Kind 1 reads "from" and 2 "until" the date's month
--   (" from 03/2021"), any other kind nothing. The lists and the detail show
--   the second update only with kind 2, the remarks with either kind. Give
--   kinds 1 and 2 a date: without one the remarks show no update, the lists
--   and the detail "from 12/1899" (or "until").
CREATE TABLE tblUrvoCarType (ID INTEGER, Image TEXT, MopfType INTEGER, MopfDate TEXT, MopfType2 INTEGER, MopfDate2 TEXT);
-- Description is the short name, shown in the lists' rows and the remarks
-- with the model updates after it. DescriptionLong is the name the car-type
-- lists are sorted and shown by, the short name with its updates in
-- brackets after it ("Veltra Estate, 2019–2024 (Veltra VX1 Estate from 03/2021)").
CREATE TABLE tblUrvoCarTypeDescription (CarTypeID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT, DescriptionLong TEXT);

-- What a part number fits and has. LinkID is a tblUrvoU4Numbers.ShrtU4Number.
-- The car types it fits: on the car-type road it is found only through
-- these rows. Image is its picture on that car type.
CREATE TABLE tblUrvoLinkCarTypeU4Numbers (LinkID INTEGER, CarTypeID INTEGER, Image TEXT);
-- Its sizes (tblUrvoSizeDescription.SizeID). The results lists show each
-- size text once, in text order, joined with ", ". The detail (and its
-- sheet) shows one of them, the first the database returns.
CREATE TABLE tblUrvoLinkSizeU4Numbers (LinkID INTEGER, SizeID INTEGER);
-- Its remarks, each for one car type: shown only where that car type has a
-- row in tblUrvoCarType and a text in the language, and the remark
-- (tblUrvoRemarksDescription.RemarksID) a text too. A link without a car
-- type shows nothing.
CREATE TABLE tblUrvoLinkRemarksU4Numbers (LinkID INTEGER, CarTypeID INTEGER, RemarksID INTEGER);
-- Spare-part numbers: read by the data access, shown on no screen or sheet.
CREATE TABLE tblUrvoSpareParts (LinkID INTEGER, SparePartNumber01 TEXT, SparePartNumber02 TEXT);

-- The values a part number names by ID.
-- Remarks' texts, one row a language.
CREATE TABLE tblUrvoRemarksDescription (RemarksID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Steering sides, one text for every language (1, 2 and 3 as above).
CREATE TABLE tblUrvoSteering (ID INTEGER, Description TEXT);
-- Colours, one row a language.
CREATE TABLE tblUrvoColorDescription (ColorID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Sizes, one row a language. A size filter or search finds every size whose text holds the
-- chosen size's text ("12 cm" finds "112 cm" too).
CREATE TABLE tblUrvoSizeDescription (SizeID INTEGER, Lang TEXT COLLATE NOCASE, Description TEXT);
-- Producers, one name for every language.
CREATE TABLE tblUrvoProducer (ID INTEGER, Description TEXT);
-- Countries: of production (tblUrvoU4Numbers.CountryID) and of prices. The
-- price country is the profile's Country (urvo.ini), and its Currency is
-- shown after each price. One name for every language.
CREATE TABLE tblUrvoCountry (ID INTEGER, Description TEXT, Currency TEXT);
-- Prices, one row for a part number in a country. Price is shown with two
-- decimals and the system's decimal separator, a price of 0 or NULL (or no
-- row) shows no price. RG is the price group, shown as it stands.
CREATE TABLE tblUrvoCountryPrices (CountryID INTEGER, ShrtU4Number INTEGER, Price REAL, RG TEXT);

-- The interface texts of every language offered: the keys of
-- demo/texts/ui-strings.txt, and the help page's 25 topics HelpTitle01 to
-- HelpTitle25 and HelpText01 to HelpText25. A missing text shows as
-- <lang>:<Key> ("en:Collection"), the text "_" is empty: a topic whose title
-- and text are "_" stays hidden.
CREATE TABLE tblUrvoStrings ("Key" TEXT COLLATE NOCASE, Lang TEXT COLLATE NOCASE, "String" TEXT);

-- Indexes on every column a statement joins or filters on. They only make
-- the statements faster: a catalogue without them gives the same results.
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
-- Where no part number has two rows, make this index unique:
--   DROP INDEX ixU4Numbers_Number
--   CREATE UNIQUE INDEX ixU4Numbers_Number ON tblUrvoU4Numbers (ShrtU4Number)
-- The word search then takes each part number's steering, colour and
-- product from the row it found instead of reading the part numbers' rows
-- again. The demo's builder and the
-- benchmark's generator do so. A unique index on a catalogue whose numbers
-- are not unique cannot be made (and one that was forced is damage).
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
