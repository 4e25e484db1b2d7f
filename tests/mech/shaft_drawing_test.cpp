// The shaft drawing file: records, parts and their names, the passages not drawn, lines past the old limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mech/shaft_drawing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(ShaftDrawing, RecordsMakeLinesArcsAndCircles) {
  const shaft::Drawing d = shaft::ReadShaftDrawing(
      "LINE    0,0,0,10,90\r\nARC     5,5,0,2,0,180\r\n  CIRCLE  1,2,0,3\nELLIPSE 1,2,3,4\nEL-ARC  1,2\nLINE 1,2\n",
      "Welle");
  ASSERT_EQ(d.entries.size(), 3u);
  EXPECT_EQ(d.entries[0].kind, shaft::Entry::kLine);
  // The record's fourth field, 10, comes back as v[3], while v[2] is only near zero, so both are
  // compared within 1e-12 rather than exactly.
  EXPECT_NEAR(d.entries[0].v[2], 0.0, 1e-12);
  EXPECT_NEAR(d.entries[0].v[3], 10.0, 1e-12);
  // The 180 at the end of the ARC record is expected back as pi, so that angle is kept in radians.
  EXPECT_EQ(d.entries[1].kind, shaft::Entry::kArc);
  EXPECT_DOUBLE_EQ(d.entries[1].v[2], 2.0);
  EXPECT_NEAR(d.entries[1].v[4], kPi, 1e-12);
  EXPECT_EQ(d.entries[2].kind, shaft::Entry::kCircle);
  EXPECT_DOUBLE_EQ(d.entries[2].v[2], 3.0);
}

TEST(ShaftDrawing, MissingFieldsAreZeroAndNonNumbersDrawNothing) {
  // Only the first record survives. "LINE    3" is read with its missing fields as zero, while the
  // nan in the second record and the inf in the third each drop their whole record.
  const shaft::Drawing d = shaft::ReadShaftDrawing("LINE    3\nLINE    1,1,,5,nan\nCIRCLE  inf,0,0,1\n", "Welle");
  ASSERT_EQ(d.entries.size(), 1u);
  // With every other field zero, v[2] comes out equal to v[0]: both are 3.
  EXPECT_DOUBLE_EQ(d.entries[0].v[0], 3.0);
  EXPECT_DOUBLE_EQ(d.entries[0].v[2], 3.0);
}

// Each MacroStart to MacroEND block is one part, and with two parts the drawing uses sub-groups.
// That gives six entries: a start marker, the drawn record and an end marker for each part.
TEST(ShaftDrawing, TwoPartsAreSubGroupsNamedByTheirFirstRemLine) {
  const shaft::Drawing d = shaft::ReadShaftDrawing(
      "MacroStart\nREM Bezeichnung: Welle A\nREM Werkstoff: C45\nLINE    0,0,0,10,90\nMacroEND\n"
      "MacroStart\nARC     5,5,0,2,0,180\nMacroEND\n",
      "Welle");
  EXPECT_TRUE(d.subGroups);
  ASSERT_EQ(d.parts.size(), 2u);
  // The part's name is the text after the colon of its first REM line, followed by ".mac".
  EXPECT_EQ(d.parts[0].name, "Welle A.mac");
  // Every REM line of the part is kept in order, without its "REM " prefix.
  EXPECT_EQ(d.parts[0].information, (std::vector<std::string>{"Bezeichnung: Welle A", "Werkstoff: C45"}));
  // This part has no REM line, so its name comes from the base name passed in plus the part's
  // index, 1.
  EXPECT_EQ(d.parts[1].name, "Welle1.mac");
  ASSERT_EQ(d.entries.size(), 6u);
  EXPECT_EQ(d.entries[0].kind, shaft::Entry::kPartStart);
  EXPECT_EQ(d.entries[2].kind, shaft::Entry::kPartEnd);
  // The fourth entry is the second part's start marker, so it carries part index 1.
  EXPECT_EQ(d.entries[3].part, 1);
}

// One part gives no sub-groups and no start or end markers, only the line. The second MacroEND,
// with no part open, adds nothing.
TEST(ShaftDrawing, SinglePartHasNoSubGroup) {
  const shaft::Drawing d = shaft::ReadShaftDrawing("MacroStart\nREM x\nLINE    0,0,0,1,0\nMacroEND\nMacroEND\n", "W");
  EXPECT_FALSE(d.subGroups);
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_EQ(d.entries[0].kind, shaft::Entry::kLine);
}

// Both MacroStart lines open a part. The line and the "REM verborgen" between the begin and end
// markers are neither drawn nor kept as information. Only the end marker's own text reaches the
// inner part.
TEST(ShaftDrawing, PassageNotDrawnAddsOnlyItsEndMarker) {
  const shaft::Drawing d = shaft::ReadShaftDrawing(
      "MacroStart\nMacroStart\nREM Beginn nicht Zeichnen\nLINE    0,0,0,1,0\nREM verborgen\n"
      "REM Ende nicht Zeichnen\nMacroEND\n",
      "Welle");
  ASSERT_EQ(d.parts.size(), 2u);
  EXPECT_EQ(d.parts[1].information, std::vector<std::string>{"Ende nicht Zeichnen"});
  for (const shaft::Entry& e : d.entries) EXPECT_NE(e.kind, shaft::Entry::kLine);
}

TEST(ShaftDrawing, NestedPartsEachEndTheirOwnAndStrayEndsAddNothing) {
  const shaft::Drawing d = shaft::ReadShaftDrawing(
      "MacroStart\nREM Bezeichnung: Aussen\nMacroStart\nREM Bezeichnung: Innen\nMacroEND\n"
      "LINE    0,0,0,1,0\nREM Werkstoff: C45\nMacroEND\nLINE    0,0,0,2,0\nMacroEND\n",
      "Welle");
  ASSERT_EQ(d.parts.size(), 2u);
  EXPECT_TRUE(d.parts[0].ended);
  EXPECT_TRUE(d.parts[1].ended);
  // The outer part collects REM lines from both before and after its nested part.
  EXPECT_EQ(d.parts[0].information, (std::vector<std::string>{"Bezeichnung: Aussen", "Werkstoff: C45"}));
  using E = shaft::Entry;
  std::vector<std::pair<E::Kind, int>> shape;
  for (const E& e : d.entries) shape.emplace_back(e.kind, e.part);
  EXPECT_EQ(shape, (std::vector<std::pair<E::Kind, int>>{{E::kPartStart, 0}, {E::kPartStart, 1}, {E::kPartEnd, 1},
                                                         {E::kLine, -1}, {E::kPartEnd, 0}, {E::kLine, -1}}))
      << "the outer end closes the outer part, the last line stands outside it, the third end adds nothing";
}

// A 300-character name and a line with 400 spaces before its fields are both read in full. The
// second part ends the file without a newline or a MacroEND.
TEST(ShaftDrawing, LongLinesAndNamesAreReadWithoutAFixedBuffer) {
  const std::string longName(300, 'N');
  const std::string longLine = "LINE    " + std::string(400, ' ') + "1,2,0,3,0\n";
  const shaft::Drawing d = shaft::ReadShaftDrawing(
      "MacroStart\nREM Bezeichnung: " + longName + "\n" + longLine + "MacroEND\nMacroStart\nREM ohne Zeilenende",
      "Welle");
  ASSERT_EQ(d.parts.size(), 2u);
  // The name is cut to kMaxPartNameChars characters before ".mac" is added.
  EXPECT_EQ(d.parts[0].name, std::string(shaft::kMaxPartNameChars, 'N') + ".mac");
  // The 13 is the length of "Bezeichnung: ", so the stored line keeps all 300 name characters that
  // the part name lost.
  EXPECT_EQ(d.parts[0].information[0].size(), 13u + 300u) << "the information line keeps its whole text";
  EXPECT_EQ(d.parts[1].information, std::vector<std::string>{"ohne Zeilenende"})
      << "a last line without its line end loses no character";
  // There are four entries: start, line and end for the first part, and only a start for the
  // second, which never reaches a MacroEND.
  ASSERT_EQ(d.entries.size(), 4u);
  EXPECT_DOUBLE_EQ(d.entries[1].v[0], 1.0);
}

// Inner spaces are kept while the ends are trimmed. Only the text after the first colon is used,
// and text without a colon is used whole. InformationText strips the "REM", the spaces after it
// and the CRLF.
TEST(ShaftDrawing, PartNames) {
  EXPECT_EQ(shaft::PartNameFrom("Bezeichnung:  Welle A  "), "Welle A.mac");
  EXPECT_EQ(shaft::PartNameFrom("ohne Doppelpunkt"), "ohne Doppelpunkt.mac");
  EXPECT_EQ(shaft::PartNameFrom("a: b: c"), "b: c.mac");
  EXPECT_EQ(shaft::InformationText("REM    x\r\n"), "x");
}

}  // namespace
