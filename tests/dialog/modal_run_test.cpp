// The modal run and its user: the default user accepts each dialog once, a script's step answers the dialog it
// names, a dialog left open is cancelled, message boxes and nested dialogs take their answers from the running
// dialog's actions first, members outlive the windows, and faults of a script fail loudly.
#include "dialog_fixture.h"

#include <stdexcept>

#include "platform/exception.h"

namespace modal_run_test {
namespace {

// Template 4029: edit 4000 holds the distance that GapDialog exchanges.
const qv::DialogTemplate kGap{
    4029,
    "Abstand",
    {0, 0, 119, 76},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
        {4000, qv::ControlKind::Edit},
        {IDC_STATIC, qv::ControlKind::Static, "Abstand"},
    }};

// Template id 4000 shares its number with edit 4000. Scripts name dialogs and controls in separate
// places, so "dialog": 4000 and "set": 4000 do not clash.
const qv::DialogTemplate kGrid{
    4000,
    "Gitter grade",
    {0, 0, 417, 266},
    {
        {4000, qv::ControlKind::Edit},
        {4033, qv::ControlKind::PushButton, "AB"},
        {4034, qv::ControlKind::PushButton, "Frage"},
        {4035, qv::ControlKind::PushButton, "Ende"},
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
    }};

// The constant-gap dialog: one distance.
class GapDialog : public CDialog {
 public:
  // DDX_Text loads distance into edit 4000 at opening and reads it back only when OK succeeds.
  GapDialog() : CDialog(kGap) {}
  double distance = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 4000, distance); }
};

// A grid dialog whose "AB" opens the gap dialog, "Frage" asks a question and "Ende" ends with a code of its own.
class GridDialog : public CDialog {
 public:
  // The three buttons are mapped to member handlers. length and gap start at 1000 and 104.5, the
  // values the nested-dialog script expects to see.
  GridDialog() : CDialog(kGrid) {
    MapClick(4033, &GridDialog::OnAb);
    MapClick(4034, &GridDialog::OnQuestion);
    MapClick(4035, &GridDialog::OnEnd);
  }

  double length = 1000;
  double gap = 104.5;
  std::vector<int> answers;
  std::vector<INT_PTR> nestedResults;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 4000, length); }

 private:
  // Opens the gap dialog filled with gap and records its result. Only on IDOK does it take the new
  // distance and write ten times that value into edit 4000. For example, gap 50 writes "500", and
  // length takes that value only when the outer dialog's OK runs its exchange.
  void OnAb() {
    GapDialog nested;
    nested.distance = gap;
    const INT_PTR result = nested.DoModal();
    nestedResults.push_back(result);
    if (result != IDOK) return;
    gap = nested.distance;
    SetDlgItemText(4000, qv::FormatDialogDouble(gap * 10));
  }
  // The YES/NO answer (IDYES or IDNO) is stored in the order the boxes appear.
  void OnQuestion() { answers.push_back(AfxMessageBox("Weiter?", MB_YESNO)); }
  void OnEnd() { EndDialog(42); }
};

using ModalRun = DialogFixture;

TEST_F(ModalRun, TheDefaultUserAcceptsEachDialogOnceThenCancels) {
  GapDialog first;
  first.distance = 12.5;
  // The default user's OK exchanges the distance out to the edit and back, so 12.5 survives.
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.distance, 12.5);
  GapDialog again;
  EXPECT_EQ(again.DoModal(), IDCANCEL) << "the same template shown a second time";
  GridDialog other;
  EXPECT_EQ(other.DoModal(), IDOK) << "another template is new to the user";

  // The first two events belong to the first GapDialog.
  const std::vector<qv::Event>& events = qv::Events().All();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].kind, "dialog opened");
  EXPECT_EQ(events[0].text, "Abstand");
  EXPECT_EQ(events[1].kind, "dialog closed");
  EXPECT_EQ(events[1].text.substr(0, 13), "Abstand -> OK");
  // After "Abstand -> OK" the closing event lists each control's value on its own line, here edit
  // 4000 holding "12.5".
  EXPECT_NE(events[1].text.find("\n4000: \"12.5\""), std::string::npos)
      << events[1].text << "\nthe values the controls held on OK follow, one line each";
}

// A dialog that sets its own caption as it opens ("<[VERSION] Caption>- <text>") is named by it in the transcript,
// and a step answers it by that caption, by the template's caption or by its id.
TEST_F(ModalRun, ADialogIsNamedByTheCaptionItShows) {
  class Captioned : public GapDialog {
    // The caption is set after the base OnInitDialog, so the dialog shows a caption different from
    // the template's "Abstand".
    BOOL OnInitDialog() override {
      GapDialog::OnInitDialog();
      SetWindowText("Kelvrin - Abstand \xFC");  // 1252, as the libraries' texts
      return TRUE;
    }
  };
  // The step names the dialog in turn by the caption it shows (as a JSON escape), by the template
  // caption and by the id. Each of these must answer it.
  for (const char* name : {R"("Kelvrin - Abstand \u00fc")", R"("Abstand")", "4029"}) {
    SCOPED_TRACE(name);
    // Clearing the events each round makes front() and back() belong to this showing.
    qv::Events().Clear();
    Script(std::string(R"([{"dialog": )") + name + R"(, "actions": [{"set": 4000, "text": "7"}, {"ok": true}]}])");
    Captioned dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.distance, 7.0);
    const std::vector<qv::Event>& events = qv::Events().All();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front().kind, "dialog opened");
    EXPECT_EQ(events.front().text, "Kelvrin - Abstand \xFC");
    EXPECT_EQ(events.back().kind, "dialog closed");
    // rfind with position 0 succeeds only at the start, so this checks the closing text's prefix.
    EXPECT_EQ(events.back().text.rfind("Kelvrin - Abstand \xFC -> OK", 0), 0u) << events.back().text;
  }
  // "Kelvrin" is only the start of the shown caption, so the step matches nothing and the dialog
  // is cancelled.
  Script(R"([{"dialog": "Kelvrin"}])");
  Captioned unnamed;
  EXPECT_EQ(unnamed.DoModal(), IDCANCEL) << "a part of the caption names no dialog";
  // The transcript gives the id and the shown caption, converted to UTF-8 by ToUtf8Text.
  EXPECT_NE(qv::Events().ToUtf8Text().find("no step for dialog 4029 \"Kelvrin - Abstand \xC3\xBC\": cancelled"),
            std::string::npos)
      << qv::Events().ToUtf8Text();
}

// Libraries number their dialog templates each on its own: the same id in two libraries is two dialogs.
TEST_F(ModalRun, DialogsOfTwoLibrariesWithOneIdAreTwoDialogs) {
  CWinApp pormeda{"Pormeda"};
  CWinApp dadodaridi{"Dadodaridi"};
  pormeda.appName = "QuorORNIVO";  // the application name changes, the library stays
  auto show = [](CWinApp& library) {
    // While the scope lives, dialogs belong to that library, so the default user's memory of shown
    // templates is kept per library.
    AfxModuleScope scope(&library);
    GapDialog dialog;
    return dialog.DoModal();
  };
  EXPECT_EQ(show(pormeda), IDOK);
  EXPECT_EQ(show(pormeda), IDCANCEL) << "the second showing in the same library";
  EXPECT_EQ(show(dadodaridi), IDOK) << "the first showing in the other library";

  // A step that names a library answers only that library's dialog; one without answers either.
  Script(R"([{"dialog": 4029, "library": "dadodaridi", "actions": [{"ok": true}]},
             {"dialog": 4029, "library": "Dadodaridi", "actions": [{"ok": true}]},
             {"dialog": 4029, "actions": [{"ok": true}]}])");
  // The head step names Dadodaridi (compared without case), so Pormeda's dialog matches nothing
  // and is cancelled without taking a step. The two named steps then go to Dadodaridi, and the
  // unnamed last step answers Pormeda.
  EXPECT_EQ(show(pormeda), IDCANCEL);
  EXPECT_EQ(show(dadodaridi), IDOK) << "library names compare without case";
  EXPECT_EQ(show(dadodaridi), IDOK);
  EXPECT_EQ(show(pormeda), IDOK);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

TEST_F(ModalRun, TheDefaultUserCancelsADialogThatRefusesOk) {
  TestDialog dialog(kGap);
  double distance = 0;
  dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 4000, distance); };
  // "10+5" is not a number, so the DDX_Text on OK fails and the dialog stays open.
  dialog.onInit = [](TestDialog& d) { d.SetDlgItemText(4000, "10+5"); };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The failed exchange shows this message, and the default user then cancels the dialog it could
  // not accept.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Enter a number."});
  EXPECT_EQ(qv::MessageBoxes()[0].answer, IDOK);
}

TEST_F(ModalRun, AScriptWithoutAnAnswerCancels) {
  GapDialog dialog;
  dialog.distance = 3;
  Script("[]");
  // An empty script gives no step, and the default user does not step in while a script is set.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "no step left";

  Script(R"([{"dialog": 4029, "actions": [{"set": 4000, "text": "7"}]}])");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the actions ended with the dialog open";
  // The cancelled dialog never ran its saving exchange, so 3 stays.
  EXPECT_EQ(dialog.distance, 3) << "a cancelled dialog exchanges nothing";

  Script(R"([{"dialog": 4000, "actions": [{"ok": true}]}, {"dialog": 4029, "actions": [{"ok": true}]}])");
  // The head step names dialog 4000, not 4029, so this dialog is cancelled and both steps stay
  // queued.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the next step answers another dialog";
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 2u) << "and stays for it";
}

TEST_F(ModalRun, AStepNamesItsDialogByTemplateIdOrCaption) {
  GridDialog grid;
  // "Gitter grade" in UTF-8, as a script file holds it.
  Script(R"([{"dialog": "Gitter grade", "actions": [{"set": 4000, "text": "2000"}, {"ok": true}]}])");
  EXPECT_EQ(grid.DoModal(), IDOK);
  EXPECT_EQ(grid.length, 2000);

  qv::DialogTemplate umlaut = kGap;
  umlaut.caption = "Höhe";
  TestDialog dialog(umlaut);
  Script(R"([{"dialog": "H\u00f6he", "actions": [{"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ModalRun, TheObjectKeepsItsMembersBetweenShowings) {
  GapDialog dialog;
  dialog.distance = 5;
  // One step per showing. The second expects "7.25" because the member kept the value and the
  // opening exchange loaded it into the edit again.
  Script(R"([{"dialog": 4029, "actions": [{"expect": 4000, "text": "5"}, {"set": 4000, "text": "7.25"}, {"ok": true}]},
             {"dialog": 4029, "actions": [{"expect": 4000, "text": "7.25"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(qv::Events().All()[2].kind, "user");
  // Each scripted action is logged with kind "user" and its compact JSON text.
  EXPECT_EQ(qv::Events().All()[2].text, R"({"set":4000,"text":"7.25"})") << "each scripted action is shown";
  EXPECT_EQ(dialog.m_hWnd, nullptr) << "the windows are gone between showings";
  EXPECT_EQ(dialog.distance, 7.25);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.distance, 7.25);
}

TEST_F(ModalRun, EnterPressesTheFocusedPushButtonElseTheDefault) {
  GridDialog dialog;
  // Tab from "Frage" puts the focus on "Ende": Enter presses it, not OK.
  Script(R"([{"dialog": 4000, "actions": [{"leave": 4034}, {"enter": true}]}])");
  EXPECT_EQ(dialog.DoModal(), 42);
  GridDialog other;
  Script(R"([{"dialog": 4000, "actions": [{"enter": true}]}])");
  EXPECT_EQ(other.DoModal(), IDOK) << "the focus on no push button: the default button";
}

TEST_F(ModalRun, EndDialogsValueIsReturned) {
  GridDialog dialog;
  Script(R"([{"dialog": 4000, "actions": [{"click": 4035}]}])");
  EXPECT_EQ(dialog.DoModal(), 42);
  // A dialog ended with its own code closes as "caption -> code", without the control values that
  // an OK lists.
  EXPECT_EQ(qv::Events().All().back().text, "Gitter grade -> 42");
}

TEST_F(ModalRun, ANestedDialogTakesTheNextActionOfItsParentOrTheNextStep) {
  GridDialog dialog;
  // Click 1 is answered by the parent's next action, the nested 4029 step: gap becomes 100 and the
  // edit shows "1000". Click 2 finds a click as the parent's next action and takes the global step
  // instead: gap 50, edit "500". Click 3 finds no step and is cancelled. The outer OK then reads
  // length 500.
  Script(R"([{"dialog": 4000, "actions": [
               {"click": 4033},
               {"dialog": 4029, "actions": [{"expect": 4000, "text": "104.5"}, {"set": 4000, "text": "100"}, {"ok": true}]},
               {"expect": 4000, "text": "1000"},
               {"click": 4033},
               {"click": 4033},
               {"ok": true}]},
             {"dialog": 4029, "actions": [{"set": 4000, "text": "50"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.nestedResults, (std::vector<INT_PTR>{IDOK, IDOK, IDCANCEL}))
      << "the second opening took the next global step, the third found none";
  EXPECT_EQ(dialog.gap, 50);
  EXPECT_EQ(dialog.length, 500);

  // Without a script the default user accepts the nested dialog the first time it shows, and only then.
  qv::UserScript::Instance().Reset();
  TestDialog outer(kGrid);
  std::vector<INT_PTR> results;
  outer.MapEvent(4033, qv::ControlEvent::Click, [&] {
    GapDialog nested;
    results.push_back(nested.DoModal());
  });
  outer.onInit = [](TestDialog& d) {
    // The two synthetic clicks open the same nested template twice: the first time it is accepted,
    // the second time cancelled.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(4033, BN_CLICKED), 0);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(4033, BN_CLICKED), 0);
  };
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(results, (std::vector<INT_PTR>{IDOK, IDCANCEL}));
}

TEST_F(ModalRun, AMessageBoxTakesItsAnswerFromTheDialogsActionsFirst) {
  GridDialog dialog;
  // Click 1 takes the parent's next action, "no". Click 2 finds a click as the next action and
  // takes the global "yes". Click 3 takes message 6, which is IDYES.
  Script(R"([{"dialog": 4000, "actions": [
               {"click": 4034}, {"message": "no"},
               {"click": 4034},
               {"click": 4034}, {"message": 6},
               {"ok": true}]},
             {"message": "yes"}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.answers, (std::vector<int>{IDNO, IDYES, IDYES}))
      << "the second box found no answer in the actions and took the global step";
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Testapp");
}

TEST_F(ModalRun, FaultsOfAScriptFailLoudly) {
  // Each script breaks the rules in a different way: an expectation that fails, an action after
  // the dialog has ended, a message with no box, a dialog step with no dialog opening, an unknown
  // action, a click named by text, actions that are not an array, and a "choose" on an edit.
  const char* faults[] = {
      R"([{"dialog": 4000, "actions": [{"expect": 4000, "text": "999"}]}])",
      R"([{"dialog": 4000, "actions": [{"click": 4035}, {"ok": true}]}])",
      R"([{"dialog": 4000, "actions": [{"message": "yes"}]}])",
      R"([{"dialog": 4000, "actions": [{"dialog": 4029}]}])",
      R"([{"dialog": 4000, "actions": [{"jump": 4000}]}])",
      R"([{"dialog": 4000, "actions": [{"click": "OK"}]}])",
      R"([{"dialog": 4000, "actions": {"ok": true}}])",
      R"([{"dialog": 4000, "actions": [{"choose": 4000, "entry": 0}]}])",
  };
  for (const char* steps : faults) {
    GridDialog dialog;
    Script(steps);
    EXPECT_THROW(dialog.DoModal(), std::runtime_error) << steps;
    // Even when DoModal throws, the dialog's window must be gone afterwards.
    EXPECT_FALSE(dialog.IsOpen()) << steps;
  }
}

TEST_F(ModalRun, AFrameworkExceptionLeavingAHandlerIsReportedAndTheDialogStays) {
  auto withHandlers = [](TestDialog& dialog) {
    // A CException thrown as a pointer is reported in a message box: with its text when it has
    // one, otherwise with the standard "No error message is available." The handler's failure
    // leaves the dialog open.
    dialog.AddCommand(4033, BN_CLICKED, [] { throw new CException("Ungültiger Index"); });
    dialog.AddCommand(4034, BN_CLICKED, [] { throw new CException(); });
    // A std::runtime_error is not a CException, so it is not reported and leaves DoModal.
    dialog.AddCommand(4035, BN_CLICKED, [] { throw std::runtime_error("a fault of the stand-ins"); });
  };
  TestDialog dialog(kGrid);
  withHandlers(dialog);
  Script(R"([{"dialog": 4000, "actions": [{"click": 4033}, {"click": 4034}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK) << "the dialog stayed open for the next click";
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Ungültiger Index", "No error message is available."}));
  EXPECT_EQ(qv::MessageBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);

  // Any other exception goes on to the caller.
  TestDialog again(kGrid);
  withHandlers(again);
  Script(R"([{"dialog": 4000, "actions": [{"click": 4035}]}])");
  EXPECT_THROW(again.DoModal(), std::runtime_error);
}

TEST_F(ModalRun, ADialogEndedWhileOpeningTakesNoStep) {
  TestDialog dialog(kGap);
  // EndDialog during opening ends the run with 5 before the script is consulted, so the step stays
  // queued.
  dialog.onInit = [](TestDialog& d) { d.EndDialog(5); };
  Script(R"([{"dialog": 4029, "actions": [{"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), 5);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u);
}

}  // namespace
}  // namespace modal_run_test
