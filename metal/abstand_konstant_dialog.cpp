// The constant-gap dialog.
#include "metal/abstand_konstant_dialog.h"

#include "platform/dialog/data_exchange.h"

// Run-time class information for the dialog, with CDialog as its base.
IMPLEMENT_DYNAMIC(CAbstandKonstantDlg, CDialog)

namespace {

// The template is built on each construction, with the field id taken from the class; positions
// are in dialog units.
qv::DialogTemplate AbstandTemplate() {
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = CAbstandKonstantDlg::kTemplateId;
  t.caption = "Abstand";
  t.rect = {0, 0, 119, 76};
  t.controls = {
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {7, 55, 50, 14}, {}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {62, 55, 50, 14}, {}},
      {CAbstandKonstantDlg::kAbstandField, ControlKind::Edit, "", WS_TABSTOP, {48, 20, 64, 14}, {}},
      {IDC_STATIC, ControlKind::Static, "Abstand", 0, {7, 23, 38, 8}, {}},
  };
  return t;
}

}  // namespace

CAbstandKonstantDlg::CAbstandKonstantDlg(CWnd* parent) : CDialog(AbstandTemplate(), parent) {}

// The single edit field is exchanged with m_abstand in both directions.
void CAbstandKonstantDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kAbstandField, m_abstand);
}
