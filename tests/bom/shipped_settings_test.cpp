// The settings shipped in data/ as the bill of materials reads them in a fresh work folder: the module profile
// names the parts-list settings and pick lists, the settings map every role and hold one usable view, and the
// list forms on offer are macros that both parts lists skip, with their fill fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/bom_settings.h"
#include "bom/list_form_settings.h"
#include "bom/parts_collection.h"
#include "foundation/text_lines.h"
#include "platform/app.h"
#include "tests/support/e2e_host.h"

namespace {

using namespace qv::bom;

// The fixture points the application's profile name at the module profile, so the settings readers
// find their files through it.
class ShippedSettings : public qv::test::E2eHostTest {
 protected:
  ShippedSettings() { app_.profileName = "C:\\QUORVIS\\Pormeda.ini"; }

  CWinApp app_{"Pormeda"};
  // scope_ is declared after app_, so it is built after the application it points to and destroyed
  // before it.
  AfxModuleScope scope_{&app_};
};

// The module profile must lead to both settings file paths, the feature name, the host version,
// the quantity flag and both pick-list files.
TEST_F(ShippedSettings, TheProfileNamesTheSettingsAndPickLists) {
  EXPECT_EQ(DbInfoFile(), ".\\kelvrin\\db.ini");
  EXPECT_EQ(DbInfo2File(), ".\\kelvrin\\db.ini");
  EXPECT_EQ(FeatureName(), "QuorORNIVO");
  EXPECT_EQ(HostVersion(), 2005);
  EXPECT_FALSE(WritesGainQuantity());
  // The units pick list is read line by line and compared in file order.
  EXPECT_EQ(qv::ReadTextLines(UnitsFile().c_str()),
            (std::vector<std::string>{"Stk", "m", "m\xB2", "kg", "l", "Satz", "Paar"}));
  const auto types = qv::ReadTextLines(ProductTypesFile().c_str());
  // The optional is checked before types-> is used, so a missing file stops the test instead of
  // dereferencing an empty result.
  ASSERT_TRUE(types.has_value());
  EXPECT_EQ(types->front(), "Baugruppe");
}

TEST_F(ShippedSettings, EveryRoleAndTheGeneratorsFieldsHaveANamedField) {
  const std::string db = DbInfoFile();
  // Each of the seven roles must map to a field whose name equals the role's own name. RoleKey
  // only labels a failure.
  for (Role role : {Role::Position, Role::Quantity, Role::Unit, Role::Lock, Role::Type, Role::Designation,
                    Role::Norm}) {
    EXPECT_EQ(RoleFieldName(db, role), RoleName(role)) << RoleKey(role);
  }
  std::vector<std::string> extras;
  // The extra fields run from kFirstExtraField up to and including the highest field number the
  // list reader finds.
  for (int field = kFirstExtraField; field <= HighestField(db, FieldReader::List); ++field) {
    extras.push_back(FieldName(db, field, FieldReader::List));
  }
  EXPECT_EQ(extras, (std::vector<std::string>{"IDNR", "Werkstoff", "Laenge", "Gewicht", "Preis", "Hersteller",
                                              "Artikelnr"}));
  // Only the type of field 12 is checked here. Its name appears only in the failure message.
  EXPECT_TRUE(IsNumericField(FieldTypeOf(db, 12))) << "Gewicht";
}

TEST_F(ShippedSettings, TheLastViewShowsTheMainFieldsAndTwoExtras) {
  const std::string db = DbInfoFile();
  const std::string view = LastView(db);
  // The view count must be exactly one, so the first stored view has to be the one LastView names.
  ASSERT_EQ(ViewCount(db), 1);
  EXPECT_EQ(ViewName(db, 1), view);
  std::vector<std::string> columns;
  // Columns are numbered from 1 to ColumnCount inclusive. Each column holds a field number, which
  // the list reader turns into a name.
  for (int column = 1; column <= ColumnCount(db, view); ++column) {
    columns.push_back(FieldName(db, ColumnField(db, view, column), FieldReader::List));
  }
  EXPECT_EQ(columns, (std::vector<std::string>{"POS", "Anzahl", "Einheit", "Bezeichnung", "Norm", "Werkstoff",
                                               "Laenge"}));
}

TEST_F(ShippedSettings, ListFormsOnOfferAreMacrosWithFillFieldsThatNoPartsListTakes) {
  EXPECT_EQ(SheetFormNames(), (std::vector<std::string>{"A4 hochkant", "A4 quer"}));
  EXPECT_EQ(StackedFormNames(), (std::vector<std::string>{"A4 hochkant"}));
  // The stacked form is checked for its row count and for a negative row distance. Every sheet
  // form below must instead have rows and a positive distance.
  EXPECT_EQ(FormRows("A4 hochkant"), 28);
  EXPECT_LT(StackedRowDistance("A4 hochkant"), 0);
  EXPECT_TRUE(CsvUsesSemicolon(CsvSeparatorReader::OutputDialog));
  std::vector<std::string> macros;
  for (const std::string& form : SheetFormNames()) {
    EXPECT_GT(FormRows(form), 0) << form;
    EXPECT_GT(SheetFormDistance(form), 0) << form;
    macros.push_back(SheetFormMacro(form));
  }
  // The header macro and row macro of the stacked form join the sheet-form macros, so each one is
  // placed and counted the same way.
  macros.push_back(StackedHeaderMacro("A4 hochkant"));
  macros.push_back(StackedRowMacro("A4 hochkant"));
  for (const std::string& macro : macros) {
    // The id of the inserted element must not be 0 before it is looked up in the drawing.
    const int32_t header = host().Insert(macro, 1, 0, 0, 0, 0);
    ASSERT_NE(header, 0) << macro;
    const std::string name = host().drawing().Find(header)->text;
    // The name of the placed macro must be one that IsExcludedSymbolMacro accepts, with a result
    // of 1.
    EXPECT_EQ(IsExcludedSymbolMacro(name.c_str()), 1) << name;
    int fillFields = 0;
    // A fill field is a text block with fillMark 1 and a nonzero oemText. Each macro must contain
    // at least six of them.
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypeTextBlock && e.As<TextData>().fillMark == 1 && e.As<TextData>().oemText != 0) ++fillFields;
    });
    EXPECT_GE(fillFields, 6) << macro;
    host().Execute("PrtNew");
  }
}

}  // namespace
