// Plain dialog procedures: a module's registered template run modally, the procedure told of the opening and of
// every button, the value given to EndDialog returned; an unknown resource gives -1.
#include "dialog_fixture.h"

#include "platform/dialog/bitmaps.h"
#include "platform/dialog/dialog_procedure.h"

namespace {

// Template 7001: WS_GROUP on 1001 opens the radio group that 1002 closes, so
// CheckRadioButton(1001, 1002, …) in the procedure covers both buttons; 1003 is a push button that
// only reports its click.
const qv::DialogTemplate kChoice{
    7001,
    "Wahl",
    {0, 0, 100, 60},
    {
        {1001, qv::ControlKind::RadioButton, "Eins", WS_GROUP},
        {1002, qv::ControlKind::RadioButton, "Zwei"},
        {1003, qv::ControlKind::PushButton, "Mehr"},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

// Two modules with a template of one id each.
HINSTANCE ModuleA() { return reinterpret_cast<HINSTANCE>(0x1000); }
HINSTANCE ModuleB() { return reinterpret_cast<HINSTANCE>(0x2000); }

// Shared by ChoiceProcedure and the tests. SetUp clears it, so each test starts with an empty log
// and the third test can require that no message reached the procedure.
std::vector<std::string> g_seen;

// Records WM_INITDIALOG with the lParam that was given to DialogBoxParamA, and then every
// WM_COMMAND with its id, its notification code and whether lParam is that button's own window. OK
// ends the run with 2 if radio 1002 is checked, otherwise with 1. Cancel ends it with 0.
INT_PTR ChoiceProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    g_seen.push_back("init " + std::to_string(lParam));
    CheckRadioButton(dialog, 1001, 1002, 1001);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  g_seen.push_back("command " + std::to_string(id) + " code " + std::to_string(HIWORD(wParam)) +
                   (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == id ? " from its button" : ""));
  if (id == IDOK) EndDialog(dialog, IsDlgButtonChecked(dialog, 1002) == BST_CHECKED ? 2 : 1);
  if (id == IDCANCEL) EndDialog(dialog, 0);
  // Every command returns TRUE, but only OK and Cancel end the run. Clicks on 1003 or on a radio
  // button leave the dialog open for the next action.
  return TRUE;
}

// Ends nothing, as a procedure that forgets Cancel.
INT_PTR IgnoringProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

class DialogProcedure : public DialogFixture {
 protected:
  // The template is registered for ModuleA alone, so ModuleB has no resource 7001.
  void SetUp() override {
    DialogFixture::SetUp();
    g_seen.clear();
    qv::RegisterDialogTemplate(ModuleA(), kChoice);
  }
};

TEST_F(DialogProcedure, TheProcedureHearsOpeningAndButtonsAndEndsTheRun) {
  Script(R"([{"dialog":7001,"actions":[{"click":1003},{"click":1002},{"ok":true}]}])");
  // The 42 comes back as "init 42". The result is 2 because 1002 was clicked, and so checked,
  // before OK.
  EXPECT_EQ(DialogBoxParamA(ModuleA(), MAKEINTRESOURCEA(7001), nullptr, &ChoiceProcedure, 42), 2);
  // Code 0 is BN_CLICKED. Each scripted click arrives with the button's own window in lParam.
  EXPECT_EQ(g_seen, (std::vector<std::string>{"init 42", "command 1003 code 0 from its button",
                                              "command 1002 code 0 from its button",
                                              "command 1 code 0 from its button"}));
}

TEST_F(DialogProcedure, CancelGoesToTheProcedureAndALeftOpenDialogIsCancelled) {
  Script(R"([{"dialog":7001,"actions":[{"cancel":true}]}])");
  EXPECT_EQ(DialogBoxParamA(ModuleA(), MAKEINTRESOURCEA(7001), nullptr, &ChoiceProcedure, 0), 0);
  Script(R"([{"dialog":7001,"actions":[{"cancel":true}]}])");
  // IgnoringProcedure never calls EndDialog, so the cancel action leaves the dialog open and the
  // run ends it with IDCANCEL. ChoiceProcedure above ended the same run itself with 0.
  EXPECT_EQ(DialogBoxParamA(ModuleA(), MAKEINTRESOURCEA(7001), nullptr, &IgnoringProcedure, 0), IDCANCEL);
}

TEST_F(DialogProcedure, OnlyTheRegisteringModuleHasTheResource) {
  // A module without the template, an id nobody registered and a null procedure each give -1
  // before the procedure is called, so g_seen stays empty.
  EXPECT_EQ(DialogBoxParamA(ModuleB(), MAKEINTRESOURCEA(7001), nullptr, &ChoiceProcedure, 0), -1);
  EXPECT_EQ(DialogBoxParamA(ModuleA(), MAKEINTRESOURCEA(7002), nullptr, &ChoiceProcedure, 0), -1);
  EXPECT_EQ(DialogBoxParamA(ModuleA(), MAKEINTRESOURCEA(7001), nullptr, nullptr, 0), -1);
  EXPECT_TRUE(g_seen.empty());
}

}  // namespace
