// The view insertion dialog.
#include "stairs/insert_view_dialog.h"

#include "foundation/config_dateien.h"
#include "foundation/part_preview.h"
#include "platform/codepage.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/paint.h"
#include "stairs/coupling_list.h"
#include "stairs/dialog_texts.h"
#include "stairs/gradivo_texts.h"

namespace {

using qv::ControlKind;
using Iv = CInsertView;

constexpr const char* kInsertViewSection = "109";
constexpr const char* kInsertViewHelpTopic = "::/WordDocuments/ansichteneinfgen.htm";
constexpr const char* kSketchSettingsName = "quorvis.ini";

const qv::DialogTemplate kTemplate{Iv::kTemplateId, "Ansichten einfügen", {0, 0, 287, 151}, {
    {Iv::kViewLabel, ControlKind::Static, "Ansicht", 0, {7, 9, 40, 8}},
    {Iv::kCaption, ControlKind::Edit, "", WS_TABSTOP, {50, 7, 230, 14}},
    {Iv::kList, ControlKind::ListView, "", LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP, {7, 26, 140, 98}},
    {Iv::kPreview, ControlKind::Picture, "", 0, {154, 26, 126, 98}},
    {IDOK, ControlKind::PushButton, "Einfügen", BS_DEFPUSHBUTTON | WS_TABSTOP, {7, 130, 50, 14}},
    {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {118, 130, 50, 14}},
    {Iv::kHelp, ControlKind::PushButton, "Hilfe", WS_TABSTOP, {230, 130, 50, 14}},
}};

// The texts of section "109" and the controls they go to (the caption is key "1", the column header key "3").
constexpr gradivo::DialogText kInsertViewTexts[] = {
    {Iv::kViewLabel, "2"}, {IDOK, "4"}, {IDCANCEL, "5"}, {Iv::kHelp, "6"}};

// This only works once the dialog's window exists, from OnInitDialog on. The cast relies on item
// kList being the template's list view.
CListCtrl& List(CDialog& dialog) { return *static_cast<CListCtrl*>(dialog.GetDlgItem(Iv::kList)); }

}  // namespace

CInsertView::CInsertView(CWnd* parent) : CDialog(kTemplate, parent) {
  MapNotify(kList, LVN_ITEMCHANGED, &CInsertView::OnItemChanged);
  MapClick(kHelp, &CInsertView::OnHelp);
}

void CInsertView::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kCaption, caption);
}

BOOL CInsertView::OnInitDialog() {
  CDialog::OnInitDialog();
  gradivo::ShowDialogTexts(*this, kInsertViewSection, kInsertViewTexts);
  CListCtrl& list = List(*this);
  // The list's single column, headed by key "3" of section "109".
  list.InsertColumn(0, gradivo::LanguageText(kInsertViewSection, "3").c_str(), LVCFMT_LEFT, kColumnWidth);
  // Rows go in view order from 1 to the list's count. Each row's item data keeps its view number,
  // so row 0 carries view 1, and the choice is read back from that data rather than from the row
  // index.
  const int views = gradivo::ViewCount(listFile);
  for (int view = 1; view <= views; ++view) {
    const int row = list.InsertItem(view - 1, gradivo::ViewCaption(listFile, view).c_str());
    list.SetItemData(row, static_cast<DWORD_PTR>(view));
  }
  return TRUE;
}

// Each item change takes the notified row as the choice. It sets the view number and macro path
// from that row, draws a new preview and copies the row's text into the caption edit.
void CInsertView::OnItemChanged(NMHDR* header, LRESULT* result) {
  chosenRow = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  CListCtrl& list = List(*this);
  viewNumber = static_cast<int>(list.GetItemData(chosenRow));
  DeriveMacroPath();
  DrawPreview();
  SetDlgItemText(kCaption, list.GetItemText(chosenRow, 0));
  *result = 0;
}

// The paint context is taken first, so the region is validated even when nothing is drawn. Before
// any choice, a macro path the caller preset is left untouched.
void CInsertView::OnPaint() {
  CPaintDC dc(this);
  if (viewNumber <= 0) return;
  DeriveMacroPath();
  DrawPreview();
}

void CInsertView::DeriveMacroPath() {
  // A view the list names no file for has no macro: its key would read as the converter's own path.
  const std::optional<std::string> dxf = gradivo::ViewDxfPath(listFile, viewNumber);
  // The path is kept in the OEM code page. A view without a DXF entry clears it, so its preview
  // then draws nothing.
  macroPath = dxf ? qv::AnsiToOem(gradivo::MacroPathOf(*dxf)) : CString();
}

void CInsertView::DrawPreview() {
  if (macroPath.empty()) return;
  CWnd* frame = GetDlgItem(kPreview);
  const HWND window = frame != nullptr ? frame->m_hWnd : nullptr;
  // The device context is the frame's for this one drawing.
  const HDC dc = GetDC(window);
  DrawStairSketch(window, dc, macroPath.c_str(), kSketchSettingsName);
  ReleaseDC(window, dc);
}

// F1 opens the same help topic as the Help button, and then the base handling runs.
BOOL CInsertView::OnHelpInfo(HELPINFO* helpInfo) {
  OnHelp();
  return CDialog::OnHelpInfo(helpInfo);
}

void CInsertView::OnHelp() {
  CConfigDateien help;
  help.ShowHelp(kInsertViewHelpTopic);
}
