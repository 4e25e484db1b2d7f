// Change handlers, focus and keys: handlers run at once and nested, also for the dialog's own writes; typing fires
// one change per character; the focus moving fires kill-focus; Enter presses the default button in place.
#include "dialog_fixture.h"

namespace {

// Runs dialogs built from one grid template through scripted actions, and logs handler runs in the
// dialog's log. RecomputingDialog chains change handlers so that one write causes others, which
// shows they run at once and nested. The other tests map handlers case by case on a plain
// TestDialog. The onInit and exchange hooks run during initialisation and data exchange, and
// Script loads the actions that the modal loop plays.
const qv::DialogTemplate kGrid{
    200,
    "Gitter",
    {0, 0, 300, 200},
    {
        {4000, qv::ControlKind::Edit},
        {4011, qv::ControlKind::Edit},
        {4012, qv::ControlKind::Edit},
        {4013, qv::ControlKind::Edit, "", ES_READONLY},
        {4033, qv::ControlKind::PushButton, "AB"},
        {4060, qv::ControlKind::CheckBox, "Zierstab"},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

using ChangeHandlers = DialogFixture;

// A dialog in the manner of the grid dialog: the length's handler writes the chosen count, whose handler writes
// the suggested count and the gap.
class RecomputingDialog : public TestDialog {
 public:
  // For a length of 5, the length handler writes 50 into the count; the count handler then writes
  // 50 as the suggestion and "gap". All of this is logged before "length end".
  RecomputingDialog() : TestDialog(kGrid) {
    MapEvent(4000, qv::ControlEvent::Change, [this] {
      log.push_back("length begin " + TextOf(*this, 4000));
      SetDlgItemText(4012, TextOf(*this, 4000) + "0");
      log.push_back("length end");
    });
    MapEvent(4012, qv::ControlEvent::Change, [this] {
      log.push_back("count " + TextOf(*this, 4012));
      SetDlgItemText(4011, TextOf(*this, 4012));
      SetDlgItemText(4013, "gap");
    });
    MapEvent(4011, qv::ControlEvent::Change, [this] { log.push_back("suggested " + TextOf(*this, 4011)); });
    MapEvent(4013, qv::ControlEvent::Change, [this] { log.push_back("gap"); });
  }
};

TEST_F(ChangeHandlers, AWriteByAHandlerRunsTheOtherFieldsHandlerAtOnceNested) {
  RecomputingDialog dialog;
  // The log is cleared to drop anything logged while opening. The write to the read-only field
  // 4013 still fires its handler.
  dialog.onInit = [](TestDialog& d) {
    d.log.clear();
    d.SetDlgItemText(4000, "5");
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected = {"length begin 5", "count 50", "suggested 50", "gap", "length end"};
  EXPECT_EQ(dialog.log, expected);
}

TEST_F(ChangeHandlers, ExchangeIntoTheControlsRunsTheHandlersInExchangeOrder) {
  RecomputingDialog dialog;
  double length = 7;
  int count = 3;
  // The exchange writes the length first, so its chain puts 70 into the count; the stored count 3
  // then overwrites it and runs the count chain again.
  dialog.exchange = [&](CDataExchange* pDX) {
    DDX_Text(pDX, 4000, length);
    DDX_Text(pDX, 4012, count);
  };
  dialog.onInit = [&](TestDialog& d) { EXPECT_EQ(TextOf(d, 4011), "3") << "the stored count wrote the suggestion"; };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected = {"length begin 7", "count 70", "suggested 70", "gap", "length end",
                                             "count 3",        "suggested 3", "gap"};
  EXPECT_EQ(dialog.log, expected);
}

TEST_F(ChangeHandlers, TypingChangesOncePerCharacterAndSetOnceInAll) {
  TestDialog dialog(kGrid);
  dialog.MapEvent(4012, qv::ControlEvent::Change, [&] { dialog.log.push_back(TextOf(dialog, 4012)); });
  // The initial 7 is set before the log is cleared, so it is not counted.
  dialog.onInit = [](TestDialog& d) {
    d.SetDlgItemText(4012, "7");
    d.log.clear();
  };
  Script(R"([{"dialog": 200, "actions": [
      {"type": 4012, "text": "60"}, {"type": 4012, "text": "1", "append": true},
      {"set": 4012, "text": "12"}, {"expect": 4012, "text": "12"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Typing "60" logs 6 and 60, appending "1" logs 601, and a set logs the whole text once.
  const std::vector<std::string> expected = {"6", "60", "601", "12"};
  EXPECT_EQ(dialog.log, expected);
}

TEST_F(ChangeHandlers, FocusMovingFiresKillFocusOfTheControlThatHadIt) {
  TestDialog dialog(kGrid);
  for (int id : {4000, 4012}) {
    // id is captured by value because the loop variable ends with the loop.
    dialog.MapEvent(id, qv::ControlEvent::KillFocus, [&dialog, id] {
      dialog.log.push_back("leave " + std::to_string(id));
    });
  }
  dialog.MapEvent(4033, qv::ControlEvent::Click, [&] { dialog.log.push_back("AB"); });
  dialog.AddCommand(IDOK, BN_CLICKED, [&] {
    dialog.log.push_back("OK");
    dialog.EndDialog(IDOK);
  });
  // Typing into 4012 leaves 4000, clicking AB leaves 4012, the explicit leave step fires for 4000,
  // and OK leaves 4012.
  Script(R"([{"dialog": 200, "actions": [
      {"type": 4000, "text": "1"}, {"type": 4012, "text": "2"}, {"click": 4033},
      {"type": 4000, "text": "3"}, {"leave": 4000}, {"type": 4012, "text": "4"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected = {"leave 4000", "leave 4012", "AB", "leave 4000", "leave 4012", "OK"};
  EXPECT_EQ(dialog.log, expected) << "the dialog opened with the focus on 4000, the first control";
}

TEST_F(ChangeHandlers, EnterPressesTheDefaultButtonWithoutMovingTheFocus) {
  TestDialog dialog(kGrid);
  double length = 0;
  // DDX_TextLeading takes the number at the start of the text, so "2*500" gives 2.
  dialog.exchange = [&](CDataExchange* pDX) { DDX_TextLeading(pDX, 4000, length); };
  dialog.MapEvent(4000, qv::ControlEvent::KillFocus, [&] {
    dialog.log.push_back("reformat");
    dialog.SetDlgItemText(4000, "1000.000000");
  });
  // Enter presses OK while the cursor stays in 4000, so the reformatting kill-focus never runs.
  Script(R"([{"dialog": 200, "actions": [{"type": 4000, "text": "2*500"}, {"enter": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.log.empty()) << "no kill-focus: the cursor stayed in the field";
  EXPECT_EQ(length, 2) << "the number at the start of the text";

  // Clicking OK instead moves the focus first, so the field is reformatted before the exchange.
  TestDialog clicked(kGrid);
  clicked.exchange = [&](CDataExchange* pDX) { DDX_TextLeading(pDX, 4000, length); };
  // Clicking OK moves the focus first, so the handler writes 1000.000000 before the exchange reads
  // it.
  clicked.MapEvent(4000, qv::ControlEvent::KillFocus, [&] { clicked.SetDlgItemText(4000, "1000.000000"); });
  Script(R"([{"dialog": 200, "actions": [{"type": 4000, "text": "2*500"}, {"ok": true}]}])");
  EXPECT_EQ(clicked.DoModal(), IDOK);
  EXPECT_EQ(length, 1000);
}

TEST_F(ChangeHandlers, EnterFollowsTheTemplatesDefaultButtonAndSetDefId) {
  qv::DialogTemplate withDefault = kGrid;
  // Indexes 6 and 4 are OK and AB in kGrid's control list, so reordering that list changes what
  // these lines alter.
  withDefault.controls[6].style = 0;           // OK is a plain button
  withDefault.controls[4].style = BS_DEFPUSHBUTTON;  // "AB" is the default
  TestDialog dialog(withDefault);
  dialog.MapEvent(4033, qv::ControlEvent::Click, [&] { dialog.log.push_back("AB"); });
  // Enter clicks AB, which closes nothing; Escape then cancels.
  Script(R"([{"dialog": 200, "actions": [{"enter": true}, {"escape": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.log, std::vector<std::string>{"AB"});

  TestDialog moved(kGrid);
  // SetDefID made at run time overrides the template's default, and the code passed to EndDialog
  // is what DoModal returns.
  moved.onInit = [](TestDialog& d) { d.SetDefID(4033); };
  moved.MapEvent(4033, qv::ControlEvent::Click, [&] { moved.EndDialog(7); });
  Script(R"([{"dialog": 200, "actions": [{"enter": true}]}])");
  EXPECT_EQ(moved.DoModal(), 7);
}

TEST_F(ChangeHandlers, CheckBoxClicksTickAndNotify) {
  TestDialog dialog(kGrid);
  dialog.MapEvent(4060, qv::ControlEvent::Click,
                  [&] { dialog.log.push_back(std::to_string(dialog.IsDlgButtonChecked(4060))); });
  // Ticking twice notifies only once, and it logs 1; the click unticks the box and logs 0.
  Script(R"([{"dialog": 200, "actions": [
      {"check": 4060, "value": true}, {"check": 4060, "value": true}, {"click": 4060}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected = {"1", "0"};
  EXPECT_EQ(dialog.log, expected) << "ticking a ticked box does nothing; a click toggles";
}

TEST_F(ChangeHandlers, AHandlerLoopStopsWithAnErrorAndTheDialogCanOpenAgain) {
  TestDialog dialog(kGrid);
  // Each handler writes the other's field, so the writes never end; DoModal throws runtime_error.
  dialog.MapEvent(4000, qv::ControlEvent::Change, [&] { dialog.SetDlgItemText(4012, "a"); });
  dialog.MapEvent(4012, qv::ControlEvent::Change, [&] { dialog.SetDlgItemText(4000, "b"); });
  Script(R"([{"dialog": 200, "actions": [{"set": 4000, "text": "x"}]}])");
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
  // After the throw, the dialog is closed, its handle is cleared and no window holds the focus.
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::GetFocus(), nullptr) << "no dialog is left open";
  // With the script reset there are no steps left, and the second DoModal returns IDOK.
  qv::UserScript::Instance().Reset();
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ChangeHandlers, TypingStopsAtTheFieldsLimitAndABufferTakesWhatFits) {
  TestDialog dialog(kGrid);
  // Four bytes hold three characters and the NUL.
  char buffer[4] = "abc";
  dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 4012, buffer, sizeof buffer); };
  dialog.MapEvent(4012, qv::ControlEvent::Change, [&] { dialog.log.push_back(TextOf(dialog, 4012)); });
  dialog.onInit = [](TestDialog& d) {
    // The field takes five characters, so typing 1234567 stops after 12345 and logs five changes.
    static_cast<CEdit*>(d.GetDlgItem(4012))->LimitText(5);
    d.log.clear();
  };
  Script(R"([{"dialog": 200, "actions": [{"type": 4012, "text": "1234567"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"1", "12", "123", "1234", "12345"}));
  EXPECT_STREQ(buffer, "123") << "the buffer gets what fits with its NUL";
}

// A field of one line holds one line: typed or pasted, an edit field without ES_MULTILINE and a combo box's edit
// field keep what comes before the first line break (CR or LF); a multi-line edit field and the program's own
// writes keep the text whole.
TEST_F(ChangeHandlers, AFieldOfOneLineKeepsWhatComesBeforeTheFirstLineBreak) {
  const qv::DialogTemplate lines{201, "Zeilen", {0, 0, 200, 100}, {
      {4000, qv::ControlKind::Edit},
      {4001, qv::ControlKind::Edit, "", ES_MULTILINE},
      {4002, qv::ControlKind::ComboBox, "", CBS_DROPDOWN},
      {4003, qv::ControlKind::Edit},
      {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
  }};
  struct Case {
    int id;
    const char* typed;
    const char* kept;
  } cases[] = {
      {4000, "Welle\r\nPOS: 99\r\nGesperrt:1", "Welle"}, {4000, "a\rb", "a"},
      {4000, "\nPOS: 99", ""},                            {4002, "Welle\nPOS: 99", "Welle"},
      {4001, "Welle\r\nPOS: 99", "Welle\r\nPOS: 99"},
  };
  for (const Case& c : cases) {
    for (const char* action : {"set", "type"}) {
      TestDialog dialog(lines);
      // The program writes a line break into 4003, and the field must keep it.
      dialog.onInit = [](TestDialog& d) { d.SetDlgItemText(4003, "eins\r\nzwei"); };
      // The checks as the user's own steps: the texts are read while the dialog is open.
      const nlohmann::json actions = nlohmann::json::array({
          {{action, c.id}, {"text", c.typed}},
          {{"expect", c.id}, {"text", c.kept}},
          {{"expect", 4003}, {"text", "eins\r\nzwei"}},
          {{"ok", true}},
      });
      qv::UserScript::Instance().Load({{"steps", nlohmann::json::array({{{"dialog", 201}, {"actions", actions}}})}});
      // A failing scripted expect is reported as an exception, tagged with the action, the id and
      // the typed text.
      EXPECT_NO_THROW(EXPECT_EQ(dialog.DoModal(), IDOK)) << action << " " << c.id << " " << c.typed;
    }
  }
}

TEST_F(ChangeHandlers, ReadOnlyFieldsTakeWritesFromCodeButNoTyping) {
  TestDialog dialog(kGrid);
  dialog.onInit = [](TestDialog& d) { d.SetDlgItemText(4013, "12.5"); };
  // Typing into the read-only 4013 makes the step throw, which ends DoModal.
  Script(R"([{"dialog": 200, "actions": [{"expect": 4013, "text": "12.5"}, {"type": 4013, "text": "1"}]}])");
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
}

}  // namespace
