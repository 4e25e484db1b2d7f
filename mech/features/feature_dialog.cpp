// The common ground of the machine-feature dialogs.
#include "mech/features/feature_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "foundation/config_dateien.h"
#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "foundation/input_functions.h"
#include "mech/kelvrin_strings.h"
#include "mech/vodadoz_linienattribute.h"
#include "platform/app.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// The section of the language file that holds the texts of the four common buttons, under the keys
// "1" to "4" in the order OK, Cancel, Options, Help.
constexpr const char* kButtonSection = "Generell";
// A number field shows the host's value with six decimals ("%f").
constexpr int kNumberDecimals = 6;

}  // namespace

// Gives an empty name when AfxGetApp returns no application object; every ReadInt, ReadString and
// Write call passes this name on as the profile path.
std::string CFeatureDialog::Profile() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

std::string CFeatureDialog::StringsFile() { return KelvrinStringsFile(); }

CFeatureDialog::CFeatureDialog(const qv::DialogTemplate& dialogTemplate, const char* languageSection,
                               const char* titleBuiltIn, const char* helpTopic, std::vector<FeatureText> texts)
    : CDialog(dialogTemplate, nullptr),
      languageSection_(languageSection),
      titleBuiltIn_(titleBuiltIn),
      helpTopic_(helpTopic),
      texts_(std::move(texts)) {
  // Mapped here in the base constructor, so every derived feature dialog gets Options and Help
  // without mapping them itself.
  MapClick(kFeatureOptionsButton, &CFeatureDialog::OnOptions);
  MapClick(kFeatureHelpButton, &CFeatureDialog::OnHelp);
}

// Needs m_hWnd, so it runs only once the window exists. It writes the per-command texts from
// languageSection_, then the buttons from "Generell", then the caption. Example: a profile Caption
// of "Kelvrin " and a title text of "Gewindebohrungen" give "Kelvrin - Gewindebohrungen". An empty
// Caption gives "- Gewindebohrungen".
void CFeatureDialog::ShowTexts() {
  // The language file's name is looked up once and reused for every control, not once per text.
  const std::string strings = StringsFile();
  for (const FeatureText& text : texts_) {
    IniToDlgItemText(m_hWnd, text.controlId, text.builtIn, languageSection_, text.key, strings.c_str());
  }
  IniToDlgItemText(m_hWnd, IDOK, "&Ok", kButtonSection, "1", strings.c_str());
  IniToDlgItemText(m_hWnd, IDCANCEL, "Abbrechen", kButtonSection, "2", strings.c_str());
  IniToDlgItemText(m_hWnd, kFeatureOptionsButton, "Optionen", kButtonSection, "3", strings.c_str());
  IniToDlgItemText(m_hWnd, kFeatureHelpButton, "Hilfe", kButtonSection, "4", strings.c_str());
  const std::string caption = ReadString("VERSION", "Caption", "");
  SetWindowText((caption + "- " + Text("1", titleBuiltIn_)).c_str());
}

void CFeatureDialog::MapNumberField(int id) {
  // The lambda captures id, so one handler serves every mapped field. It runs when the field loses
  // the focus, not on each keystroke.
  MapEvent(id, qv::ControlEvent::KillFocus, [this, id] { OnNumberFieldLeft(static_cast<UINT>(id)); });
}

void CFeatureDialog::OnNumberFieldLeft(UINT id) { ReformatNumberField(m_hWnd, static_cast<int>(id), kNumberDecimals); }

// Reads the language file on every call. The text is cut to kFeatureValueBytes.
std::string CFeatureDialog::Text(const char* key, const char* builtIn) const {
  return qv::ReadLanguageText(StringsFile(), languageSection_, key, builtIn, kFeatureValueBytes);
}

std::string CFeatureDialog::ControlText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

void CFeatureDialog::EnableControl(int id, bool enable) {
  // An id with no control in this dialog is skipped.
  if (CWnd* control = GetDlgItem(id); control != nullptr) control->EnableWindow(enable ? TRUE : FALSE);
}

void CFeatureDialog::ShowPicture(int id) {
  if (auto* picture = static_cast<CStatic*>(GetDlgItem(id)); picture != nullptr) {
    // Loads the bitmap resource that has the control's own number. A dialog without that control
    // skips the call.
    picture->SetBitmap(LoadBitmapA(nullptr, MAKEINTRESOURCEA(id)));
  }
}

int CFeatureDialog::ReadInt(const char* section, const char* key, int builtIn) const {
  return static_cast<int>(GetPrivateProfileIntA(section, key, builtIn, Profile().c_str()));
}

std::string CFeatureDialog::ReadString(const char* section, const char* key, const char* builtIn) const {
  // The buffer is 256 bytes, so at most 255 characters come back; longer values are cut.
  char text[kFeatureValueBytes] = {};
  GetPrivateProfileStringA(section, key, builtIn, text, kFeatureValueBytes, Profile().c_str());
  return text;
}

void CFeatureDialog::WriteInt(const char* section, const char* key, int value) const {
  char text[16];
  // Sixteen bytes hold any int in "%i": at most eleven characters plus the terminator.
  std::snprintf(text, sizeof text, "%i", value);
  WritePrivateProfileStringA(section, key, text, Profile().c_str());
}

void CFeatureDialog::WriteString(const char* section, const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section, key, value.c_str(), Profile().c_str());
}

void CFeatureDialog::WriteDouble(const char* section, const char* key, double value) const {
  // "%f" always writes six decimals. For example, 2.5 is stored as "2.500000".
  WritePrivateProfileStringA(section, key, qv::Printf("%f", value).c_str(), Profile().c_str());
}

// The options dialog lives only for its modal run; it is destroyed when this handler returns.
void CFeatureDialog::OnOptions() {
  auto options = std::make_unique<CVodadozLinienattribute>(this);
  options->DoModal();
}

void CFeatureDialog::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(helpTopic_);
}

// F1 opens the same help page as the Help button. TRUE marks the message as handled.
BOOL CFeatureDialog::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  OnHelp();
  return TRUE;
}

// No end pointer is asked for, so trailing text is ignored: "12abc" reads as 12, and a text with
// no number reads as 0.
double FeatureNumber(const std::string& text) { return qv::Strtod(text.c_str(), nullptr); }

bool ReformatNumberField(HWND dialog, int id, int decimals) {
  // True only when the host could evaluate the text. Otherwise the field keeps what the user
  // typed.
  return ReformatDlgItemNumber(dialog, id, decimals).has_value();
}

// Worked cases against the bounds 0 to 9999: 5 passes; 0 and -2 are both handed on as -1 and
// refused; 10000 is above kLargestFeatureSize and is refused.
void ValidatePositiveSize(CDataExchange* pDX, double value) {
  // The framework's check takes its bounds as they are: a size of 0 or below is handed on as one below 0.
  DDV_MinMaxDouble(pDX, value > 0.0 ? value : -1.0, 0.0, kLargestFeatureSize);
}
