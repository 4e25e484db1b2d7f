// The title-block dialog of the list forms.
#include "bom/schriftkopf_dialog.h"

#include <memory>

#include "bom/dialog_texts.h"
#include "bom/list_form_settings.h"
#include "foundation/config_dateien.h"
#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/dialog/data_exchange.h"

IMPLEMENT_DYNAMIC(CSchriftkopf, CDialog)

namespace {

// Help page inside the help file; OnHelpInfo first reads the help path and then opens this topic.
constexpr const char* kHelpTopic = "::/WordDocuments/dbinfoerzeugen.htm";

qv::DialogTemplate SchriftkopfTemplate() {
  using qv::ControlKind;
  using D = CSchriftkopf;
  // Size is in dialog units, 186 by 178; the eight label and edit pairs and the two buttons are
  // added below.
  qv::DialogTemplate t{D::kTemplateId, "Schriftkopfdaten", {0, 0, 186, 178}, {}};
  // Label and edit per row, 16 units apart: name, number, drawn by, drawing date, checker, check date, standards
  // checker, standards check date.
  struct Row {
    int label;
    const char* text;
    int edit;
  } rows[] = {{1038, "Zeichnung", D::kDrawingName}, {1039, "Zeichnungsnr", D::kDrawingNumber},
              {1040, "Zeichner", D::kDraftsman},     {1041, "Zeichnungsdatum", D::kDrawingDate},
              {1042, "Prüfer", D::kChecker},         {1043, "Prüfdatum", D::kCheckDate},
              {1044, "Normprüfer", D::kNormman},     {1045, "Normprüfdatum", D::kNormDate}};
  // Row i puts its label at 10 + 16i and its edit at 7 + 16i, so each label sits 3 units below its
  // edit's top edge; the last edit (i = 7) spans 119 to 133, above the buttons at 157. The count 8
  // matches the size of rows.
  for (int i = 0; i < 8; ++i) {
    // Labels have no WS_TABSTOP, so Tab moves only through the eight edits and the two buttons.
    t.controls.push_back({rows[i].label, ControlKind::Static, rows[i].text, 0, {7, 10 + 16 * i, 66, 8}});
    t.controls.push_back({rows[i].edit, ControlKind::Edit, "", WS_TABSTOP, {77, 7 + 16 * i, 102, 14}});
  }
  t.controls.push_back({IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {67, 157, 50, 14}});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {129, 157, 50, 14}});
  return t;
}

}  // namespace

// The template is built anew each time a dialog is constructed.
CSchriftkopf::CSchriftkopf(CWnd* parent) : CDialog(SchriftkopfTemplate(), parent) {}

BOOL CSchriftkopf::OnInitDialog() {
  // The caption comes from key "1" of the language section "OVS101s", with "DB-Info erzeugen" as
  // the fallback text.
  SetWindowText(qv::bom::DialogCaption("OVS101s", "1", "DB-Info erzeugen"));
  struct Label {
    int id;
    const char* key;
    const char* text;
  } labels[] = {{1038, "2", "Zeichnung"}, {1039, "3", "Zeichnungsnr"}, {1040, "4", "Zeichner"},
                {1041, "5", "Zeichnungsdatum"}, {1042, "6", "Prüfer"}, {1043, "7", "Prüfdatum"},
                {1044, "8", "Normprüfer"}, {1045, "9", "Normprüfdatum"}};
  // Keys "2" to "9" pair with label ids 1038 to 1045 in order, and each default text equals the
  // text in the template.
  for (const Label& label : labels) qv::bom::LanguageToDlgItem(*this, label.id, "OVS101s", label.key, label.text);
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "&Ok");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");
  // The base call comes after the texts are set, and its return value is passed on.
  return CDialog::OnInitDialog();
}

// Each edit pairs with one member, so UpdateData(TRUE) copies all eight edit texts into the
// members at once.
void CSchriftkopf::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kDrawingName, drawingName);
  DDX_Text(pDX, kDraftsman, draftsman);
  DDX_Text(pDX, kDrawingNumber, drawingNumber);
  DDX_Text(pDX, kDrawingDate, drawingDate);
  DDX_Text(pDX, kChecker, checker);
  DDX_Text(pDX, kCheckDate, checkDate);
  DDX_Text(pDX, kNormman, normman);
  DDX_Text(pDX, kNormDate, normDate);
}

void CSchriftkopf::OnOK() {
  // If the exchange fails, the dialog stays open and nothing is written.
  if (!UpdateData(TRUE)) return;
  namespace bom = qv::bom;
  // The eight texts reach the profile in one write; a profile that takes none of them keeps the dialog open with
  // what was entered.
  SettingsSave save(AfxGetApp()->profileName);
  // Each member is written under the same key EditTitleBlock read it from; for example,
  // drawingDate goes to kTitleDraftdate, not kTitleName.
  bom::WriteTitleText(bom::kTitleName, drawingName);
  bom::WriteTitleText(bom::kTitleNumber, drawingNumber);
  bom::WriteTitleText(bom::kTitleChecker, checker);
  bom::WriteTitleText(bom::kTitleCheckdate, checkDate);
  bom::WriteTitleText(bom::kTitleDraftsman, draftsman);
  bom::WriteTitleText(bom::kTitleDraftdate, drawingDate);
  bom::WriteTitleText(bom::kTitleNormman, normman);
  bom::WriteTitleText(bom::kTitleNormdate, normDate);
  if (!save.Commit()) return;
  EndDialog(IDOK);
}

BOOL CSchriftkopf::OnHelpInfo(HELPINFO* helpInfo) {
  // The help path must be read before ShowHelp can find the topic.
  CConfigDateien help;
  help.ReadHelpPath();
  help.ShowHelp(kHelpTopic);
  // The base handler still runs after the help page is shown.
  return CDialog::OnHelpInfo(helpInfo);
}

void EditTitleBlock(CWnd* parent) {
  namespace bom = qv::bom;
  // The dialog lives on the heap and is released when this function returns.
  auto dialog = std::make_unique<CSchriftkopf>(parent);
  dialog->drawingName = bom::TitleTextSetting(bom::kTitleName);
  dialog->draftsman = bom::TitleTextSetting(bom::kTitleDraftsman);
  dialog->drawingNumber = bom::TitleTextSetting(bom::kTitleNumber);
  dialog->drawingDate = bom::TitleTextSetting(bom::kTitleDraftdate);
  dialog->checker = bom::TitleTextSetting(bom::kTitleChecker);
  dialog->checkDate = bom::TitleTextSetting(bom::kTitleCheckdate);
  dialog->normman = bom::TitleTextSetting(bom::kTitleNormman);
  dialog->normDate = bom::TitleTextSetting(bom::kTitleNormdate);
  // The result is not checked: OK has already written the profile in OnOK, and Cancel leaves it as
  // it was.
  dialog->DoModal();
}
