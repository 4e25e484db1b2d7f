// Kelvrin's assembly-name dialog.
#include "mech/baugruppenname_form.h"

#include "bom/dialog_texts.h"
#include "platform/dialog/cedit.h"
#include "platform/dialog/data_exchange.h"

namespace kelvrin {

IMPLEMENT_DYNAMIC(CBaugruppenname, CDialog)

namespace {

// Built in code rather than from a resource: label and edit on one row, and OK (the default
// button) and Abbrechen below, all in dialog units.
qv::DialogTemplate BaugruppennameFormTemplate() {
  using qv::ControlKind;
  return qv::DialogTemplate{CBaugruppenname::kTemplateId, "Baugruppen / Bauteilname", {0, 0, 204, 58}, {
      {CBaugruppenname::kNameLabel, ControlKind::Static, "Name", 0, {7, 9, 40, 8}},
      {CBaugruppenname::kNameEdit, ControlKind::Edit, "", WS_TABSTOP, {51, 7, 146, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {93, 36, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {147, 36, 50, 14}},
  }};
}

}  // namespace

CBaugruppenname::CBaugruppenname(CWnd* parent) : CDialog(BaugruppennameFormTemplate(), parent) {}

BOOL CBaugruppenname::OnInitDialog() {
  // Typing is limited to kMaxNameChars, so the name never exceeds 255 characters.
  static_cast<CEdit*>(GetDlgItem(kNameEdit))->LimitText(kMaxNameChars);
  SetWindowText(qv::bom::DialogCaption("115", "17", ""));
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "OK");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");
  // The label's fallback text is "Hilfe", not the template's "Name"; the language file's section
  // 115 key 18 normally supplies it.
  qv::bom::LanguageToDlgItem(*this, kNameLabel, "115", "18", "Hilfe");
  return CDialog::OnInitDialog();
}

void CBaugruppenname::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kNameEdit, name);
}

void CBaugruppenname::OnOK() {
  CDialog::OnOK();
  // The base OnOK reads the edit into name first, so the leading blanks are cut from what was
  // typed.
  name.erase(0, name.find_first_not_of(' '));
}

}  // namespace kelvrin
