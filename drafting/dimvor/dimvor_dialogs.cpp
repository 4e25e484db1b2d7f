// The pitch dialog (123) and the tolerance modifier dialog (125) of Dimvor.
#include "drafting/dimvor/dimvor_dialogs.h"

#include <cstring>
#include <string>

#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "platform/dialog/bitmaps.h"
#include "platform/dialog/cstatic.h"
#include "platform/dialog/dialog_procedure.h"
#include "platform/dialog/window_functions.h"

namespace dimvor {
namespace {

using qv::ControlKind;

// The dialog's number is both the template's id and the resource name that Show passes through
// MAKEINTRESOURCEA.
constexpr int kPitchDialog = 123;
constexpr int kPitchCombo = 1014;
constexpr int kPitchLabel = 1032;
// The combo box's text copied on OK, at most this many characters.
constexpr int kPitchChars = 9;

// CBS_DROPDOWN lets the user type a pitch that is not in the list, and CBS_SORT orders the listed
// pitches alphabetically rather than in the order they are written here.
const qv::DialogTemplate kPitchTemplate{
    kPitchDialog, "Gewindesteigung", {0, 0, 148, 60}, {
        {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON, {91, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Abbrechen", 0, {91, 24, 50, 14}},
        {kPitchLabel, ControlKind::Static, "Gewindesteigung=", 0, {7, 9, 80, 8}},
        {kPitchCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT, {7, 22, 60, 80},
         {"x0.2", "x0.25", "x0.35", "x0.5", "x0.75", "x1", "x1.25", "x1.5", "x2", ""}},
    }};

constexpr int kModifierDialog = 125;
constexpr int kFirstModifier = 1001;
constexpr int kLastModifier = 1004;
// The drawings of the four circled letters, each left of its button: bitmaps and picture controls of one id.
constexpr int kFirstPicture = 126;

// WS_GROUP on the first radio button opens the group. The ids 1001 to 1004 run without a gap, so
// CheckRadioButton and the OK loop can treat them as one range.
const qv::DialogTemplate kModifierTemplate{
    kModifierDialog, "Toleranzzusätze", {0, 0, 186, 150}, {
        {kFirstModifier, ControlKind::RadioButton, "Maximum-Material-Bedingung", WS_GROUP, {40, 12, 140, 10}},
        {1002, ControlKind::RadioButton, "nicht -formstabiles Teil", 0, {40, 42, 140, 10}},
        {1003, ControlKind::RadioButton, "Projezierte  Toleranzzone", 0, {40, 72, 140, 10}},
        {kLastModifier, ControlKind::RadioButton, "Hüllbedingung", 0, {40, 102, 140, 10}},
        {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON, {30, 128, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Abbrechen", 0, {106, 128, 50, 14}},
        {kFirstPicture + 0, ControlKind::Picture, "", 0, {8, 5, 24, 24}},
        {kFirstPicture + 1, ControlKind::Picture, "", 0, {8, 35, 24, 24}},
        {kFirstPicture + 2, ControlKind::Picture, "", 0, {8, 65, 24, 24}},
        {kFirstPicture + 3, ControlKind::Picture, "", 0, {8, 95, 24, 24}},
    }};

// The library's dialogs are resources of its module.
void RegisterResources() {
  // Show calls this each time, so both templates are registered under the module captured at load
  // before any dialog is opened.
  const HINSTANCE module = State().moduleInstance;
  qv::RegisterDialogTemplate(module, kPitchTemplate);
  qv::RegisterDialogTemplate(module, kModifierTemplate);
}

INT_PTR PitchProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // The texts come from the language file, with the German defaults as fallback; the pitch
    // dialog reads from the "DV110" section used by the thread pitch command.
    SetWindowTextA(dialog, DialogText("DV110", "4", "Angabe Gewindesteigung").c_str());
    SetDlgItemTextA(dialog, IDOK, DialogText("Generell", "1", "OK").c_str());
    SetDlgItemTextA(dialog, IDCANCEL, DialogText("Generell", "2", "Abbrechen").c_str());
    SetDlgItemTextA(dialog, kPitchLabel, DialogText("DV110", "5", "Gewindesteigung=").c_str());
    // Because CBS_SORT may reorder the list, the entry "x0.2" is found by its text rather than
    // assumed to be at index 0. A wParam of -1 searches the whole list.
    const LRESULT first =
        SendDlgItemMessageA(dialog, kPitchCombo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>("x0.2"));
    SendDlgItemMessageA(dialog, kPitchCombo, CB_SETCURSEL, static_cast<WPARAM>(first), 0);
    return TRUE;
  }
  // Any message other than initialisation or a command returns FALSE, so the default dialog
  // handling applies.
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: {
      // The pitch goes into the shared 81-character text buffer. A size of 10 copies at most 9
      // characters plus the NUL, so a typed "x123456789" arrives as "x12345678".
      char* pitch = State().textBuffer;
      GetDlgItemTextA(dialog, kPitchCombo, pitch, kPitchChars + 1);
      // The 1 becomes ShowPitchDialog's result. Cancel gives 0, and the buffer is then left
      // untouched.
      EndDialog(dialog, 1);
      return TRUE;
    }
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}

INT_PTR ModifierProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // The first modifier is checked at the start, so OK always finds one button checked.
    CheckRadioButton(dialog, kFirstModifier, kLastModifier, kFirstModifier);
    // Picture ids 126 to 129 are also the ids of the bitmaps loaded into them. A control that
    // cannot be wrapped as a CStatic is skipped.
    for (int picture = kFirstPicture; picture < kFirstPicture + 4; ++picture) {
      auto* holder = static_cast<CStatic*>(CWnd::FromHandle(GetDlgItem(dialog, picture)));
      if (holder != nullptr) holder->SetBitmap(LoadBitmapA(State().moduleInstance, MAKEINTRESOURCEA(picture)));
    }
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: {
      int result = 0;
      // The result is the button's position: 1001 gives 1 and 1003 gives 3. If no button is
      // checked, the result is 0, the same as Cancel.
      for (int id = kFirstModifier; id <= kLastModifier; ++id) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) result = id - kFirstModifier + 1;
      }
      EndDialog(dialog, result);
      return TRUE;
    }
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}

// The dialog runs modally, owned by the window that had the focus at load. It returns the value
// passed to EndDialog, or -1 when DialogBoxParamA fails.
int Show(int id, DLGPROC procedure) {
  RegisterResources();
  const LibraryState& state = State();
  return static_cast<int>(DialogBoxParamA(state.moduleInstance, MAKEINTRESOURCEA(id), state.parentWindow,
                                          procedure, 0));
}

}  // namespace

int ShowPitchDialog() { return Show(kPitchDialog, &PitchProcedure); }

int ChooseToleranceModifier() { return Show(kModifierDialog, &ModifierProcedure); }

}  // namespace dimvor
