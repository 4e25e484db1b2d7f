// The catalogue's command texts byte for byte (each path and the library tree between double quotes), the plane
// text of the walls, the no-part marker of the metafile, the re-edit's attribute text and the type-to-command table
// of the repeat.
#include <gtest/gtest.h>

#include <string>

#include "mech/quor_edit.h"
#include "mech/vodadoz_catalogue.h"
#include "mech/vodadoz_partcon.h"

namespace vt = vodadoz_text;

// The texts are compared whole, so the two blanks after "Exec", the quotes around each path and
// any trailing blank are all part of what must match.
TEST(CatalogueTexts, CommandsAreByteExact) {
  const std::string p = "P.exe", m = "M.met";
  EXPECT_EQ(vt::ViewerCommand(p, m),
            "Exec  wcg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PartViewer -server PartViewer -topic PartViewer");
  // An empty tree still appends "-seltree " with its blank but no quotes; a non-empty tree is
  // quoted, so "Normteile 2D" stays one argument despite its blank.
  EXPECT_EQ(vt::LibraryCommand(p, m, ""),
            "Exec  wcg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PartViewer -server PartViewer -topic PartViewer "
            "-seltree ");
  EXPECT_EQ(vt::LibraryCommand(p, m, "Normteile 2D"),
            "Exec  wcg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PartViewer -server PartViewer -topic PartViewer "
            "-seltree \"Normteile 2D\"");
  EXPECT_EQ(vt::AssemblyCommand(p, m),
            "Exec  wcg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PartAssembly -server PartAssembly -topic "
            "PartAssembly ");
  // The shaft command has two blanks before -fm, and its server and topic differ from its -prog
  // name.
  EXPECT_EQ(vt::ShaftPartCommand(p, m),
            "Exec  wcg,\"P.exe\"  -fm metav2 -o \"M.met\" -prog Partshaft -server PartWel -topic PartWel ");
  // The attribute command passes the ini path with -a in place of the -fm/-o pair.
  EXPECT_EQ(vt::ViewerAttributeCommand(p, "Q.ini"),
            "Exec  wcg,\"P.exe\" -a \"Q.ini\" -prog PartViewer -server PartViewer -topic PartViewer");
  EXPECT_EQ(vt::ConnectionCommand(p, m, std::nullopt),
            "Exec  wcg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PARTconnection -server PartCon -topic PartCon");
  // The plane text goes into a quoted -poke argument after "PCONSET="; here four blanks stand
  // between "PCONSET=" and the given text, whose own four blanks follow them.
  EXPECT_EQ(vt::ConnectionCommand(p, m, std::string("    2,  4.0,  6.0,   -1")),
            "Exec  wcg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PARTconnection -server PartCon -topic PartCon -poke "
            "\"PCONSET=        2,  4.0,  6.0,   -1\"");
  // Without plane text the wall command has a single blank after "Exec"; with one (next check) it
  // has two, and its PCONSET= text follows with no blanks added.
  EXPECT_EQ(vt::WallConnectionCommand(p, m, std::nullopt),
            "Exec wg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PARTconnection -server PartCon -topic PartCon");
  EXPECT_EQ(vt::WallConnectionCommand(p, m, std::string("    1,  4.0,  0.0,   -1")),
            "Exec  wg,\"P.exe\" -fm metav2 -o \"M.met\" -prog PARTconnection -server PartCon -topic PartCon -poke "
            "\"PCONSET=    1,  4.0,  0.0,   -1\"");
}

// The first field is 1 when the second value is 0 and 2 otherwise: (4, 0) gives 1 and (4, 6) gives
// 2; each value is written with one decimal in a width of four, so 25.4 fills it and 4 becomes "
// 4.0".
TEST(CatalogueTexts, PlaneTextOfTheWalls) {
  struct Case {
    double s, m;
    const char* text;
  } cases[] = {
      {4, 0, "    1,  4.0,  0.0,   -1"},
      {4, 6, "    2,  4.0,  6.0,   -1"},
      {0, 0, "    1,  0.0,  0.0,   -1"},
      {25.4, 0, "    1, 25.4,  0.0,   -1"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaneText(c.s, c.m), c.text) << c.s << " " << c.m;
}

// An empty text and the digits, commas, dots, blanks and minus sign of the plane form pass; a
// quote, semicolon, letter or tab is refused, as each would land inside the quoted -poke argument.
TEST(CatalogueTexts, AufbauMustHaveThePlaneTextForm) {
  EXPECT_TRUE(HasPlaneTextForm("    2,  4.0,  6.0,   -1"));
  EXPECT_TRUE(HasPlaneTextForm(""));
  for (const char* bad : {"4.0\" -x", "2;rm", "1,2,a", "1\t2"}) EXPECT_FALSE(HasPlaneTextForm(bad)) << bad;
}

// The marker must match exactly, line end included: no line end, an empty text or a blank before
// the line end all fail.
TEST(CatalogueTexts, NoPartMarkerNeedsItsLineEnd) {
  EXPECT_TRUE(MetafileSaysNoPart("000 No File\n"));
  EXPECT_FALSE(MetafileSaysNoPart("000 No File"));
  EXPECT_FALSE(MetafileSaysNoPart(""));
  EXPECT_FALSE(MetafileSaysNoPart("000 No File \n"));
}

// The serial and the ids are joined with no separator between them.
TEST(CatalogueTexts, AttributeTextJoinsSerialAndIds) {
  EXPECT_EQ(CatalogueAttributeText("X", {"A", "B"}), "XAB");
  EXPECT_EQ(CatalogueAttributeText("", {}), "");
  EXPECT_EQ(CatalogueAttributeText("X", {}), "X");
  // 5000 ids of two bytes each must give all 10000 bytes.
  EXPECT_EQ(CatalogueAttributeText("", std::vector<std::string>(5000, "ab")).size(), 10000u)
      << "no fixed buffer cuts the text";
}

// Types with no creating command (14, 16, 21, 33) yield nullptr rather than a text.
TEST(CatalogueTexts, TypeToCommandTable) {
  struct Case {
    int16_t type;
    const char* command;
  } cases[] = {{1, "TxtLine"}, {3, "LinFree"}, {4, "CirRMpt"}, {11, "DimRad"},   {15, "TxtBlock"},
               {22, "PolyCrea"}, {24, "MidLine"}, {14, nullptr}, {16, nullptr}, {21, nullptr}, {33, nullptr}};
  for (const Case& c : cases) {
    const char* command = CreatingCommandOf(c.type);
    if (c.command == nullptr) {
      EXPECT_EQ(command, nullptr) << c.type;
    } else {
      ASSERT_NE(command, nullptr) << c.type;
      EXPECT_STREQ(command, c.command);
    }
  }
}
