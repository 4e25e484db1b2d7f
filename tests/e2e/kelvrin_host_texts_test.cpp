// Kelvrin.dll loaded by the stand-in host: every prompt, mouse text, message, input caption and label the
// library hands to the host arrives in the host's code page (OEM), so that the host shows the German letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_host_texts_test {
namespace {

constexpr int kCodeInputDialog = 3;
constexpr int kCodeSelectFile = 4;
constexpr int kCodeMessageBox = 7;
constexpr int kCodeSetMouseTexts = 8;
constexpr int kCodeShowPrompt = 11;
constexpr int kCodeInputText = 24;

// The stand-in host records each text as it shows it: read as OEM, written in ANSI. A text the library left in
// ANSI shows other characters there ("ü" as "³", "ä" as "õ", "ö" as "÷", "ß" as "?").
bool ShowsOnlyGermanLetters(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x80) continue;
    if (std::string("\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xB0\xD8").find(static_cast<char>(c)) == std::string::npos) {
      return false;
    }
  }
  return true;
}

class KelvrinHostTexts : public qv::test::E2eHostTest {
 protected:
  KelvrinHostTexts() { qv::ClearMessageBoxes(); }
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }

  // The texts of the calls that show a text, each as "<code>: <arguments>".
  std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const qv::HostCall& call : host().Calls()) {
      switch (call.code) {
        case kCodeInputDialog:
        case kCodeSelectFile:
        case kCodeMessageBox:
        case kCodeSetMouseTexts:
        case kCodeShowPrompt:
        case kCodeInputText: texts.push_back(std::to_string(call.code) + ": " + call.args); break;
        default: break;
      }
    }
    return texts;
  }
};

// Each command as a first-time user meets it, with the texts whose letters only OEM shows right.
TEST_F(KelvrinHostTexts, EveryTextHandedToTheHostIsInOem) {
  struct Case {
    const char* command;
    const char* script;    // null: the default user
    const char* shown;     // a text the host must show as written, or null
  } cases[] = {
      {"100", nullptr, nullptr},
      {"101", nullptr, nullptr},
      {"102", nullptr, nullptr},
      {"103", nullptr, "11: Form-und Lagebema\xDFung"},
      {"104", nullptr, nullptr},
      {"105", nullptr, nullptr},
      {"106", nullptr, nullptr},
      {"107", nullptr, nullptr},
      {"113", nullptr, nullptr},
      {"114", nullptr, nullptr},
      {"115", nullptr, nullptr},
      {"116", nullptr, nullptr},
      {"117", nullptr, nullptr},
      {"118", nullptr, nullptr},
      {"119", nullptr, nullptr},
      {"122", nullptr, nullptr},
      {"123", nullptr, nullptr},
      {"124", nullptr, nullptr},
      {"125", nullptr, nullptr},
      {"126", nullptr, nullptr},
      {"127", nullptr, nullptr},
      {"128", R"({"steps": [{"dialog": "Freistich DIN509", "actions": [{"click": 1}]}, {"point": [0, 0]},
                            {"point": [0, 30]}, {"dialog": "Beanspruchung", "actions": [{"click": 1}]},
                            {"dialog": "Freistich Form E", "actions": [{"cancel": true}]}]})",
       "8: left=Einf\xFCgepunkt right=zur\xFC" "ck"},
      {"129", nullptr, nullptr},
      {"130", nullptr, "11: Gruppe \xFC" "bernehmen"},
      {"131", nullptr, nullptr},
      {"132", nullptr, nullptr},
      {"133", nullptr, nullptr},
      {"134", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    host().ClearCalls();
    qv::ClearMessageBoxes();
    if (c.script != nullptr) {
      Script(c.script);
    } else {
      qv::UserScript::Instance().Reset();
    }
    Run(c.command);
    const std::vector<std::string> texts = ShownTexts();
    for (const std::string& text : texts) EXPECT_TRUE(ShowsOnlyGermanLetters(text)) << text;
    if (c.shown == nullptr) continue;
    bool found = false;
    for (const std::string& text : texts) found = found || text.find(c.shown) != std::string::npos;
    EXPECT_TRUE(found) << c.shown;
  }
}

// The messages of a missing list file and of a shaft calculation whose work file cannot be written (a folder
// stands in its place).
TEST_F(KelvrinHostTexts, MessagesOfFilesThatCannotBeOpenedAreInOem) {
  std::filesystem::create_directories(work() / "kelvrin" / "dbinf.tmp");
  EXPECT_EQ(Run("119"), 0);
  EXPECT_TRUE(host().Called(kCodeMessageBox, "caption=Fehler! text=Konnte Datei nicht \xF6" "ffnen"));
  host().ClearCalls();

  WritePrivateProfileStringA("Standards", "Kanten", ".\\kelvrin\\fehlt.txt", "C:\\QUORVIS\\Kelvrin.ini");
  Script(R"({"steps": [{"dialog": 141, "actions": [{"cancel": true}]}, {"message": "ok"}]})");
  Run("101");
  EXPECT_TRUE(host().Called(kCodeMessageBox, "caption=Fehler! text=Konnte Datei nicht \xF6" "ffnen"));
}

}  // namespace
}  // namespace kelvrin_host_texts_test
