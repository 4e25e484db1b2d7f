// Code 3, the host's input dialog: entry n is control n; a script sets values, clicks a button, presses Enter or
// cancels; caption and labels are read as the host reads prompts.
#include <cstring>

#include "hostapi/host_functions.h"
#include "platform/event_log.h"
#include "platform/user_script.h"
#include "test_support.h"

namespace qv::testing {
namespace {

class InputDialogTest : public HostTest {
 protected:
  static InputField Field(const char* label, uint8_t kind, double* value = nullptr) {
    InputField field{};
    std::strncpy(field.label, label, sizeof field.label - 1);
    field.kind = kind;
    field.value = value;
    return field;
  }
};

TEST_F(InputDialogTest, AnswersByWhatTheUserDid) {
  struct Case {
    const char* what;
    nlohmann::json actions;
    int32_t answer;
    double diameter, depth;
  } cases[] = {
      {"a value set, then Enter", {{{"set", 1}, {"text", "12.5"}}, {{"ok", true}}}, 3, 12.5, 40},
      {"a button closes with its number", {{{"set", 2}, {"text", "7"}}, {{"click", 3}}}, 3, 10, 7},
      {"cancelled: nothing written", {{{"set", 1}, {"text", "99"}}, {{"cancel", true}}}, 0, 10, 40},
  };
  for (const Case& c : cases) {
    double diameter = 10, depth = 40;
    InputField fields[] = {Field("Durchmesser", kInputValue, &diameter), Field("Tiefe", kInputNumber, &depth),
                           Field("OK", kInputOkButton), Field("Tabelle", kInputButton)};
    // The caption in OEM: "Größe" (0x94 ö, 0xE1 ß); the script names it in UTF-8.
    Script({{{"dialog", "Gr\xC3\xB6\xC3\x9F" "e"}, {"actions", c.actions}}});
    EXPECT_EQ(HostInputDialog(4, "Gr\x94\xE1" "e", fields), c.answer) << c.what;
    EXPECT_EQ(diameter, c.diameter) << c.what;
    EXPECT_EQ(depth, c.depth) << c.what;
    EXPECT_EQ(UserScript::Instance().Remaining(), 0u) << c.what;
  }
  EXPECT_TRUE(host->Called(3, "count=4 caption=Gr\xF6\xDF" "e"));
}

TEST_F(InputDialogTest, EnterWithoutAnOkButtonAnswersTheCountPlusOne) {
  double value = 1;
  InputField fields[] = {Field("Wert", kInputValue, &value), Field("Mehr", kInputButton)};
  Script({{{"dialog", "Eingabe"}, {"actions", {{{"set", 1}, {"text", "2"}}, {{"ok", true}}}}},
          {{"dialog", "Eingabe"}, {"actions", {{{"click", 2}}}}}});
  EXPECT_EQ(HostInputDialog(2, "Eingabe", fields), 3);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(HostInputDialog(2, "Eingabe", fields), 2) << "entry 2 is control 2, not Cancel";
  EXPECT_EQ(HostInputDialog(2, "Eingabe", fields), 0) << "Escape, whose command has entry 2's number, cancels";
  UserScript::Instance().Reset();
  EXPECT_EQ(HostInputDialog(2, "Eingabe", fields), 3) << "the default user accepts";
  EXPECT_EQ(HostInputDialog(0, "Eingabe", fields), 0) << "no entries, no dialog";
}

}  // namespace
}  // namespace qv::testing
