// Language texts as a person reads them, through the built libraries in the stand-in host: a text of the shipped
// language file (code page 1252) reaches the host's message boxes and prompts in the host's code page and a Windows
// message box as written, its "\n" is a line break, one text reads alike as a dialog caption and as a prompt, the
// dialogs of the shipped set-up show words on every label, and the built-in captions stand where there is no
// language file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/dialog/dialog_shown.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/dialog_words.h"
#include "tests/support/e2e_host.h"

namespace language_texts_test {
namespace {

constexpr const char* kKelvrinProfile = "C:\\QUORVIS\\Kelvrin.ini";
constexpr const char* kStrings = "C:\\QUORVIS\\kelvrin\\lxstringsd.txt";
constexpr const char* kAssemblies = "PrtLoad C:\\QUORVIS\\prt\\baugruppen.prt";

// The dialogs shown while it lives, as they opened.
class ShownDialogs {
 public:
  ShownDialogs() {
    qv::SetDialogShownRecorder([this](const qv::ShownDialog& dialog) { dialogs_.push_back(dialog); });
  }
  ~ShownDialogs() { qv::SetDialogShownRecorder({}); }
  ShownDialogs(const ShownDialogs&) = delete;
  ShownDialogs& operator=(const ShownDialogs&) = delete;

  const std::vector<qv::ShownDialog>& All() const { return dialogs_; }
  // The caption of the first showing of the template; "(not shown)" when it did not open.
  std::string CaptionOf(int templateId) const {
    for (const qv::ShownDialog& dialog : dialogs_) {
      if (dialog.templateId == templateId) return dialog.caption;
    }
    return "(not shown)";
  }

 private:
  std::vector<qv::ShownDialog> dialogs_;
};

class LanguageTexts : public qv::test::E2eHostTest {
 protected:
  LanguageTexts() {
    qv::ClearMessageBoxes();
    qv::Events().Clear();
  }
  int32_t Run(const std::string& library, const std::string& command) {
    return host().Execute("CallDll C:\\QUORVIS\\" + library + " " + command);
  }
  // What a person read, in UTF-8.
  static std::string Transcript() { return qv::Events().ToUtf8Text(); }
  // A text of the test (code page 1252, as the sources are compiled) as the transcript shows it.
  static std::string Utf8(const char* ansi) { return qv::AnsiToUtf8(ansi); }
};

// Texts of the shipped language file that go to the host's message box, umlauts and a line break in them.
TEST_F(LanguageTexts, ShippedMessagesReachTheHostInItsCodePage) {
  // The section line ends its path at the twentieth point with a message.
  std::string steps = R"({"steps": [{"dialog": 198, "actions": [{"ok": true}]}, {"point": [0, 0]})";
  for (int i = 1; i < 20; ++i) steps += R"(, {"point": [)" + std::to_string(100 * i) + ", 0]}";
  steps += R"(, {"message": "ok"}, {"point": [2000, 500]}, {"point": null},
      {"dialog": 198, "actions": [{"cancel": true}]}]})";
  Script(steps.c_str());
  Run("Kelvrin.dll", "104");
  EXPECT_NE(Transcript().find(Utf8("message box: [Hinweis] Ein Schnittverlauf hat höchstens 20 Punkte. -> ok")),
            std::string::npos)
      << Transcript();

  // The surface symbol's lists cannot be read: the message's "\n" breaks its line (the transcript indents the
  // second line by two blanks).
  qv::Events().Clear();
  qv::UserScript::Instance().Reset();
  WritePrivateProfileStringA("Standards", "RA", ".\\kelvrin\\fehlt.txt", kKelvrinProfile);
  Run("Kelvrin.dll", "100");
  EXPECT_NE(Transcript().find(Utf8("message box: [Fehler] Eine Liste der Oberflächenwerte kann nicht gelesen "
                                   "werden.\n  Bitte die Einträge RA, RZ und Fertigungsverfahren unter [Standards] "
                                   "prüfen. -> OK")),
            std::string::npos)
      << Transcript();
}

// The closing note of the attribute-line conversion is a Windows message box, whose texts are ANSI as the language
// file's: a user's text reads there letter by letter as written (the en dash, the umlauts and the "ß" of code page
// 1252), not as the host's code page would give it.
TEST_F(LanguageTexts, ATextForAWindowsMessageBoxReadsAsWritten) {
  WritePrivateProfileStringA("121", "1", "Umwandlung beendet – Größen geprüft!", kStrings);
  host().Execute(kAssemblies);
  Run("Kelvrin.dll", "121");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u) << Transcript();
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Umwandlung beendet \x96 Gr\xF6\xDF" "en gepr\xFC" "ft!");
  EXPECT_NE(Transcript().find(Utf8("message box: [Error] Umwandlung beendet – Größen geprüft! -> OK")),
            std::string::npos)
      << Transcript();
}

// [117] "1" is the caption of the position-symbol dialog and the prompt of the placement, in both libraries that
// place balloons.
TEST_F(LanguageTexts, OneTextReadsAlikeAsCaptionAndAsPrompt) {
  WritePrivateProfileStringA("117", "1", "Positionsnummer für Größe", kStrings);
  struct Case {
    const char* library;
    int dialog;
    const char* caption;
  } cases[] = {
      {"Kelvrin.dll", 240, "Kelvrin- Positionsnummer für Größe"},
      {"Pormeda.dll", 15003, "- Positionsnummer für Größe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    qv::Events().Clear();
    qv::UserScript::Instance().Reset();
    ShownDialogs shown;
    Run(c.library, c.library == std::string("Kelvrin.dll") ? "117" : "101");
    EXPECT_EQ(qv::AnsiToUtf8(shown.CaptionOf(c.dialog)), Utf8(c.caption));
    EXPECT_NE(Transcript().find(Utf8("prompt: Positionsnummer für Größe\n")), std::string::npos) << Transcript();
  }
}

// Each dialog as the shipped settings and language file show it, the dialogs behind its buttons too: no caption or
// label is a key number or empty.
TEST_F(LanguageTexts, ShippedDialogsShowWordsOnEveryLabel) {
  struct Case {
    const char* library;
    const char* command;
    const char* script;  // null: the default user
    std::vector<int> dialogs;
    qv::test::Labels labels = qv::test::Labels::Named;
  } cases[] = {
      {"Kelvrin.dll", "113", nullptr, {213}},
      {"Kelvrin.dll", "114", R"({"steps": [{"dialog": 228, "actions": [{"click": 1021}]}]})", {228, 229}},
      {"Kelvrin.dll", "115", nullptr, {135}},
      {"Kelvrin.dll", "116", R"({"steps": [{"dialog": 207, "actions": [{"click": 1023}]}]})", {207, 245}},
      {"Kelvrin.dll", "117", R"({"steps": [{"dialog": 240, "actions": [{"click": 1021}]}]})", {240, 243},
       qv::test::Labels::All},
      {"Kelvrin.dll", "118", nullptr, {238}},
      {"Kelvrin.dll", "122", nullptr, {250}, qv::test::Labels::All},
      {"Pormeda.dll", "101", R"({"steps": [{"dialog": 15003, "actions": [{"click": 1021}]}]})", {15003, 15007},
       qv::test::Labels::All},
      {"Pormeda.dll", "102", R"({"steps": [{"dialog": 15008, "actions": [{"click": 1020}]}]})", {15008, 15015}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.library) + " " + c.command);
    host().Execute(kAssemblies);
    if (c.script != nullptr) {
      Script(c.script);
    } else {
      qv::UserScript::Instance().Reset();
    }
    ShownDialogs shown;
    Run(c.library, c.command);
    for (int id : c.dialogs) {
      bool opened = false;
      for (const qv::ShownDialog& dialog : shown.All()) {
        if (dialog.templateId != id) continue;
        opened = true;
        for (const std::string& label : qv::test::UnwordedLabels(dialog, c.labels)) {
          ADD_FAILURE() << "dialog " << id << " " << qv::AnsiToUtf8(label);
        }
      }
      EXPECT_TRUE(opened) << "dialog " << id;
    }
  }
}

// Without a language file the captions are the built-in ones: the edge symbol's title, and nothing behind the
// prefix for the structure view.
TEST_F(LanguageTexts, BuiltInCaptionsWithoutALanguageFile) {
  WritePrivateProfileStringA("Standards", "Strings", ".\\kelvrin\\fehlt.txt", kKelvrinProfile);
  host().Execute(kAssemblies);
  ShownDialogs shown;
  Run("Kelvrin.dll", "101");
  Run("Kelvrin.dll", "115");
  EXPECT_EQ(qv::AnsiToUtf8(shown.CaptionOf(141)), Utf8("Kelvrin- Werkstückkanten"));
  EXPECT_EQ(shown.CaptionOf(135), "Kelvrin- ");
}

}  // namespace
}  // namespace language_texts_test
