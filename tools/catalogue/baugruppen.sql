-- The component table of the ODBC data source "Quor_Ruvarodazizoru": one row per ready-made component.
-- Physical order matters: the decorative-bar picker reads its grid by column position (0 = ID ... 36), the
-- component database by these names. Texts are texts, also weight, price and scale. The data source keeps UTF-8.
CREATE TABLE Baugruppen (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,       -- 0
  Bezeichnung VARCHAR(255),                   -- 1
  Einheit VARCHAR(255),                       -- 2
  Klasse VARCHAR(255),                        -- 3
  Klasse2 VARCHAR(255),                       -- 4
  Herstellerartikelnummer VARCHAR(255),       -- 5
  Herstellerartikelnummer_gespiegelt VARCHAR(255),  -- 6
  Artikelnummer VARCHAR(255),                 -- 7
  Artikelnummer_gespiegelt VARCHAR(255),      -- 8
  Werkstoff VARCHAR(255),                     -- 9
  Gewicht VARCHAR(255),                       -- 10
  Bemerkung VARCHAR(255),                     -- 11
  Hersteller VARCHAR(255),                    -- 12
  Oberflaeche VARCHAR(255),                   -- 13
  Norm VARCHAR(255),                          -- 14
  Verzinkungsgewicht VARCHAR(255),            -- 15
  Datei VARCHAR(255),                         -- 16: macro file below the part folder
  gesperrt INTEGER NOT NULL DEFAULT 0,        -- 17: locked
  gesperrt_seit INTEGER,                      -- 18: seconds since 1970
  Preis VARCHAR(255),                         -- 19
  Waehrungseinheit VARCHAR(255),              -- 20
  Ansicht VARCHAR(255),                       -- 21
  Massstabsfaktor VARCHAR(255),               -- 22: the picker's "Faktor"
  EditID VARCHAR(255),                        -- 23
  Seite VARCHAR(255),                         -- 24
  Durchmesser DOUBLE,                         -- 25
  Breite DOUBLE,                              -- 26
  Hoehe DOUBLE,                               -- 27
  Tiefe DOUBLE,                               -- 28
  Reserve VARCHAR(255),                       -- 29: kept free, so that the decorative-bar columns start at 30
  Typ INTEGER NOT NULL DEFAULT 0,             -- 30: 1 decorative bar
  Stablaenge VARCHAR(255),                    -- 31: bar length, mm
  StabDX VARCHAR(255),                        -- 32: x offset, mm
  StabDY VARCHAR(255),                        -- 33: y offset, mm (0: half the bar length)
  Stabdurchmesser VARCHAR(255),               -- 34
  Werkstoff_Verlaengerung VARCHAR(255),       -- 35
  Durchmesser_Verlaengerung VARCHAR(255)      -- 36
);
-- An article is found by the manufacturer's article number: as stored (the update of the drawing's components) and
-- in any case of letters (the article import). The libraries make these on a table that lacks them, where they may.
CREATE INDEX Baugruppen_Herstellerartikelnummer ON Baugruppen (Herstellerartikelnummer);
CREATE INDEX Baugruppen_Herstellerartikelnummer_klein ON Baugruppen (LOWER(Herstellerartikelnummer));
