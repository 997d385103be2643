-- Small edge-case catalogue: NULLs, IDs 0 and below, missing and duplicate
-- translations, quotes, texts that differ only in case or accent.

INSERT INTO tblUrvoCirclesOwner (ID, Image) VALUES
  (3, 'sections/roof.png'), (1, 'interior.png'), (2, NULL), (0, 'zero.png'), (-1, 'neg.png'), (4, 'only-de.png'), (NULL, 'null.png'), (5, 'twice.png');
INSERT INTO tblUrvoCirclesOwnerDescription (CirclesOwnerID, Lang, Description) VALUES
  (1, 'en', 'Interior'), (1, 'de', 'Innenraum'),
  (2, 'en', NULL), (2, 'de', 'Transport'),
  (3, 'EN', 'Roof'), (3, 'de', 'Dach'),
  (0, 'en', 'Zero'), (-1, 'en', 'Negative'), (NULL, 'en', 'Null'),
  (4, 'de', 'Nur deutsch'),
  (5, 'en', 'Twice A'), (5, 'en', 'Twice B');

INSERT INTO tblUrvoCarType (ID, Image, MopfType, MopfDate, MopfType2, MopfDate2) VALUES
  (10, 'ct10.png', 1, '2019-03-01', 2, '2023-06-30'),
  (11, NULL, 1, NULL, NULL, NULL),
  (12, 'ct12.png', 2, '2021-09-15', 0, NULL),
  (13, NULL, 0, NULL, 0, NULL),
  (14, NULL, 0, NULL, 0, NULL),
  (18, 'all.png', 0, NULL, 0, NULL),
  (0, NULL, 0, NULL, 0, NULL);
INSERT INTO tblUrvoCarTypeDescription (CarTypeID, Lang, Description, DescriptionLong) VALUES
  (10, 'en', 'Alpha', 'Alpha Estate'),
  (11, 'en', 'beta', 'beta Saloon'),
  (12, 'en', 'Gamma', 'Gamma Coupé'),
  (13, 'en', 'Äpfel', 'Äpfel Van'),
  (14, 'en', 'Apfel', 'Apfel Van'),
  (18, 'en', 'All', 'Zulu all types'),
  (0, 'en', 'Zero', 'Zero'),
  (10, 'de', 'Alpha', 'Alpha Kombi');

INSERT INTO tblUrvoColorDescription (ColorID, Lang, Description) VALUES
  (1, 'en', 'black'), (2, 'en', 'Blue'), (3, 'en', 'anthracite'), (4, 'en', 'Zinc'),
  (5, 'en', 'écru'), (6, 'en', 'Ecru'), (0, 'en', 'none'), (7, 'de', 'rot'), (8, 'en', NULL);

INSERT INTO tblUrvoSizeDescription (SizeID, Lang, Description) VALUES
  (1, 'en', '120 cm'), (2, 'en', '12 cm'), (3, 'en', 'L'), (4, 'en', 'l'), (-2, 'en', 'minus'),
  (5, 'en', 'Gr. #4'), (6, 'en', 'it''s big'), (5, 'en', 'Gr. #4 second');

INSERT INTO tblUrvoStrings ("Key", Lang, "String") VALUES
  ('lblTitle', 'en', 'Accessory catalogue'),
  ('lblTitle', 'de', 'Zubehörkatalog'),
  ('lblTitle', 'de', 'Zweiter Text'),
  ('Empty', 'en', '_'),
  ('Under', 'en', 'a_b'),
  ('NullText', 'en', NULL),
  ('', 'de', 'Leerer Schlüssel'),
  ('it''s', 'en', 'quoted key'),
  ('MiXeD', 'en', 'case-blind key'),
  ('ab', 'en', 'from'), ('bis', 'en', 'until'),
  ('Spaced', 'en', ' text with blanks ');
