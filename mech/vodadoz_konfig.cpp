// The catalogue configuration dialog and command 126.
#include "mech/vodadoz_konfig.h"

#include <memory>
#include <string>

#include "foundation/config_dateien.h"
#include "foundation/settings_save.h"
#include "mech/help_topics.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"

namespace {

// The coupling values: the catalogue's 2D or 3D library trees.
constexpr int kKopplung2D = 2;
constexpr int kKopplung3D = 3;

const qv::DialogTemplate kKonfigTemplate{CVodadozKonfig::IDD, "Konfiguration ", {0, 0, 260, 190}, {
    {IDC_STATIC, qv::ControlKind::GroupBox, "GAIN"},
    {IDC_STATIC, qv::ControlKind::Static,
     "Geben Sie an, ob Sie GAIN als Zeichnungsverwaltung oder EDM-System verwenden"},
    {CVodadozKonfig::kGainCheck, qv::ControlKind::CheckBox, "GAIN wird verwendet"},
    {CVodadozKonfig::kLibraryGroup, qv::ControlKind::GroupBox, "Vodadoz-Bibliotheken"},
    {CVodadozKonfig::kLibraryText1, qv::ControlKind::Static,
     "Geben Sie an, ob Sie von 3D-Bibliotheken zweidimensionale "},
    {CVodadozKonfig::kLibraryText2, qv::ControlKind::Static,
     "Ableitungen erstellen wollen, oder ob sofort 2D- Bibliotheken "},
    {CVodadozKonfig::kLibraryText3, qv::ControlKind::Static, "genutzt werden sollen"},
    {CVodadozKonfig::kRadio2D, qv::ControlKind::RadioButton, "2D-Bibliothek verwenden", WS_GROUP},
    {CVodadozKonfig::kRadio3D, qv::ControlKind::RadioButton, "3D-Bibliothek verwenden"},
    {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
    {CVodadozKonfig::kHilfe, qv::ControlKind::PushButton, "Hilfe"},
}};

CWinApp& App() { return *AfxGetApp(); }

// A setting the user chose, in one write of the file; a file that does not take it is said.
void SaveSetting(const char* section, const char* key, const std::string& value) {
  SettingsSave save(App().profileName);
  App().WriteProfileString(section, key, value.c_str());
  save.Commit();
}

}  // namespace

CVodadozKonfig::CVodadozKonfig(CWnd* parent) : CDialog(kKonfigTemplate, parent) {
  MapClick(kRadio2D, &CVodadozKonfig::OnRadio2D);
  MapClick(kRadio3D, &CVodadozKonfig::OnRadio3D);
  MapClick(kHilfe, &CVodadozKonfig::OnHilfe);
}

void CVodadozKonfig::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, kGainCheck, m_Gain);
}

BOOL CVodadozKonfig::OnInitDialog() {
  CDialog::OnInitDialog();
  const int kopplung = App().GetProfileInt("VODADOZ", "Kopplung", kKopplung3D);
  CheckDlgButton(kRadio2D, kopplung == kKopplung2D ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kRadio3D, kopplung == kKopplung3D ? BST_CHECKED : BST_UNCHECKED);

  m_Gain = 0;
  if (App().GetProfileInt("Standards", "GAIN", 0) == 1) {
    m_Gain = 1;
    CheckDlgButton(kGainCheck, BST_CHECKED);
  }

  if (App().GetProfileInt("Standards", "VODADOZ", 0) == 0) {
    for (int id : {kLibraryGroup, kLibraryText1, kLibraryText2, kLibraryText3, kRadio2D, kRadio3D}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
  return TRUE;
}

// The coupling changes at the click, whatever happens to the dialog afterwards.
void CVodadozKonfig::OnRadio2D() { SaveSetting("VODADOZ", "Kopplung", "2"); }
void CVodadozKonfig::OnRadio3D() { SaveSetting("VODADOZ", "Kopplung", "3"); }

void CVodadozKonfig::OnHilfe() {
  CConfigDateien help;
  help.ShowHelp(kelvrin_help::kKonfiguration);
}

BOOL CVodadozKonfig::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  OnHilfe();
  return TRUE;
}

int16_t RunVodadozKonfig() {
  auto dialog = std::make_unique<CVodadozKonfig>(nullptr);
  const INT_PTR result = dialog->DoModal();
  const std::string gain = std::to_string(dialog->m_Gain);
  if (result == IDOK) {
    SaveSetting("Standards", "GAIN", gain);
  } else {
    // After a cancel the flag still holds what the dialog read when it opened: nothing the user chose is lost
    // when the file does not take it.
    App().WriteProfileString("Standards", "GAIN", gain.c_str());
  }
  return 0;
}
