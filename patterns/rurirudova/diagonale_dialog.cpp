// CDiagonaleDlg1: the diagonal pitch, shown and evaluated with the sheet dialog's decimals.
#include "patterns/rurirudova/diagonale_dialog.h"

#include <cstdio>
#include <string>

#include "foundation/leave_focused_field.h"
#include "hostapi/host_functions.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CDiagonaleDlg1, CDialog)

namespace {

// The one edit of this dialog. The data exchange, the initial text and the kill-focus handler all
// address it by this id.
constexpr int kDiagonaleEdit = 15000;
// The most characters of the edit the host evaluates.
constexpr int kDiagonaleChars = 255;

qv::DialogTemplate DiagonaleTemplate() {
  using qv::ControlKind;
  return qv::DialogTemplate{CDiagonaleDlg1::kTemplateId, "Eingabe", {0, 0, 150, 62}, {
      {IDC_STATIC, ControlKind::Static, "Diagonale", 0, {7, 9, 50, 8}},
      {kDiagonaleEdit, ControlKind::Edit, "", WS_TABSTOP, {60, 7, 80, 12}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {7, 40, 60, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {80, 40, 60, 14}},
  }};
}

// The first call only measures the text and the second writes it. The size passed includes the
// terminating zero. Example: decimals 2 and value 3.14159 give "3.14", length 4.
std::string Formatted(int decimals, double value) {
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
  return text;
}

}  // namespace

CDiagonaleDlg1::CDiagonaleDlg1(double diagonal, int decimals, CWnd* parent)
    : CDialog(DiagonaleTemplate(), parent), m_Diagonale(diagonal), m_Nachkomma(decimals) {
  MapKillFocus(kDiagonaleEdit, &CDiagonaleDlg1::OnKillDiagonale);
}

void CDiagonaleDlg1::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kDiagonaleEdit, m_Diagonale); }

BOOL CDiagonaleDlg1::OnInitDialog() {
  CDialog::OnInitDialog();
  // This is set after the base initialisation, so the edit shows m_Nachkomma decimals; for
  // example, 2 decimals and 14.1421 give "14.14".
  SetDlgItemText(kDiagonaleEdit, Formatted(m_Nachkomma, m_Diagonale));
  return TRUE;
}

void CDiagonaleDlg1::OnKillDiagonale() {
  char text[kDiagonaleChars + 1] = {};
  GetDlgItemText(kDiagonaleEdit, text, sizeof text);
  // A text the host cannot evaluate keeps the diagonal as it was.
  double value = m_Diagonale;
  // An evaluated value keeps full precision only until it is reformatted below.
  HostEvaluateNumber(text, &value);
  SetDlgItemText(kDiagonaleEdit, Formatted(m_Nachkomma, value));
  // Reads the reformatted text back, so m_Diagonale holds the rounded value the user sees (14.14
  // rather than 14.1421).
  UpdateData(TRUE);
}

void CDiagonaleDlg1::OnOK() {
  qv::LeaveFocusedField(*this);
  CDialog::OnOK();
}
