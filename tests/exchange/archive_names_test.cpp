// The archive wizard's rules on names.
#include <gtest/gtest.h>

#include "exchange/bundrel/archive_names.h"
#include "foundation/command_paths.h"

namespace {

using bundrel::DrawingKind;
using bundrel::TargetFormat;

// KindOf goes by the extension alone, whatever its case; a name that is only ".prt" is no drawing,
// as the dot must come after the first character.
TEST(ArchiveNames, DrawingsAndMacrosInAnyCaseAreConverted) {
  struct Case {
    const char* path;
    DrawingKind kind;
  } cases[] = {
      {"C:\\prt\\plan.prt", DrawingKind::Drawing}, {"C:\\prt\\Plan.Prt", DrawingKind::Drawing},
      {"C:\\prt\\PLAN.PRT", DrawingKind::Drawing}, {"C:\\mac\\halter.MAC", DrawingKind::Macro},
      {"C:\\prt\\notiz.txt", DrawingKind::None},   {".prt", DrawingKind::None},  // not after the first character
  };
  for (const Case& c : cases) EXPECT_EQ(bundrel::KindOf(c.path), c.kind) << c.path;
}

// The text after the file name's last dot becomes the target's extension in capitals, so
// "plan.v2.Prt" keeps "plan.v2"; TargetFormat::None leaves the path as given.
TEST(ArchiveNames, ConvertedNameReplacesTheExtension) {
  EXPECT_EQ(bundrel::ConvertedName("C:\\prt\\plan.prt", TargetFormat::Dxf), "C:\\prt\\plan.DXF");
  EXPECT_EQ(bundrel::ConvertedName("C:\\prt\\plan.v2.Prt", TargetFormat::Dwg), "C:\\prt\\plan.v2.DWG");
  EXPECT_EQ(bundrel::ConvertedName("C:\\prt\\plan.prt", TargetFormat::None), "C:\\prt\\plan.prt");
  // A "." in a folder's name is no extension: the converted file stays in the folder.
  EXPECT_EQ(bundrel::ConvertedName("C:\\QUORVIS\\Zeichnungen.prt\\Plan", TargetFormat::Dxf),
            "C:\\QUORVIS\\Zeichnungen.prt\\Plan.DXF");
}

TEST(ArchiveNames, ArchiveNameLosesTrailingBrackets) {
  EXPECT_EQ(bundrel::TrimArchiveName("C:\\prt\\a.zip))"), "C:\\prt\\a.zip");
  // ")" goes first, but "a.zip)((" ends in "(", so nothing goes; then "((" goes, and the ")"
  // stays.
  EXPECT_EQ(bundrel::TrimArchiveName("C:\\prt\\a.zip)(("), "C:\\prt\\a.zip)");  // ")" first, then "("
  EXPECT_EQ(bundrel::TrimArchiveName("C:\\prt\\a (1).zip"), "C:\\prt\\a (1).zip");
}

// A double quote or a line break would end the quoted text or the command's line; spaces and
// letters such as "ü" pass.
TEST(ArchiveNames, CommandPaths) {
  EXPECT_TRUE(qv::FitsBetweenQuotes("C:\\prt\\Plan Süd.prt"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\prt\\a\".prt"));
  EXPECT_FALSE(qv::FitsBetweenQuotes("C:\\prt\\a\r\nPrtNew.prt"));
}

}  // namespace
