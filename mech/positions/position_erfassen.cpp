// The part's parts-list data dialog of Kelvrin.
#include "mech/positions/position_erfassen.h"

#include <string>

#include "foundation/text_lines.h"
#include "mech/positions/position_texts.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/data_exchange.h"
#include "platform/message_box.h"
#include "platform/profile.h"

// A modal form for one part's data: the caller fills the public fields, DoModal shows them, and
// after OK they hold the user's input with leading blanks removed from the text fields. Change and
// selection notifications add a control id to typed_ only once open_ is set at the end of
// OnInitDialog, so the values the dialog writes as it opens never count as typed. Typed lets the
// caller tell the fields the user touched from those left alone, even when the typed text equals
// the shown one. The unit and product type lists are filled from files whose paths come from the
// module profile.
IMPLEMENT_DYNAMIC(CPositionErfassen, CDialog)

namespace {

// The caption prefix of the module profile is read with this many characters at most.
constexpr int kCaptionBytes = 129;

// The "von" edit and the level combo are disabled, so they only show values. The "..." and extra
// buttons are hidden and disabled. The label statics run from 1037 to 1050, the 14 ids
// OnInitDialog relabels from kFirstLabel on.
qv::DialogTemplate PositionErfassenTemplate() {
  using qv::ControlKind;
  using D = CPositionErfassen;
  qv::DialogTemplate t{D::kTemplateId, "Position", {0, 0, 290, 200}, {}};
  auto add = [&t](qv::ControlTemplate c) { t.controls.push_back(std::move(c)); };
  add({1037, ControlKind::Static, "Position", 0, {7, 9, 50, 8}});
  add({D::kPosition, ControlKind::Edit, "", WS_TABSTOP, {60, 7, 60, 14}});
  add({1038, ControlKind::Static, "Einheit", 0, {145, 9, 50, 8}});
  add({D::kUnit, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {200, 7, 80, 80}});
  add({1039, ControlKind::Static, "Erzeugnistyp", 0, {145, 27, 50, 8}});
  add({D::kProductType, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {200, 25, 80, 80}});
  add({1040, ControlKind::Static, "Menge", 0, {7, 27, 50, 8}});
  add({D::kQuantity, ControlKind::Edit, "", WS_TABSTOP, {60, 25, 30, 14}});
  add({1041, ControlKind::Static, "von", 0, {93, 27, 14, 8}});
  add({D::kOf, ControlKind::Edit, "", WS_DISABLED, {108, 25, 30, 14}});
  add({1042, ControlKind::Static, "Ebene", 0, {7, 45, 50, 8}});
  add({D::kLevel, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_DISABLED, {60, 43, 40, 60}});
  add({1043, ControlKind::Static, "Gewicht [kg]", 0, {145, 45, 50, 8}});
  add({D::kWeight, ControlKind::Edit, "", WS_TABSTOP, {200, 43, 80, 14}});
  add({1044, ControlKind::Static, "Benennung", 0, {7, 63, 50, 8}});
  add({D::kName, ControlKind::Edit, "", WS_TABSTOP, {60, 61, 220, 14}});
  add({1045, ControlKind::Static, "Norm", 0, {7, 81, 50, 8}});
  add({D::kNorm, ControlKind::Edit, "", WS_TABSTOP, {60, 79, 220, 14}});
  add({1046, ControlKind::Static, "Sachnummer ", 0, {7, 99, 50, 8}});
  add({D::kArticleNumber, ControlKind::Edit, "", WS_TABSTOP, {60, 97, 220, 14}});
  add({1047, ControlKind::Static, "Werkstoff", 0, {7, 117, 50, 8}});
  add({D::kMaterial, ControlKind::Edit, "", WS_TABSTOP, {60, 115, 220, 14}});
  add({1048, ControlKind::Static, "Bemerkung", 0, {7, 135, 50, 8}});
  add({D::kRemark, ControlKind::Edit, "", WS_TABSTOP, {60, 133, 220, 14}});
  add({1049, ControlKind::Static, "Quorvis -Zeichnung", 0, {7, 153, 50, 8}});
  add({D::kDrawing, ControlKind::Edit, "", WS_TABSTOP, {60, 151, 200, 14}});
  add({1017, ControlKind::PushButton, "...", qv::kHidden | WS_DISABLED, {262, 151, 18, 14}});
  add({1050, ControlKind::Static, "Stückliste", 0, {7, 171, 50, 8}});
  add({D::kPartsList, ControlKind::Edit, "", WS_TABSTOP, {60, 169, 200, 14}});
  add({1019, ControlKind::PushButton, "...", qv::kHidden | WS_DISABLED, {262, 169, 18, 14}});
  add({D::kLocked, ControlKind::CheckBox, "Gesperrt", WS_TABSTOP, {7, 186, 60, 10}});
  add({D::kHelp, ControlKind::PushButton, "&Hilfe", qv::kHidden | WS_DISABLED, {70, 184, 40, 14}});
  add({1021, ControlKind::PushButton, "Stückliste", qv::kHidden | WS_DISABLED, {112, 184, 40, 14}});
  add({1020, ControlKind::PushButton, "Quorvis - Zeichnung", qv::kHidden | WS_DISABLED, {154, 184, 40, 14}});
  add({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {196, 184, 40, 14}});
  add({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {240, 184, 40, 14}});
  return t;
}

// Fills the combo box with the file's lines, in file order; false when the file cannot be opened.
bool FillList(CWnd& dialog, int id, const std::string& file) {
  const auto lines = qv::ReadTextLines(file.c_str());
  if (!lines) return false;
  auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
  for (const std::string& line : *lines) combo->AddString(line.c_str());
  return true;
}

// The buffer holds the given number of bytes; returning c_str() cuts it at the first NUL, so only
// the profile text remains.
std::string ProfileText(const char* section, const char* key, const char* def, int bytes) {
  std::string buffer(static_cast<std::size_t>(bytes), '\0');
  GetPrivateProfileStringA(section, key, def, buffer.data(), bytes, kelvrin::ModuleProfile().c_str());
  return buffer.c_str();
}

// Removes leading spaces only. A text of nothing but spaces becomes empty, because
// find_first_not_of returns npos and erase(0, npos) clears it all.
void TrimLeadingBlanks(CString& text) { text.erase(0, text.find_first_not_of(' ')); }

}  // namespace

CPositionErfassen::CPositionErfassen(CWnd* parent) : CDialog(PositionErfassenTemplate(), parent) {
  // An edit field tells every change of its text, the dialog's own too; a combo box only the user's typing and
  // choice.
  for (int id : {kPosition, kName, kArticleNumber, kMaterial, kWeight, kRemark, kNorm, kQuantity, kDrawing,
                 kPartsList, kUnit, kProductType, kLevel}) {
    // The id is captured by value, so each lambda marks its own control.
    MapEvent(id, qv::ControlEvent::Change, [this, id] {
      if (open_) typed_.insert(id);
    });
  }
  for (int id : {kUnit, kProductType, kLevel}) {
    MapEvent(id, qv::ControlEvent::SelChange, [this, id] {
      if (open_) typed_.insert(id);
    });
  }
}

// Clearing typed_ and open_ first means an object that is shown again starts with no typed fields,
// and anything filled in during the base initialisation does not count.
BOOL CPositionErfassen::OnInitDialog() {
  typed_.clear();
  open_ = false;
  CDialog::OnInitDialog();
  if (hideLock == 1) GetDlgItem(kLocked)->ShowWindow(SW_HIDE);
  SetWindowText(ProfileText("VERSION", "Caption", "", kCaptionBytes) + "- " +
                kelvrin::PositionText("115", "20", ""));
  SetDlgItemText(IDOK, kelvrin::PositionText("Generell", "1", "OK"));
  SetDlgItemText(IDCANCEL, kelvrin::PositionText("Generell", "2", "Abbrechen"));
  SetDlgItemText(kHelp, kelvrin::PositionText("Generell", "4", "Hilfe"));
  // The labels get keys 21 to 34 of section "115", each key also being its fallback text.
  for (int k = 0; k < kLabels; ++k) {
    const std::string key = std::to_string(21 + k);
    SetDlgItemText(kFirstLabel + k, kelvrin::PositionText("115", key.c_str(), key.c_str()));
  }
  // Short-circuit: when the unit file fails, the product type list stays empty too, and either
  // failure shows the same single message.
  if (!FillList(*this, kUnit, ProfileText("Standards", "Einheiten", ".\\kelvrin\\Einheiten.ini", 256)) ||
      !FillList(*this, kProductType, ProfileText("Standards", "Erzeugnis", ".\\kelvrin\\Erzeugnis.ini", 256))) {
    AfxMessageBox(kelvrin::PositionText("Generell", "5", "Konnte Datei nicht öffnen").c_str(), MB_OK);
  }
  // From here on, any change of a field's text counts as typed.
  open_ = true;
  return TRUE;
}

void CPositionErfassen::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kPosition, position);
  DDX_CBString(pDX, kUnit, unit);
  DDX_CBString(pDX, kProductType, productType);
  DDX_Text(pDX, kQuantity, quantity);
  DDX_CBString(pDX, kLevel, level);
  DDX_Text(pDX, kName, name);
  DDX_Text(pDX, kNorm, norm);
  DDX_Text(pDX, kArticleNumber, articleNumber);
  DDX_Text(pDX, kMaterial, material);
  DDX_Text(pDX, kWeight, weight);
  DDX_Text(pDX, kRemark, remark);
  DDX_Text(pDX, kDrawing, drawing);
  DDX_Text(pDX, kPartsList, partsList);
  DDX_Text(pDX, kOf, of);
  DDX_Check(pDX, kLocked, locked);
}

// Validation failure keeps the form open. After it ends, only the text fields are trimmed;
// quantity, of and locked stay as exchanged.
void CPositionErfassen::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  for (CString* text : {&position, &unit, &productType, &level, &name, &norm, &articleNumber, &material, &weight,
                        &remark, &drawing, &partsList}) {
    TrimLeadingBlanks(*text);
  }
}
