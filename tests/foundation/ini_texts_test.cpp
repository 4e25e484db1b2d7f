// Texts from settings or language files: into dialog items and titles, the host's prompt and mouse-button texts
// (under the ANSI character set), and message boxes with line breaks.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/dialog/window_functions.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/foundation/ui_test_dialog.h"

namespace {

// Relative path of the language file that the fixture's constructor writes with WriteWorkFile;
// every test in this file reads its sections through it.
constexpr const char* kTexts = ".\\Texte.ini";

// The fixture gives each test a fresh language file and the host's call log (CallList, host())
// from UiFixture, so each test checks only the texts and calls it caused itself.
class IniTexts : public qv::test::UiFixture {
 protected:
  // The file has a [Dlg] section for dialog texts and a [Host] section for host texts. "Lang"
  // holds 300 characters so that every reader's cut at kIniTextChars shows, and "Leer" is present
  // with an empty value so it can be told apart from a key that is missing.
  IniTexts() {
    // Language files are written in ANSI; "\n" stands for a line break in message texts.
    WriteWorkFile("Texte.ini",
                  "[Dlg]\r\nTitel=Abmessungen\r\nLaenge=Länge\r\nLang=" + std::string(300, 'L') +
                      "\r\n[Host]\r\nPrompt=Punkt für Öffnung\r\nLinks=Übernehmen\r\nRechts=Zurück\r\n"
                      "Meldung=Erste Zeile\\nZweite Zeile\\n\\nEnde\r\nLeer=\r\n");
  }
};

// Both setters return 0 when they read the key. A missing key or a missing file leaves the default
// in the window instead of an empty text.
TEST_F(IniTexts, DialogItemAndTitleTakeTheTextOrTheDefault) {
  qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
    CString text;
    EXPECT_EQ(IniToDlgItemText(dialog.m_hWnd, qv::test::ItemsDialog::kEdit, "Vorgabe", "Dlg", "Laenge", kTexts), 0);
    dialog.GetDlgItemText(qv::test::ItemsDialog::kEdit, text);
    EXPECT_EQ(text, "Länge");

    IniToDlgItemText(dialog.m_hWnd, qv::test::ItemsDialog::kEdit, "Vorgabe", "Dlg", "Fehlt", kTexts);
    dialog.GetDlgItemText(qv::test::ItemsDialog::kEdit, text);
    EXPECT_EQ(text, "Vorgabe");

    IniToDlgItemText(dialog.m_hWnd, qv::test::ItemsDialog::kEdit, "Vorgabe", "Dlg", "Lang", kTexts);
    dialog.GetDlgItemText(qv::test::ItemsDialog::kEdit, text);
    // The 300-character value arrives as its first kIniTextChars characters, so kIniTextChars is
    // below 300.
    EXPECT_EQ(text, std::string(kIniTextChars, 'L')) << "a long value is cut";

    EXPECT_EQ(IniToWindowText(dialog.m_hWnd, "Vorgabe", "Dlg", "Titel", kTexts), 0);
    dialog.GetWindowText(text);
    EXPECT_EQ(text, "Abmessungen");
    IniToWindowText(dialog.m_hWnd, "Ohne Datei", "Dlg", "Titel", ".\\fehlt.ini");
    dialog.GetWindowText(text);
    EXPECT_EQ(text, "Ohne Datei");
  });
}

// Each prompt is wrapped in charset calls: 0 just before the prompt and 255 just after. This
// happens even when the default is shown, so the host is left at 255 after the last call.
TEST_F(IniTexts, HostPromptIsShownUnderTheAnsiCharset) {
  EXPECT_EQ(IniToHostPrompt("Vorgabe", "Host", "Prompt", kTexts), 0);
  IniToHostPrompt("Vorgabe", "Host", "Fehlt", kTexts);
  EXPECT_EQ(CallList(), (std::vector<qv::test::Call>{
                            {kCodeSetTextCharset, "charset=0"},
                            {kCodeShowPrompt, "Punkt für Öffnung"},
                            {kCodeSetTextCharset, "charset=255"},
                            {kCodeSetTextCharset, "charset=0"},
                            {kCodeShowPrompt, "Vorgabe"},
                            {kCodeSetTextCharset, "charset=255"},
                        }));
  EXPECT_EQ(host().TextCharset(), 255);
}

// Both buttons go to the host in a single mouse-texts call. The left text comes from the file, and
// the right one keeps its buffer's text because its key is missing.
TEST_F(IniTexts, ButtonTextsFillTheCallersBuffers) {
  char left[kButtonTextBytes] = "Links";
  char right[kButtonTextBytes] = "Rechts";
  EXPECT_EQ(IniToHostButtonTexts(left, right, "Host", "Links", "Fehlt", kTexts), 0);
  EXPECT_STREQ(left, "Übernehmen");
  EXPECT_STREQ(right, "Rechts") << "a missing key keeps the buffer's default";
  EXPECT_EQ(CallList(), (std::vector<qv::test::Call>{
                            {kCodeSetTextCharset, "charset=0"},
                            {kCodeSetMouseTexts, "left=Übernehmen right=Rechts mode=0"},
                            {kCodeSetTextCharset, "charset=255"},
                        }));

  // A value longer than the buffers is cut, never written past them.
  char guarded[kButtonTextBytes + 8];
  // The guard bytes beyond kButtonTextBytes start out as '#', so a write past the button buffer
  // would change one of them.
  std::memset(guarded, '#', sizeof guarded);
  std::strcpy(guarded, "x");
  char other[kButtonTextBytes] = "y";
  IniToHostButtonTexts(guarded, other, "Dlg", "Lang", "Lang", kTexts);
  // The text is cut to kIniTextChars and ends in its NUL, while every byte from kButtonTextBytes
  // on stays '#'. This means kIniTextChars is less than kButtonTextBytes.
  EXPECT_EQ(std::strlen(guarded), static_cast<std::size_t>(kIniTextChars));
  for (std::size_t i = kButtonTextBytes; i < sizeof guarded; ++i) EXPECT_EQ(guarded[i], '#') << i;
}

// With read-only texts, the value read from the file only reaches the host call. Here "Rechts"
// sends "Zurück" as the left text, and the missing file sends the built-in texts, while both
// arrays keep their contents.
TEST_F(IniTexts, ButtonTextsFromBuiltInTextsLeaveThemAsTheyAre) {
  static const char kLeft[] = "Element wählen";
  static const char kRight[] = "zurück";
  EXPECT_EQ(IniToHostButtonTexts(kLeft, kRight, "Host", "Rechts", "Fehlt", kTexts), 0);
  IniToHostButtonTexts(kLeft, kRight, "Dlg", "Lang", "Lang", ".\\fehlt.ini");
  EXPECT_STREQ(kLeft, "Element wählen");
  EXPECT_STREQ(kRight, "zurück");
  EXPECT_EQ(CallList(), (std::vector<qv::test::Call>{
                            {kCodeSetTextCharset, "charset=0"},
                            {kCodeSetMouseTexts, "left=Zurück right=zurück mode=0"},
                            {kCodeSetTextCharset, "charset=255"},
                            {kCodeSetTextCharset, "charset=0"},
                            {kCodeSetMouseTexts, "left=Element wählen right=zurück mode=0"},
                            {kCodeSetTextCharset, "charset=255"},
                        }));
}

TEST_F(IniTexts, MessageTurnsBackslashNIntoLineBreaks) {
  // Both boxes return IDOK and are recorded by MessageBoxes in the order they were shown.
  EXPECT_EQ(ShowIniMessage("Vorgabe", "Host", "Meldung", kTexts), IDOK);
  EXPECT_EQ(ShowIniMessage("Ohne\\nText", "Host", "Fehlt", kTexts), IDOK);
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Erste Zeile\nZweite Zeile\n\nEnde");
  EXPECT_EQ(qv::MessageBoxes()[0].type & MB_TYPEMASK, MB_OK);
  EXPECT_EQ(qv::MessageBoxes()[1].text, "Ohne\nText") << "the default is converted too";
}

// Only a backslash followed by a lowercase n becomes a break, even inside a path. An uppercase N
// and a trailing backslash stay as they are, and an empty text stays empty.
TEST(LanguageLineBreaks, BackslashNIsALineBreak) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"Anhang:\\n\\nEnde\\", "Anhang:\n\nEnde\\"},  // a backslash at the end stays
      {"C:\\neu\\a.txt", "C:\neu\\a.txt"},           // any backslash before "n"
      {"\\N bleibt", "\\N bleibt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::LanguageLineBreaks(c.stored), c.shown) << c.stored;
}

// A text for the host crosses into its OEM code page once: the file's text is converted, a built-in text (OEM
// already) is not; a key that is there but empty is the empty text, not the built-in one.
TEST_F(IniTexts, HostTextsAreReadInTheHostsCodePage) {
  // bufferBytes counts the terminating NUL, so with 3 bytes the "Links" value comes back as two
  // characters, "Üb", converted to OEM.
  struct Case {
    const char* key;
    int bufferBytes;
    std::string expected;
  } cases[] = {
      {"Prompt", 255, qv::AnsiToOem("Punkt für Öffnung")},
      {"Fehlt", 255, "zur\x81" "ck"},
      {"Leer", 255, ""},
      {"Links", 3, qv::AnsiToOem("Üb")},
      {"Meldung", 255, "Erste Zeile\nZweite Zeile\n\nEnde"},
  };
  for (const Case& c : cases) {
    // The same OEM default goes into every case. Only the "Fehlt" case returns it, and it comes
    // back unchanged.
    EXPECT_EQ(qv::ReadHostLanguageText(kTexts, "Host", c.key, "zur\x81" "ck", c.bufferBytes), c.expected) << c.key;
  }
  // A dialog's text keeps its line breaks too.
  qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
    CString text;
    // The default is empty, so the expected text can only come from the file.
    IniToDlgItemText(dialog.m_hWnd, qv::test::ItemsDialog::kEdit, "", "Host", "Meldung", kTexts);
    dialog.GetDlgItemText(qv::test::ItemsDialog::kEdit, text);
    EXPECT_EQ(text, "Erste Zeile\nZweite Zeile\n\nEnde");
  });
}

TEST_F(IniTexts, MessageAnswerComesFromTheUser) {
  // The script answers the next message box with cancel.
  Script(R"({"steps": [{"message": "cancel"}]})");
  // Escape on a box with only OK answers OK.
  EXPECT_EQ(ShowIniMessage("Hinweis", "Host", "Fehlt", kTexts), IDOK);
}

// The mouse texts are cleared before the prompt, and a flag of 0, 2 or -1 sends nothing at all.
TEST_F(IniTexts, ClearHostPromptsBlanksWhatItsFlagsName) {
  struct Case {
    int8_t mouse, prompt;
    std::vector<qv::test::Call> calls;
  } cases[] = {
      {0, 0, {}},
      {1, 0, {{kCodeSetMouseTexts, "left=  right=  mode=0"}}},
      {0, 1, {{kCodeShowPrompt, " "}}},
      {1, 1, {{kCodeSetMouseTexts, "left=  right=  mode=0"}, {kCodeShowPrompt, " "}}},
      {2, -1, {}},  // only a flag of exactly 1 counts
  };
  for (const Case& c : cases) {
    // The call log is emptied so that each case's list holds only its own calls.
    host().ClearCalls();
    ClearHostPrompts(c.mouse, c.prompt);
    EXPECT_EQ(CallList(), c.calls) << int{c.mouse} << "," << int{c.prompt};
  }
}

}  // namespace
