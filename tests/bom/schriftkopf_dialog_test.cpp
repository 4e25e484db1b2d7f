// The title-block dialog of the list forms (15017): its texts, the write order of OK, Cancel and its help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/schriftkopf_dialog.h"
#include "platform/help.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace schriftkopf_dialog_test {
namespace {

// The profile file and section that both tests read the dialog's stored values back from.
constexpr const char* kProfile = "C:\\QUORVIS\\Test.ini";
constexpr const char* kSection = "OVPartlist-Eintraege";

class SchriftkopfDialog : public qv::test::UiFixture {};

// With no edit filled in, OK still writes all eight keys. The keys sit in the section in the order
// the dialog writes them, each person key directly before its date key.
TEST_F(SchriftkopfDialog, OkWithEmptyEditsWritesEightEmptyValuesInItsOrder) {
  // The script checks the label of control 1042 and the caption of the OK button first, so a
  // renamed control fails before anything is written.
  Script(R"({"steps": [{"dialog": 15017, "actions": [{"expect": 1042, "text": "Pr\u00fcfer"}, {"expect": 1, "text": "&Ok"},
      {"ok": true}]}]})");
  CSchriftkopf dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> order = {"Name",      "Number",    "Checker", "Checkdate",
                                          "Draftsman", "Draftdate", "Normman", "Normdate"};
  EXPECT_EQ(qv::ProfileKeys(kProfile, kSection), order);
  // The default "(none)" tells a key written with an empty value apart from a key that was never
  // written.
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Normdate", "(none)"), "");
}

TEST_F(SchriftkopfDialog, LongTextsAreStoredWholeAndCancelWritesNothing) {
  // A 300-character name checks that the stored value is kept whole and not cut.
  const std::string name(300, 'n');
  // The dialog is opened twice. The first run fills in the name and checker and confirms. The
  // second expects the stored checker in the edit, changes it to "x", asks for help and cancels.
  Script((R"({"steps": [{"dialog": 15017, "actions": [{"set": 15002, "text": ")" + name +
          R"("}, {"set": 15006, "text": "Meier"}, {"ok": true}]}, {"dialog": 15017, "actions": [
          {"expect": 15006, "text": "Meier"}, {"set": 15006, "text": "x"}, {"f1": true}, {"cancel": true}]}]})")
             .c_str());
  CSchriftkopf dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Name", ""), name);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Cancel leaves the stored "Meier" in place, although the edit held "x" when it closed.
  EXPECT_EQ(qv::ReadProfileString(kProfile, kSection, "Checker", ""), "Meier");
  ASSERT_FALSE(qv::HelpRequests().empty());
  EXPECT_NE(qv::HelpRequests()[0].file.find("::/WordDocuments/dbinfoerzeugen.htm"), std::string::npos);
}

}  // namespace
}  // namespace schriftkopf_dialog_test
