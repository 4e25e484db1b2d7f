-- The shipped components of the component database, drawn by us: plain components (type 0) of the two makers the
-- library's settings name, filed by class; "Datei" is the macro file's bare name below the part folder.
INSERT INTO Baugruppen (Bezeichnung, Einheit, Klasse, Herstellerartikelnummer, Herstellerartikelnummer_gespiegelt,
  Artikelnummer, Artikelnummer_gespiegelt, Werkstoff, Gewicht, Bemerkung, Hersteller, Oberflaeche, Norm,
  Verzinkungsgewicht, Datei, gesperrt, Preis, Waehrungseinheit, Ansicht, Massstabsfaktor, Typ)
VALUES
  ('Kugelknopf 30', 'Stk', 'Beschläge', 'QV-KK-30', '', 'KK30', '', 'S235JR', '0.11', 'für Geländerpfosten',
   'Quorvis Schmiede', 'roh', 'DIN EN 10025', '0.12', 'kugelknopf_30.mac', 0, '2.90', 'EUR', 'Vorderansicht',
   '1', 0),
  ('Ringöse M12', 'Stk', 'Beschläge', 'QV-RO-12', '', 'RO12', '', 'C15', '0.09', '', 'Quorvis Schmiede',
   'verzinkt', 'DIN 580', '0.10', 'ringoese_m12.mac', 0, '3.40', 'EUR', 'Vorderansicht', '1', 0),
  ('Winkel 40x40x4', 'm', 'Winkel', 'NB-W404', 'NB-W404-S', 'W404', 'W404S', 'S235JR', '2.42', '',
   'Nordblech', 'roh', 'DIN EN 10056-1', '2.55', 'winkel_40.mac', 0, '6.80', 'EUR', 'Draufsicht', '1', 0);
