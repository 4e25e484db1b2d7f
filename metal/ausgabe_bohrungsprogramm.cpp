// The drilling dialog.
#include "metal/ausgabe_bohrungsprogramm.h"

#include <cstring>

#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CAusgabeBohrungsprogramm, CDialog)

namespace {

// The host's file choice fills a buffer of this size.
constexpr std::size_t kFileBufferBytes = 260;

qv::DialogTemplate AusgabeTemplate() {
  using C = CAusgabeBohrungsprogramm;
  using qv::ControlKind;
  qv::DialogTemplate t;
  t.id = C::kTemplateId;
  t.caption = "Bohrungen als Programm ausgeben";
  t.rect = {0, 0, 326, 127};
  // Tab order follows this list, so the controller combo comes last, after "...", even though it
  // sits between the machine and the diameter. Both combos sort their two preset entries.
  t.controls = {
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {269, 7, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {269, 24, 50, 14}},
      {IDC_STATIC, ControlKind::Static, "Maschine", 0, {7, 9, 50, 8}},
      {IDC_STATIC, ControlKind::Static, "Durchmesser", 0, {7, 47, 50, 8}},
      {IDC_STATIC, ControlKind::Static, "Bemerkungen", 0, {7, 66, 50, 8}},
      {C::kMachineCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {62, 7, 100, 60},
       {"mach.1", "mach.2"}},
      {C::kDiameterField, ControlKind::Edit, "", WS_TABSTOP, {62, 45, 190, 14}},
      {C::kRemarkField, ControlKind::Edit, "", WS_TABSTOP, {62, 64, 190, 14}},
      {IDC_STATIC, ControlKind::Static, "Datei", 0, {7, 87, 50, 8}},
      {C::kFileField, ControlKind::Edit, "", WS_TABSTOP, {62, 85, 170, 14}},
      {C::kChooseFileButton, ControlKind::PushButton, "...", WS_TABSTOP, {236, 85, 16, 14}},
      {IDC_STATIC, ControlKind::Static, "Steuerung", 0, {7, 28, 50, 8}},
      {C::kControllerCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | CBS_SORT | WS_TABSTOP, {62, 26, 100, 60},
       {"RBV SV", "RBV X6"}},
  };
  return t;
}

}  // namespace

// "..." runs OnChooseFile. OK and Cancel need no mapping.
CAusgabeBohrungsprogramm::CAusgabeBohrungsprogramm(CWnd* parent) : CDialog(AusgabeTemplate(), parent) {
  MapClick(kChooseFileButton, &CAusgabeBohrungsprogramm::OnChooseFile);
}

void CAusgabeBohrungsprogramm::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Only the machine combo is bound as a control. The controller is exchanged as its text alone.
  DDX_Control(pDX, kMachineCombo, m_machineCombo);
  DDX_Text(pDX, kDiameterField, m_diameterText);
  DDX_CBString(pDX, kMachineCombo, m_machine);
  DDX_Text(pDX, kRemarkField, m_remark);
  DDX_Text(pDX, kFileField, m_filePath);
  DDX_CBString(pDX, kControllerCombo, m_controller);
}

// The path offered is the value of the last exchange, not a text typed into the field since.
void CAusgabeBohrungsprogramm::OnChooseFile() {
  // An empty path is replaced by the preset pattern, and that pattern is what the host's choice
  // starts from.
  if (m_filePath.empty()) m_filePath = kRecipeFilePreset;
  // The buffer is zeroed and at most 259 characters are copied, so it always ends in a terminator.
  // A longer path is cut short.
  char buffer[kFileBufferBytes] = {};
  std::strncpy(buffer, m_filePath.c_str(), sizeof buffer - 1);
  // Only a non-zero answer converts the buffer in place from OEM to ANSI. With a zero answer, the
  // buffer is taken as it stands.
  if (HostSelectFile(kRecipeFileTitle, buffer) != 0) OemToCharA(buffer, buffer);  // the host answers in OEM
  m_filePath = buffer;
  // The field is written directly, so it shows the choice at once, and the next exchange reads it
  // back from there.
  SetDlgItemText(kFileField, m_filePath);
}
