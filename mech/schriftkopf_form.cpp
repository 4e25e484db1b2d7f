// Kelvrin's title-block dialog.
#include "mech/schriftkopf_form.h"

#include <string>

#include "bom/dialog_texts.h"
#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"
#include "platform/profile.h"

namespace kelvrin {

IMPLEMENT_DYNAMIC(CSchriftkopf, CDialog)

namespace {

// Section of the module profile that holds the eight title-block texts; OnInitDialog reads it and
// OnOK writes it.
constexpr const char* kSection = "Partlist";

// Built in code, 241 by 138 dialog units. The labels use ids 1037 to 1043, the range OnInitDialog
// relabels through kFirstLabel and kLastLabel, so the ids must stay contiguous.
qv::DialogTemplate SchriftkopfFormTemplate() {
  using qv::ControlKind;
  using D = CSchriftkopf;
  qv::DialogTemplate t{D::kTemplateId, "Schriftkopfdaten eingeben", {0, 0, 241, 138}, {}};
  auto add = [&t](qv::ControlTemplate c) { t.controls.push_back(std::move(c)); };
  add({1037, ControlKind::Static, "Benennung:", 0, {7, 9, 60, 8}});
  add({D::kDrawingName, ControlKind::Edit, "", WS_TABSTOP, {70, 7, 164, 14}});
  add({1038, ControlKind::Static, "Zeichnungsnr.:", 0, {7, 27, 60, 8}});
  add({D::kDrawingNumber, ControlKind::Edit, "", WS_TABSTOP, {70, 25, 164, 14}});
  add({1042, ControlKind::Static, "Datum", 0, {70, 45, 60, 8}});
  add({1043, ControlKind::Static, "Name", 0, {140, 45, 60, 8}});
  add({1039, ControlKind::Static, "bearbeitet:", 0, {7, 59, 60, 8}});
  add({D::kDrawingDate, ControlKind::Edit, "", WS_TABSTOP, {70, 57, 64, 14}});
  add({D::kDraftsman, ControlKind::Edit, "", WS_TABSTOP, {140, 57, 94, 14}});
  add({1040, ControlKind::Static, "geprüft:", 0, {7, 77, 60, 8}});
  add({D::kCheckDate, ControlKind::Edit, "", WS_TABSTOP, {70, 75, 64, 14}});
  add({D::kChecker, ControlKind::Edit, "", WS_TABSTOP, {140, 75, 94, 14}});
  add({1041, ControlKind::Static, "Norm:", 0, {7, 95, 60, 8}});
  add({D::kNormDate, ControlKind::Edit, "", WS_TABSTOP, {70, 93, 64, 14}});
  add({D::kNormman, ControlKind::Edit, "", WS_TABSTOP, {140, 93, 94, 14}});
  add({IDOK, ControlKind::PushButton, "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {130, 117, 50, 14}});
  add({IDCANCEL, ControlKind::PushButton, "&Abbrechen", WS_TABSTOP, {184, 117, 50, 14}});
  return t;
}

// Empty when there is no application object, so the profile calls get an empty file name.
std::string ModuleProfile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// One key of [Partlist] with its edit, the read limit of the edit on OK, in the order they are written.
struct StoredText {
  const char* key;
  int edit;
  int readLimit;
};
// Name and number are read back with the 128 limit, the other six with 20: a 30-character checker
// name reaches the profile as its first 19 characters.
constexpr StoredText kWriteOrder[] = {
    {"Name", CSchriftkopf::kDrawingName, CSchriftkopf::kLongReadLimit},
    {"Number", CSchriftkopf::kDrawingNumber, CSchriftkopf::kLongReadLimit},
    {"Checker", CSchriftkopf::kChecker, CSchriftkopf::kShortReadLimit},
    {"Checkdate", CSchriftkopf::kCheckDate, CSchriftkopf::kShortReadLimit},
    {"Draftsman", CSchriftkopf::kDraftsman, CSchriftkopf::kShortReadLimit},
    {"Draftdate", CSchriftkopf::kDrawingDate, CSchriftkopf::kShortReadLimit},
    {"Normdate", CSchriftkopf::kNormDate, CSchriftkopf::kShortReadLimit},
    {"Normman", CSchriftkopf::kNormman, CSchriftkopf::kShortReadLimit},
};

}  // namespace

CSchriftkopf::CSchriftkopf(CWnd* parent) : CDialog(SchriftkopfFormTemplate(), parent) {}

BOOL CSchriftkopf::OnInitDialog() {
  SetWindowText(qv::bom::DialogCaption("114", "17", "Stücklistenausgabe"));
  // Label 1037 takes key "18" of section "114", label 1043 key "24"; each key string is also the
  // fallback text.
  for (int id = kFirstLabel; id <= kLastLabel; ++id) {
    const std::string key = std::to_string(18 + id - kFirstLabel);
    qv::bom::LanguageToDlgItem(*this, id, "114", key.c_str(), key.c_str());
  }
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "OK");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");
  // Fills the edits after the base call, which runs DoDataExchange; that returns without touching
  // the edits when not saving.
  const BOOL result = CDialog::OnInitDialog();
  const std::string profile = ModuleProfile();
  for (const StoredText& text : kWriteOrder) {
    char buffer[kProfileReadChars] = {};
    // Read into 128 characters, so a longer stored value shows its first 127.
    GetPrivateProfileStringA(kSection, text.key, "", buffer, sizeof buffer, profile.c_str());
    SetDlgItemText(text.edit, buffer);
  }
  return result;
}

void CSchriftkopf::DoDataExchange(CDataExchange* pDX) {
  // Only read back: the edits were filled from the profile by OnInitDialog.
  if (!pDX->m_bSaveAndValidate) return;
  // Copies each edit into its member array with room for 254 characters; OnOK does not use these
  // arrays.
  DDX_Text(pDX, kDrawingName, drawingName, kTextBytes);
  DDX_Text(pDX, kDrawingNumber, drawingNumber, kTextBytes);
  DDX_Text(pDX, kDrawingDate, drawingDate, kTextBytes);
  DDX_Text(pDX, kDraftsman, draftsman, kTextBytes);
  DDX_Text(pDX, kCheckDate, checkDate, kTextBytes);
  DDX_Text(pDX, kChecker, checker, kTextBytes);
  DDX_Text(pDX, kNormDate, normDate, kTextBytes);
  DDX_Text(pDX, kNormman, normman, kTextBytes);
}

void CSchriftkopf::OnOK() {
  // The base runs first. The profile then gets the edits' texts read again with each key's own
  // limit; the buffer of 128 fits the largest limit.
  CDialog::OnOK();
  const std::string profile = ModuleProfile();
  // The eight texts reach the profile in one write; a profile that takes none of them is said.
  SettingsSave save(profile);
  for (const StoredText& text : kWriteOrder) {
    char buffer[kLongReadLimit] = {};
    GetDlgItemText(text.edit, buffer, text.readLimit);
    WritePrivateProfileStringA(kSection, text.key, buffer, profile.c_str());
  }
  // Commit is reached only after all eight writes.
  save.Commit();
}

}  // namespace kelvrin
