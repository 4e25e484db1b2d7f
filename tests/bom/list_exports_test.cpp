// The parts-list exports as text: proposed names, the CSV lines, the flat list XML and the Inform document, each
// against the bytes a client expects and read back with expat.
#include "bom/list_exports.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "tests/support/xml_reader.h"

namespace {

using qv::bom::ListTable;

// Tests the text exports built from a ListTable of titles and rows. ProposedExportName swaps or
// adds the extension, and CsvText quotes every field and ends each line with the separator.
// ListXml writes one ListenPosition per row, with attribute names made from the titles. InformXml
// writes one JUMBOPOSITION holding a MATERIALPOSITION per row. The renders are compared byte for
// byte and also parsed back with ReadXml, which shows they are well formed and that their
// attribute names stay distinct.
TEST(ListExports, ProposedNames) {
  EXPECT_EQ(qv::bom::ProposedExportName("C:\\QUORVIS\\Halle.prt", "CSV"), "C:\\QUORVIS\\Halle.CSV");
  EXPECT_EQ(qv::bom::ProposedExportName("C:\\a.prt", "XML"), "C:\\a.XML");
  // Without a drawing name, the proposal is Stueckliste in the work folder.
  EXPECT_EQ(qv::bom::ProposedExportName("", "CSV"), qv::Paths().workFolder + "\\Stueckliste.CSV");
  // A drawing without an extension gets one; a "." in a folder's name is no extension.
  EXPECT_EQ(qv::bom::ProposedExportName("C:\\QUORVIS\\prt\\ab", "CSV"), "C:\\QUORVIS\\prt\\ab.CSV");
  EXPECT_EQ(qv::bom::ProposedExportName("C:\\Halle.v2\\Tor", "XML"), "C:\\Halle.v2\\Tor.XML");
}

// 1 and 7 both give a semicolon; only 0 gives a comma. Inner quotes are doubled, a separator
// inside a quoted field is left as it is, and a table without rows gives only the title line.
TEST(ListExports, CsvSeparatorsAndQuoting) {
  EXPECT_EQ(qv::bom::CsvSeparator(1), ';');
  EXPECT_EQ(qv::bom::CsvSeparator(0), ',');
  EXPECT_EQ(qv::bom::CsvSeparator(7), ';');
  ListTable table{{"POS", "Anzahl", "Bezeichnung"}, {{"1", "4", "Rohr \"1/2\" & Co"}, {"2", "", "a;b"}}};
  EXPECT_EQ(qv::bom::CsvText(table, ';'),
            "\"POS\";\"Anzahl\";\"Bezeichnung\";\n"
            "\"1\";\"4\";\"Rohr \"\"1/2\"\" & Co\";\n"
            "\"2\";\"\";\"a;b\";\n");
  table.rows.clear();
  EXPECT_EQ(qv::bom::CsvText(table, ','), "\"POS\",\"Anzahl\",\"Bezeichnung\",\n");
}

// Größe becomes Groesse in the attribute name. Each row is an opening and closing tag pair with
// CRLF line ends, and with no rows the root element stays empty.
TEST(ListExports, ListXmlOfOneRowIsByteExact) {
  ListTable table{{"POS", "Anzahl", "Größe"}, {{"1", "4", "M8"}}};
  EXPECT_EQ(qv::bom::ListXml(table)->Render(),
            "<?xml version = \"1.0\" encoding = \"utf-8\" standalone = \"yes\"?>\r\n"
            "<Stueckliste>\r\n"
            "\t<ListenPosition POS=\"1\" Anzahl=\"4\" Groesse=\"M8\">\r\n"
            "\t</ListenPosition>\r\n"
            "</Stueckliste>\r\n");
  table.rows.clear();
  EXPECT_EQ(qv::bom::ListXml(table)->Render(),
            "<?xml version = \"1.0\" encoding = \"utf-8\" standalone = \"yes\"?>\r\n<Stueckliste>\r\n</Stueckliste>\r\n");
}

// Größe and Groesse map to the same name, so the second one gets _2. ListAttributeName leaves the
// parentheses in Laenge_(mm), but the attribute parsed back is Laenge__mm_. The value's & survives
// escaping and comes back as it was.
TEST(ListExports, ListXmlReadsBackWithDistinctNames) {
  ListTable table{{"Größe", "Groesse", "Länge (mm)", "Bezeichnung"}, {{"M8", "M10", "120", "Größe & Co"}}};
  EXPECT_EQ(qv::bom::ListAttributeName("Länge (mm)"), "Laenge_(mm)");
  const auto read = qv::test::ReadXml(qv::bom::ListXml(table)->Render());
  ASSERT_TRUE(read.ok) << read.error;
  const auto positions = read.root.Children("ListenPosition");
  ASSERT_EQ(positions.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Groesse", "M8"}, {"Groesse_2", "M10"}, {"Laenge__mm_", "120"}, {"Bezeichnung", "Gr\xC3\xB6\xC3\x9F" "e & Co"}};
  EXPECT_EQ(positions[0]->attributes, expected);
}

// The second row has an empty Lang and Hersteller, so the elements that depend on them can be seen
// left out.
ListTable InformTable() {
  return {{"POS", "Menge", "Artikel", "Lang", "Kurz", "Hersteller"},
          {{"1", "4", "A-1", "Langer Text", "kurz", "H-9"}, {"2", "1", "A-2", "", "k2", ""}}};
}

// The document is declared ISO-8859-1 and carries the namespace it is given. The header holds the
// currency, and a single JUMBOPOSITION holds number 1, quantity 1 and the project text as both
// long and short text. In the second row's MATERIALPOSITION, the empty Lang leaves out LANGTEXT,
// and the position ends with RESERVIERT_009 set to 0.
TEST(ListExports, InformDocumentLayout) {
  const std::string text =
      qv::bom::InformXml(InformTable(), {}, "Halle 3", "urn:example")->Render();
  EXPECT_EQ(text.substr(0, text.find("\t\t\t\t<MATERIALPOSITION>")),
            "<?xml version = \"1.0\" encoding = \"ISO-8859-1\" standalone = \"yes\"?>\r\n"
            "<SCHRIFTSTUECKE xmlns=\"urn:example\">\r\n"
            "\t<SCHRIFTSTUECK>\r\n"
            "\t\t<KOPF>\r\n"
            "\t\t\t<WAEHRUNG>EUR</WAEHRUNG>\r\n"
            "\t\t</KOPF>\r\n"
            "\t\t<POSITIONEN>\r\n"
            "\t\t\t<JUMBOPOSITION>\r\n"
            "\t\t\t\t<POSITIONSNUMMER>1</POSITIONSNUMMER>\r\n"
            "\t\t\t\t<MENGE>1</MENGE>\r\n"
            "\t\t\t\t<LANGTEXT>Halle 3</LANGTEXT>\r\n"
            "\t\t\t\t<KURZTEXT>Halle 3</KURZTEXT>\r\n");
  EXPECT_NE(text.find("\t\t\t\t<MATERIALPOSITION>\r\n"
                      "\t\t\t\t\t<POSITIONSNUMMER>Enth\xE4lt</POSITIONSNUMMER>\r\n"
                      "\t\t\t\t\t<MENGE>1</MENGE>\r\n"
                      "\t\t\t\t\t<ARTIKELNUMMER>A-2</ARTIKELNUMMER>\r\n"
                      "\t\t\t\t\t<KURZTEXT>k2</KURZTEXT>\r\n"
                      "\t\t\t\t\t<RESERVIERT_009>0</RESERVIERT_009>\r\n"
                      "\t\t\t\t</MATERIALPOSITION>\r\n"),
            std::string::npos)
      << text;
}

// InformColumns picks the table column behind each element. shortText 0 drops KURZTEXT, and
// makerArticleNo below 0 counts as 0. The JUMBOPOSITION is reached through the root's first child,
// then its second child (after KOPF), then that child's first child.
TEST(ListExports, InformColumnsLeftOut) {
  qv::bom::InformColumns columns;
  columns.shortText = 0;
  columns.makerArticleNo = -2;  // counts as 0
  const auto read = qv::test::ReadXml(qv::bom::InformXml(InformTable(), columns, " ", "")->Render());
  ASSERT_TRUE(read.ok) << read.error;
  const auto& jumbo = read.root.children.at(0).children.at(1).children.at(0);
  ASSERT_EQ(jumbo.name, "JUMBOPOSITION");
  const auto materials = jumbo.Children("MATERIALPOSITION");
  ASSERT_EQ(materials.size(), 2u);
  std::vector<std::string> first;
  for (const auto& leaf : materials[0]->children) first.push_back(leaf.name + "=" + leaf.text);
  EXPECT_EQ(first, (std::vector<std::string>{"POSITIONSNUMMER=Enth\xC3\xA4lt", "MENGE=4", "ARTIKELNUMMER=A-1",
                                              "LANGTEXT=Langer Text", "RESERVIERT_009=0"}));
  EXPECT_TRUE(materials[1]->Children("LANGTEXT").empty());
}

}  // namespace
