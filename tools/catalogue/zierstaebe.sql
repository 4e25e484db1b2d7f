-- The shipped decorative bars, drawn by us: two of type 1, one locked, one of another type.
INSERT INTO Baugruppen (Bezeichnung, Einheit, Klasse, Klasse2, Herstellerartikelnummer,
  Herstellerartikelnummer_gespiegelt, Artikelnummer, Artikelnummer_gespiegelt, Werkstoff, Gewicht, Bemerkung,
  Hersteller, Oberflaeche, Norm, Verzinkungsgewicht, Datei, gesperrt, Preis, Waehrungseinheit, Massstabsfaktor,
  Typ, Stablaenge, StabDX, StabDY, Stabdurchmesser, Werkstoff_Verlaengerung, Durchmesser_Verlaengerung)
VALUES
  ('Zierstab Blüte', 'Stk', 'Zierstäbe', 'Gitter', 'QV-ZB-700', 'QV-ZB-700-S', 'ZB700', 'ZB700S', 'S235JR',
   '3.2', 'Blüte mittig', 'Quorvis Schmiede', 'roh', 'DIN EN 10025', '3.4', 'zierstab_bluete.mac', 0, '18.50',
   'EUR', '1', 1, '700', '0', '0', '16', 'S235JR', '12'),
  ('Zierstab Spirale', 'Stk', 'Zierstäbe', 'Gitter', 'QV-ZS-600', 'QV-ZS-600-S', 'ZS600', 'ZS600S', 'S235JR',
   '2.6', 'Spirale oben', 'Quorvis Schmiede', 'verzinkt', 'DIN EN 10025', '2.8', 'zierstab_spirale.mac', 0, '14.20',
   'EUR', '1', 1, '600', '5', '35', '14', 'S235JR', '10'),
  ('Zierstab Korb', 'Stk', 'Zierstäbe', 'Gitter', 'QV-ZK-650', 'QV-ZK-650-S', 'ZK650', 'ZK650S', 'S235JR',
   '2.9', 'ausgelaufen', 'Quorvis Schmiede', 'roh', 'DIN EN 10025', '3.0', 'zierstab_korb.mac', 1, '16.00',
   'EUR', '1', 1, '650', '0', '0', '16', 'S235JR', '12'),
  ('Handlaufhalter', 'Stk', 'Beschläge', '', 'QV-HH-80', '', 'HH80', '', 'S235JR',
   '0.4', '', 'Quorvis Schmiede', 'verzinkt', 'DIN EN 10025', '0.5', 'handlaufhalter.mac', 0, '4.10',
   'EUR', '1', 2, '', '', '', '', '', '');
