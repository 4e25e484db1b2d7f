// The assembly-name dialog of the structure tree.
#include "bom/baugruppenname_dialog.h"

#include <algorithm>
#include <string_view>

#include "bom/dialog_texts.h"
#include "foundation/config_dateien.h"
#include "foundation/kept_text.h"
#include "hostapi/host_limits.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CBaugruppenname, CDialog)

namespace {

// OnHelpInfo opens this topic inside the help file that CConfigDateien reads.
constexpr const char* kBaugruppennameHelpTopic = "::/WordDocuments/strukturansicht.htm";

// The control ids are the class constants, so OnInitDialog and DoDataExchange address the same
// controls this template creates.
qv::DialogTemplate BaugruppennameTemplate() {
  using qv::ControlKind;
  return qv::DialogTemplate{CBaugruppenname::kTemplateId, "Baugruppenname", {0, 0, 200, 58}, {
      {CBaugruppenname::kNameLabel, ControlKind::Static, "Name", 0, {7, 7, 44, 8}},
      {CBaugruppenname::kNameEdit, ControlKind::Edit, "", WS_TABSTOP, {51, 7, 142, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {89, 36, 50, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {143, 36, 50, 14}},
  }};
}

}  // namespace

CBaugruppenname::CBaugruppenname(CWnd* parent) : CDialog(BaugruppennameTemplate(), parent) {}

BOOL CBaugruppenname::OnInitDialog() {
  SetWindowText(qv::bom::DialogCaption("115", "17", ""));
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "OK");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");
  // The label's text comes from key "18" of section [115]; "Hilfe" is only its default.
  qv::bom::LanguageToDlgItem(*this, kNameLabel, "115", "18", "Hilfe");
  return CDialog::OnInitDialog();
}

void CBaugruppenname::DoDataExchange(CDataExchange* pDX) {
  // The edit's text lands in `name` before the check, so the check sees what the user typed.
  DDX_Text(pDX, kNameEdit, name);
  if (!pDX->m_bSaveAndValidate) return;
  // The group takes the name the host keeps: a longer one would be cut there while the tree shows it whole. The
  // leading blanks OK takes off do not count.
  const std::string_view taken = std::string_view(name).substr(std::min(name.size(), name.find_first_not_of(' ')));
  qv::DDV_KeptWhole(pDX, taken, "Name", kHostTextChars);
}

void CBaugruppenname::OnOK() {
  CDialog::OnOK();
  // The blanks are cut only after the base OnOK has run its exchange, which checked the text
  // without them. For an all-blank name npos erases to the end and leaves the name empty.
  name.erase(0, name.find_first_not_of(' '));
}

// The help path is read anew on each request, before the topic is shown and the base handling
// runs.
BOOL CBaugruppenname::OnHelpInfo(HELPINFO* helpInfo) {
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kBaugruppennameHelpTopic);
  return CDialog::OnHelpInfo(helpInfo);
}
