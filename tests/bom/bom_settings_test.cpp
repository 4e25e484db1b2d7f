// The settings of the bill of materials: each reader's own default, and the keys as the files hold them.
#include <gtest/gtest.h>

#include <string>

#include "bom/bom_settings.h"
#include "tests/foundation/ui_fixture.h"

namespace {

using namespace qv::bom;

// Checks the bill-of-materials settings readers against one db.ini path. With no settings files
// written, the same key read through different reader kinds gives different defaults. After
// WriteWorkFile places a file, the values come from the keys it holds, and any key it leaves out
// keeps its default.
constexpr const char* kDbIni = "C:\\QUORVIS\\db.ini";

// An empty subclass, so every test here runs under UiFixture's set-up and tear-down.
class BomSettings : public qv::test::UiFixture {};

// Anz defaults to 0 for List, Views and WriteBack but to 8 for PositionCapture, and field 12's
// name defaults to 15 everywhere except WriteBack, where it is 0. Keeping the reads in labelled
// tables lets one EXPECT cover them all.
TEST_F(BomSettings, EachReaderKeepsItsOwnDefault) {
  // No settings files at all.
  struct IntCase {
    const char* what;
    int value;
    int expected;
  } ints[] = {
      {"Anz, list", HighestField(kDbIni, FieldReader::List), 0},
      {"Anz, views", HighestField(kDbIni, FieldReader::Views), 0},
      {"Anz, write-back", HighestField(kDbIni, FieldReader::WriteBack), 0},
      {"Anz, position capture", HighestField(kDbIni, FieldReader::PositionCapture), 8},
      {"AutoMenge2D, list dialog", CountsEqualParts2D(kDbIni, QuantityModeReader::ListDialog), 0},
      {"AutoMenge2D, quantity mode", CountsEqualParts2D(kDbIni, QuantityModeReader::QuantityModeDialog), 1},
      {"AutoMenge, list dialog", CountsEqualParts(kDbIni, QuantityModeReader::ListDialog), 1},
      {"AutoMenge, quantity mode", CountsEqualParts(kDbIni, QuantityModeReader::QuantityModeDialog), 1},
      {"CSV-Trennung, output dialog", CsvUsesSemicolon(CsvSeparatorReader::OutputDialog), 0},
      {"CSV-Trennung, list export", CsvUsesSemicolon(CsvSeparatorReader::ListExport), 1},
  };
  // The streamed what text is the only thing that tells which case failed, since every case shares
  // this one EXPECT.
  for (const IntCase& c : ints) EXPECT_EQ(c.value, c.expected) << c.what;

  struct TextCase {
    const char* what;
    std::string value;
    const char* expected;
  } texts[] = {
      {"field 12, list", FieldName(kDbIni, 12, FieldReader::List), "15"},
      {"field 12, views", FieldName(kDbIni, 12, FieldReader::Views), "15"},
      {"field 12, collection", FieldName(kDbIni, 12, FieldReader::Collection), "15"},
      {"field 12, write-back", FieldName(kDbIni, 12, FieldReader::WriteBack), "0"},
      {"position, collection", RoleFieldName(kDbIni, Role::Position), "POS"},
      {"lock, collection", RoleFieldName(kDbIni, Role::Lock), "Gesperrt"},
      {"norm, collection", RoleFieldName(kDbIni, Role::Norm), "Norm"},
  };
  for (const TextCase& c : texts) EXPECT_EQ(c.value, c.expected) << c.what;
}

// Without Test.ini the module profile gives its built-in values. After the file is written, the
// [standards] and [VERSION] keys override only the readers they name.
TEST_F(BomSettings, ModuleProfileDefaults) {
  EXPECT_EQ(DbInfoFile(), ".\\kelvrin\\db.ini");
  EXPECT_EQ(DbInfo2File(), ".\\kelvrin\\db.ini");
  EXPECT_EQ(StringsFile(), "lxstringsd.txt");
  EXPECT_EQ(HelpFile(), "");
  EXPECT_FALSE(WritesGainQuantity());
  EXPECT_EQ(UnitsFile(), ".\\kelvrin\\Einheiten.ini");
  EXPECT_EQ(ProductTypesFile(), ".\\kelvrin\\Erzeugnis.ini");
  EXPECT_EQ(TempFolder(), ".\\kelvrin");
  EXPECT_EQ(FeatureName(), "QuorORNIVO");
  EXPECT_EQ(CaptionPrefix(), "");
  EXPECT_EQ(HostVersion(), 2005);

  // DBINFO moves DbInfoFile alone, so DbInfo2File keeps its default. Caption is written with a
  // trailing space and read back without it.
  WriteWorkFile("Test.ini",
                "[standards]\r\nDBINFO=.\\eigene\\db.ini\r\nGAIN=1\r\n[VERSION]\r\nFeaturename=Werkstatt\r\n"
                "Caption=Pormeda \r\nVersion=2004\r\n");
  EXPECT_EQ(DbInfoFile(), ".\\eigene\\db.ini");
  EXPECT_EQ(DbInfo2File(), ".\\kelvrin\\db.ini");
  EXPECT_TRUE(WritesGainQuantity());
  EXPECT_EQ(FeatureName(), "Werkstatt");
  EXPECT_EQ(CaptionPrefix(), "Pormeda");
  EXPECT_EQ(HostVersion(), 2004);
}

// Pos=9 in [Map] points the Position role at field 9, so its name comes from 9=Posnr in [Felder].
// RoleName still gives the fixed POS, and an unmapped role keeps its own field constant. Typ_9=1
// makes field 9 a number, while field 10, which has no Typ key, reads as text.
TEST_F(BomSettings, AMappedRoleIsReadUnderItsFieldsName) {
  WriteWorkFile("db.ini", "[Map]\r\nPos=9\r\n[Felder]\r\nAnz=9\r\n9=Posnr\r\nTyp_9=1\r\n");
  EXPECT_EQ(MappedField(kDbIni, Role::Position), 9);
  EXPECT_EQ(MappedField(kDbIni, Role::Designation), kFieldDesignation);
  EXPECT_EQ(RoleFieldName(kDbIni, Role::Position), "Posnr");
  EXPECT_EQ(RoleName(Role::Position), std::string("POS")) << "the write-back still writes POS";
  EXPECT_EQ(FieldTypeOf(kDbIni, 9), kFieldNumber);
  EXPECT_EQ(FieldTypeOf(kDbIni, 10), kFieldText);
}

// ViewName(2) lies beyond Anz=1 and gives the default 15. Breite_1=0 and a missing Breite_3 both
// give 30, and a missing Filtertyp_2 gives "=". Multisort1=1 gives sort column 1, while a missing
// Multisort2 gives -1.
TEST_F(BomSettings, ViewKeys) {
  WriteWorkFile("db.ini",
                "[Views]\r\nAnz=1\r\n1=Standard\r\nLastview=Standard\r\n[View_Standard]\r\nAnz=2\r\n1=0\r\n2=7\r\n"
                "Breite_1=0\r\nBreite_2=80\r\nFiltertyp_1=<>\r\nMultisort1=1\r\n");
  EXPECT_EQ(ViewCount(kDbIni), 1);
  EXPECT_EQ(ViewName(kDbIni, 1), "Standard");
  EXPECT_EQ(ViewName(kDbIni, 2), "15");
  EXPECT_EQ(LastView(kDbIni), "Standard");
  // No key in the written file sets this, so true is the reader's default.
  EXPECT_TRUE(ShowsAssemblyOnly(kDbIni));
  EXPECT_EQ(ColumnCount(kDbIni, "Standard"), 2);
  EXPECT_EQ(ColumnField(kDbIni, "Standard", 2), kFieldDesignation);
  EXPECT_EQ(ColumnWidth(kDbIni, "Standard", 1), 30) << "0 counts as 30";
  EXPECT_EQ(ColumnWidth(kDbIni, "Standard", 2), 80);
  EXPECT_EQ(ColumnWidth(kDbIni, "Standard", 3), 30);
  EXPECT_EQ(ColumnFilterType(kDbIni, "Standard", 1), "<>") << "FilterTyp_1 and Filtertyp_1 are one key";
  EXPECT_EQ(ColumnFilterType(kDbIni, "Standard", 2), "=");
  EXPECT_EQ(SortColumn(kDbIni, "Standard", 1), 1);
  EXPECT_EQ(SortColumn(kDbIni, "Standard", 2), -1);
  EXPECT_EQ(TreeColumnWidth(kDbIni, "Standard", 1), 60);
  // A view without a section has no columns.
  EXPECT_EQ(ColumnCount(kDbIni, "Fehlt"), 0);
}

}  // namespace
