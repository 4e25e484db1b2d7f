// The nine stair dialogs: their texts from the language file or the keys, the "..." buttons with their codes and
// the fields read whole, OK's strict exchange, the sketch through the two preview copies, and help.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/codepage.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/user_script.h"
#include "stairs/stair_dialog.h"
#include "tests/support/temp_drive.h"

namespace {

class StairDialogs : public ::testing::Test {
 protected:
  StairDialogs() {
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    qv::ClearHelpRequests();
  }
  ~StairDialogs() override { qv::UserScript::Instance().Reset(); }

  // Runs the dialog of the number with the user's actions; its result.
  INT_PTR Run(CStairDialog& dialog, const nlohmann::json& actions) {
    nlohmann::json step = {{"dialog", dialog.GetTemplate().id}, {"actions", actions}};
    qv::UserScript::Instance().Load(nlohmann::json{{"steps", nlohmann::json::array({step})}});
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
    return result;
  }
  void UseShippedLanguageFile() {
    std::filesystem::create_directories(drive.root() / "Gradivokop");
    std::filesystem::copy_file(std::filesystem::path(QV_TEST_SOURCE_DIR) / "data/Gradivokop/Gradivo_d.txt",
                               drive.root() / "Gradivokop/Gradivo_d.txt");
  }

  qv::test::TempDrive drive;  // the work folder C:\, where ".\Gradivokop\Gradivo_d.txt" is looked for
};

// Keeps the caption the dialog shows once it has opened.
class CaptionedGerade : public CTreppeGeradeDLG {
 public:
  CString caption;

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CTreppeGeradeDLG::OnInitDialog();
    GetWindowText(caption);
    return result;
  }
};

const char* const kNumbers[] = {"100", "101", "102", "103", "104", "105", "106", "107", "108"};

TEST_F(StairDialogs, WithoutALanguageFileTheKeysShowInTheirOrder) {
  auto dialog = std::make_unique<CaptionedGerade>();
  dialog->Field(15001) = 2750;
  const nlohmann::json actions = nlohmann::json::parse(R"([
      {"expect": 15009, "text": "2"}, {"expect": 15011, "text": "3"}, {"expect": 15012, "text": "4"},
      {"expect": 15013, "text": "5"}, {"expect": 15014, "text": "5"}, {"expect": 15015, "text": "5"},
      {"expect": 15007, "text": "6"}, {"expect": 1, "text": "7"}, {"expect": 2, "text": "8"},
      {"expect": 15010, "text": "9"}, {"set": 15001, "text": "3000"}, {"escape": true}])");
  EXPECT_EQ(Run(*dialog, actions), IDCANCEL);
  EXPECT_EQ(dialog->Field(15001), 2750) << "Escape leaves the caller's values";
  EXPECT_EQ(dialog->caption, "1");
}

TEST_F(StairDialogs, EachTypeHasItsKeysTemplateAndHiddenAngleButtons) {
  struct Case {
    const char* number;
    int templateId;
    std::size_t keys;
    std::vector<int> hiddenButtons;
  } cases[] = {
      {"100", 15000, 9, {}},  {"101", 15001, 10, {}}, {"102", 15002, 10, {}}, {"103", 15003, 11, {}},
      {"104", 15008, 11, {15010}}, {"105", 15014, 11, {15010}}, {"106", 15015, 13, {15012, 15014}},
      {"107", 15016, 13, {15012, 15014}}, {"108", 15017, 8, {}},
  };
  for (const Case& c : cases) {
    auto dialog = CreateStairDialog(c.number);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTemplate().id, c.templateId);
    EXPECT_EQ(StairTextControls(dialog->Design()).size() + 1, c.keys) << c.number;
    nlohmann::json actions = nlohmann::json::array();
    for (int id : c.hiddenButtons) actions.push_back({{"expect", id}, {"visible", false}, {"enabled", false}});
    actions.push_back({{"cancel", true}});
    EXPECT_EQ(Run(*dialog, actions), IDCANCEL) << c.number;
  }
  EXPECT_EQ(CreateStairDialog("109"), nullptr);
}

// The shipped language file gives every row the label its resource has, so its keys follow the rows.
TEST_F(StairDialogs, TheShippedTextsLabelEveryRowAsItsResource) {
  UseShippedLanguageFile();
  for (const char* number : kNumbers) {
    auto dialog = CreateStairDialog(number);
    nlohmann::json actions = nlohmann::json::array();
    for (const StairDialogRow& row : dialog->Design().rows) {
      actions.push_back({{"expect", row.label}, {"text", qv::AnsiToUtf8(row.labelText)}});
      actions.push_back({{"expect", row.unit}, {"text", row.angle ? "[\xC2\xB0]" : "[mm]"}});
    }
    actions.push_back({{"expect", IDCANCEL}, {"text", "Abbrechen"}});
    actions.push_back({{"cancel", true}});
    Run(*dialog, actions);
  }
}

// A "..." button reads the fields whole, as OK does: a slip in another field is refused with the framework's message
// and the dialog stays; the row's own field, about to be measured, keeps the value held when it holds no number.
TEST_F(StairDialogs, EachMeasureButtonEndsWithItsCodeAndTheFieldsReadWhole) {
  struct Case {
    int button;
    int code;
    int edit;  // the row's own field
  } cases[] = {{15004, 3, 15001}, {15005, 4, 15002}, {15008, 6, 15007}, {15010, 7, 15009}, {15006, 5, 15003}};
  for (const Case& c : cases) {
    qv::ClearMessageBoxes();
    CTreppenGeradeGegenlaeufigDLG dialog;
    dialog.grating = TRUE;
    for (int edit : {15001, 15002, 15003, 15007, 15009}) dialog.Field(edit) = 100;
    const int other = c.edit == 15001 ? 15002 : 15001;
    const nlohmann::json actions = {{{"set", other}, {"text", "12,5"}},       {{"click", c.button}},
                                    {{"message", "ok"}},                        {{"expect", other}, {"text", "12,5"}},
                                    {{"set", other}, {"text", " 12.5 "}},       {{"set", c.edit}, {"text", "x"}},
                                    {{"check", 15011}, {"value", false}},       {{"click", c.button}}};
    EXPECT_EQ(Run(dialog, actions), c.code);
    int refused = 0;  // the sketch's own messages aside (no preview library here)
    for (const auto& box : qv::MessageBoxes()) refused += box.text == "Enter a number." ? 1 : 0;
    EXPECT_EQ(refused, 1) << c.button;
    EXPECT_EQ(dialog.Field(other), 12.5);
    EXPECT_EQ(dialog.Field(c.edit), 100) << "the measured field keeps the value held, never 0 for a text";
    EXPECT_EQ(dialog.grating, TRUE) << "the box is not carried over a measurement";
  }
}

TEST_F(StairDialogs, OkRefusesANonNumberWithTheFrameworksMessage) {
  CTreppeGeradeDLG dialog;
  const nlohmann::json actions = {{{"set", 15002}, {"text", "12a"}}, {{"ok", true}}, {{"message", "ok"}},
                                  {{"set", 15002}, {"text", "3090.5"}}, {{"check", 15007}, {"value", true}},
                                  {{"ok", true}}};
  EXPECT_EQ(Run(dialog, actions), IDOK);
  bool refused = false;
  for (const auto& box : qv::MessageBoxes()) refused = refused || box.text == "Enter a number.";
  EXPECT_TRUE(refused);
  EXPECT_EQ(dialog.Field(15002), 3090.5);
  EXPECT_EQ(dialog.grating, TRUE);
}

TEST_F(StairDialogs, TheSketchComesThroughEachTypesPreviewCopy) {
  // No preview library in this drive: each copy reports it with its own words, at every paint.
  for (const char* number : kNumbers) {
    qv::ClearMessageBoxes();
    auto dialog = CreateStairDialog(number);
    Run(*dialog, nlohmann::json::array({{{"cancel", true}}}));
    ASSERT_FALSE(qv::MessageBoxes().empty()) << number;
    EXPECT_EQ(qv::MessageBoxes().front().text,
              std::string(number) == "100" ? "SKIZZAR Failure" : "Hier ist was fehlgeschlagen");
  }
}

TEST_F(StairDialogs, HelpButtonAndF1OpenTheTypesTopic) {
  CWendelSpindelDLG dialog;
  Run(dialog, nlohmann::json::parse(R"([{"click": 15010}, {"f1": true}, {"cancel": true}])"));
  const auto& help = qv::HelpRequests();
  ASSERT_EQ(help.size(), 3u) << "F1 also asks the framework's default help";
  const std::string topic = "::/WordDocuments/spindelundwendeltreppe.htm";
  EXPECT_EQ(help[0].file.substr(help[0].file.size() - topic.size()), topic);
  EXPECT_EQ(help[1].file, help[0].file);
}

}  // namespace
