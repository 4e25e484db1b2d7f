// CRahmen_Typ2 and CRahmen_Typ3: the arched grid dialogs and their rise correction.
#include "metal/arched_grid_dialogs.h"

#include "foundation/input_functions.h"
#include "foundation/kept_text.h"
#include "metal/grid_geometry.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CArchedGridDialog, CGridDialog)
IMPLEMENT_DYNAMIC(CRahmen_Typ2, CArchedGridDialog)
IMPLEMENT_DYNAMIC(CRahmen_Typ3, CArchedGridDialog)

using namespace grid_ids;

namespace {

using K = qv::ControlKind;

// These are the control ids and the help topic of each grid that are handed to the shared grid
// dialog, one set per dialog.
constexpr GridDialogIds kIds2{CRahmen_Typ2::kBarProfile, CRahmen_Typ2::kMittellinie, CRahmen_Typ2::kZierstab,
                              CRahmen_Typ2::kHilfe,      CRahmen_Typ2::kOptionen,    CRahmen_Typ2::kAuswahl,
                              CRahmen_Typ2::kAb,         "::/WordDocuments/gittermitstichbogen.htm"};
constexpr GridDialogIds kIds3{CRahmen_Typ3::kBarProfile, CRahmen_Typ3::kMittellinie, CRahmen_Typ3::kZierstab,
                              CRahmen_Typ3::kHilfe,      CRahmen_Typ3::kOptionen,    CRahmen_Typ3::kAuswahl,
                              CRahmen_Typ3::kAb,         "::/WordDocuments/gittermitschweifbogen.htm"};

// The buttons are appended after the arch fields. Since a dialog's tab order follows the order of
// its controls, OK and Cancel come last.
qv::ControlTemplate OkButton() { return {IDOK, K::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {300, 228, 50, 14}}; }
qv::ControlTemplate CancelButton() { return {IDCANCEL, K::PushButton, "Abbrechen", WS_TABSTOP, {360, 228, 50, 14}}; }

// The rise (and the swept arch's fields) go into "Grundabmessungen" below the height.
void AddArchFields(std::vector<qv::ControlTemplate>* controls, bool swept) {
  std::vector<qv::ControlTemplate> fields = {
      {IDC_STATIC, K::Static, "Stichhöhe", 0, {141, 52, 40, 8}},
      {kStichhoehe, K::Edit, "", WS_TABSTOP, {185, 50, 45, 12}},
      {IDC_STATIC, K::Static, "mm", 0, {233, 52, 15, 8}},
  };
  // The swept arch adds two more rows (Lg and Lb), 12 to 14 units apart, below the rise row.
  if (swept) {
    fields.insert(fields.end(), {
        {IDC_STATIC, K::Static, "Grades Maß Lg", 0, {141, 66, 40, 8}},
        {kLg, K::Edit, "", WS_TABSTOP, {185, 64, 45, 12}},
        {IDC_STATIC, K::Static, "mm", 0, {233, 66, 15, 8}},
        {IDC_STATIC, K::Static, "Bogenbreite Lb", 0, {141, 78, 40, 8}},
        {kLb, K::Edit, "", WS_TABSTOP, {185, 76, 45, 12}},
        {IDC_STATIC, K::Static, "%", 0, {233, 78, 15, 8}},
    });
  }
  // After the height field, so that Tab runs from the height into the rise.
  auto after = controls->begin();
  while (after != controls->end() && after->id != kHoehe) ++after;
  // The search finds the height's edit field, and +2 steps past it and the control that follows
  // it, its unit. If there is no height field, the arch fields go at the end.
  if (after != controls->end()) after += 2;  // the height and its unit
  controls->insert(after, fields.begin(), fields.end());
}

qv::DialogTemplate Template2() {
  std::vector<qv::ControlTemplate> controls = qv::GridDialogControls(kIds2);
  AddArchFields(&controls, false);
  controls.push_back(OkButton());
  controls.push_back(CancelButton());
  // The segmental dialog is 420 by 246 units. The swept dialog is wider and taller (452 by 249),
  // which leaves room for the two extra rows.
  return qv::DialogTemplate(CRahmen_Typ2::kTemplateId, "Gitter mit Stichbogen", {0, 0, 420, 246},
                            std::move(controls));
}

qv::DialogTemplate Template3() {
  std::vector<qv::ControlTemplate> controls = qv::GridDialogControls(kIds3);
  AddArchFields(&controls, true);
  controls.push_back(OkButton());
  controls.push_back(CancelButton());
  return qv::DialogTemplate(CRahmen_Typ3::kTemplateId, "Gitter mit geschweiften Bogen", {0, 0, 452, 249},
                            std::move(controls));
}

}  // namespace

CArchedGridDialog::CArchedGridDialog(const qv::DialogTemplate& dialogTemplate, const GridDialogIds& ids,
                                     CWnd* parent)
    : CGridDialog(dialogTemplate, ids, parent) {
  // Each change of the rise field triggers LimitRise.
  MapChange(kStichhoehe, &CArchedGridDialog::LimitRise);
  // Leaving the rise reformats it, which runs the correction again.
  MapEvent(kStichhoehe, qv::ControlEvent::KillFocus, [this] { ReformatDlgItemNumber(m_hWnd, kStichhoehe, 6); });
}

void CArchedGridDialog::LimitRise() {
  double rise = 0.0;
  double length = 0.0;
  // Without a number in either field there is nothing to hold the rise to.
  if (!EvaluateField(kStichhoehe, &rise) || !EvaluateField(kLaenge, &length)) return;
  // LimitedRise yields a value only when the typed rise needs correcting. When it yields nothing,
  // the field is left exactly as typed.
  const std::optional<double> limited = qv::LimitedRise(rise, length);
  // The write runs this correction again, which then finds the rise within its limits.
  if (limited) SetDlgItemText(kStichhoehe, qv::FormatF(*limited));
}

// The segmental dialog adds nothing to the shared arched behaviour beyond its own template and
// ids.
CRahmen_Typ2::CRahmen_Typ2(CWnd* parent) : CArchedGridDialog(Template2(), kIds2, parent) {}

void CRahmen_Typ2::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  ExchangeLeadingFields(pDX);
  DDX_Text(pDX, kStichhoehe, values.stichhoehe);
  DDX_CBString(pDX, kBarProfile, values.stabProfil);
  // After the profile name is exchanged, DDV_KeptWhole checks it against kParameterTextChars under
  // the label "Stabprofil".
  qv::DDV_KeptWhole(pDX, values.stabProfil, "Stabprofil", kParameterTextChars);
  DDX_Control(pDX, kBarProfile, barCombo_);
  DDX_Text(pDX, kUeberstandOben, values.ueberstandOben);
  DDX_Text(pDX, kUeberstandUnten, values.ueberstandUnten);
  DDX_Check(pDX, kMittellinie, values.mittellinie);
  DDX_Control(pDX, kPictureButton, pictureButton_);
  DDX_Control(pDX, kPictureHolder, pictureHolder_);
  DDX_Check(pDX, kZierstab, values.zierstab);
}

CRahmen_Typ3::CRahmen_Typ3(CWnd* parent) : CArchedGridDialog(Template3(), kIds3, parent) {
  // Lg and Lb are reformatted on leaving, like the rise. They have no change correction, so any
  // value typed there stays.
  for (int id : {kLg, kLb}) {
    MapEvent(id, qv::ControlEvent::KillFocus, [this, id] { ReformatDlgItemNumber(m_hWnd, id, 6); });
  }
}

void CRahmen_Typ3::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  ExchangeLeadingFields(pDX);
  DDX_Text(pDX, kStichhoehe, values.stichhoehe);
  // The swept arch also exchanges its straight part Lg and arch share Lb, right after the rise.
  DDX_Text(pDX, kLg, values.lg);
  DDX_Text(pDX, kLb, values.lb);
  DDX_Control(pDX, kBarProfile, barCombo_);
  DDX_CBString(pDX, kBarProfile, values.stabProfil);
  qv::DDV_KeptWhole(pDX, values.stabProfil, "Stabprofil", kParameterTextChars);
  DDX_Text(pDX, kUeberstandOben, values.ueberstandOben);
  DDX_Text(pDX, kUeberstandUnten, values.ueberstandUnten);
  DDX_Check(pDX, kMittellinie, values.mittellinie);
  DDX_Control(pDX, kPictureHolder, pictureHolder_);
  DDX_Control(pDX, kPictureButton, pictureButton_);
  DDX_Check(pDX, kZierstab, values.zierstab);
}

// The result is the negation of CheckPositive's. The segmental dialog has no such check: there the
// rise is only held by LimitRise while it is typed.
bool CRahmen_Typ3::CheckMore() { return !CheckPositive(kStichhoehe, "Stichhöhe"); }
