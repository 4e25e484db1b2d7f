// The form and position tolerance dialog and its options.
#include "mech/features/form_lage.h"

#include <memory>

#include "platform/dialog/data_exchange.h"
#include "platform/dialog/image_list.h"
#include "platform/dialog/tool_tip_ctrl.h"

namespace {

using K = qv::ControlKind;

// The icons are 16 x 16; the list starts with room for 12 and grows by 12.
constexpr int kIconSize = 16;
// kIcons holds fifteen icons, more than the initial twelve, so the list grows once, to room for
// 24.
constexpr int kImagesInitial = 12;
constexpr int kImagesGrow = 12;
// Used as the background of both the list and its item texts, so the labels sit on the same white
// as the list.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Each attribute's range: group, layer, pen, width, line style, colour.
struct Range {
  // An inclusive range checked with DDV_MinMaxInt.
  int low, high;
};
// Indexed by attribute position 0 to 5. The same table checks both the text row and the line row.
// For example, a pen of 0 or 17 is refused, and so is a colour of 256.
constexpr Range kAttributeRanges[6] = {{0, 65535}, {0, 65535}, {1, 16}, {1, 8}, {1, 14}, {0, 255}};

// A fixed layout. The list on the left feeds the read-only characteristic field on the right
// through OnItemChanged.
const qv::DialogTemplate kFormLageTemplate{Form_Lage::IDD, "Form- und Lagetoleranzen", {0, 0, 300, 200}, {
    {Form_Lage::kCharacteristics, K::ListView, "", LVS_SINGLESEL, {6, 6, 150, 180}},
    {Form_Lage::kCharacteristic, K::Edit, "", ES_READONLY, {164, 10, 120, 12}},
    {IDC_STATIC, K::Static, "Toleranz", 0, {164, 30, 60, 8}},
    {Form_Lage::kTolerance, K::Edit, "", 0, {164, 40, 60, 12}},
    {Form_Lage::kDiameter, K::CheckBox, "\xD8", 0, {230, 40, 30, 10}},  // the diameter sign, code page 1252
    {IDC_STATIC, K::Static, "Bezug", 0, {164, 60, 60, 8}},
    {Form_Lage::kDatum, K::Edit, "", 0, {164, 70, 60, 12}},
    {Form_Lage::kLeaderArrow, K::CheckBox, "mit Hinweispfeil", 0, {164, 90, 100, 10}},
    {IDOK, K::PushButton, "OK", BS_DEFPUSHBUTTON, {164, 170, 40, 14}},
    {IDCANCEL, K::PushButton, "Abbrechen", 0, {208, 170, 40, 14}},
    {Form_Lage::kOptions, K::PushButton, "O&ptionen", 0, {252, 170, 40, 14}},
}};

// Built at run time because its twelve attribute edits are added in a loop rather than listed.
qv::DialogTemplate FormLageOptionsTemplate() {
  qv::DialogTemplate t{OptionenFormLage::IDD, "Optionen für Form-und Lagetoleranzen", {0, 0, 260, 120}, {
      {IDC_STATIC, K::Static, "Texthöhe", 0, {6, 8, 60, 8}},
      {OptionenFormLage::kTextHeight, K::Edit, "", 0, {70, 6, 40, 12}},
      {OptionenFormLage::kFilled, K::CheckBox, "gefüllt", 0, {130, 6, 60, 10}},
      {IDOK, K::PushButton, "OK", BS_DEFPUSHBUTTON, {150, 100, 50, 14}},
      {IDCANCEL, K::PushButton, "Abbrechen", 0, {204, 100, 50, 14}},
  }};
  // Attribute i sits at x = 6 + 40i: the sixth (i = 5) starts at 206 and ends at 242, inside the
  // width of 260. Text ids run 1002 to 1007 in the row at y 40, and line ids run 1008 to 1013 in
  // the row at y 70. This matches the enum's first ids, and neither range collides with kFilled
  // (1020).
  for (int i = 0; i < 6; ++i) {
    t.controls.push_back({OptionenFormLage::kFirstTextAttribute + i, K::Edit, "", 0, {6 + 40 * i, 40, 36, 12}});
    t.controls.push_back({OptionenFormLage::kFirstLineAttribute + i, K::Edit, "", 0, {6 + 40 * i, 70, 36, 12}});
  }
  return t;
}

}  // namespace

// Entry 0 is the blank "no characteristic" item. The order must match kIcons, because item n is
// inserted with image n.
const char* const Form_Lage::kNames[kCharacteristicCount] = {
    "                 ",  // no characteristic: seventeen blanks
    "Geradheit",  "Ebenheit",          "Rundheit",    "Zylinderform", "Profil einer Linie",
    "Profil einer Fläche", "Parallelität", "Rechtwinkligkeit", "Neigung", "Position",
    "Konzentrizität", "Symmetrie", "Lauf", "Gesamtlauf"};
// Icon resource numbers, loaded in this order, so the image list index equals the list item index.
const int Form_Lage::kIcons[kCharacteristicCount] = {157, 160, 161, 162, 163, 164, 165, 166,
                                                     167, 168, 169, 170, 171, 172, 173};

// Maps the selection change of the list and the Options click before the window exists.
Form_Lage::Form_Lage(CWnd* parent) : CDialog(kFormLageTemplate, parent) {
  MapNotify(kCharacteristics, LVN_ITEMCHANGED, &Form_Lage::OnItemChanged);
  MapClick(kOptions, &Form_Lage::OnOptions);
}

BOOL Form_Lage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Clears any list left from an earlier run of the same object, so Create starts from an empty
  // list.
  m_Images.DeleteImageList();
  m_Images.Create(kIconSize, kIconSize, ILC_COLOR, kImagesInitial, kImagesGrow);
  // Icons are added in kIcons order. Image index i therefore matches the third argument of
  // InsertItem, which picks the icon of item i.
  for (int icon : kIcons) m_Images.Add(LoadIconA(nullptr, MAKEINTRESOURCEA(icon)));
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kCharacteristics));
  // The images are attached as small icons, which is how a report or list view shows them beside
  // the labels.
  list->SetImageList(&m_Images, LVSIL_SMALL);
  for (int i = 0; i < kCharacteristicCount; ++i) list->InsertItem(i, kNames[i], i);
  list->SetBkColor(kWhite);
  list->SetTextBkColor(kWhite);
  // The tooltip control is created here and is fed messages by PreTranslateMessage below.
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  return TRUE;
}

BOOL Form_Lage::PreTranslateMessage(MSG* message) {
  // The message is relayed before the base class translates it, so the tooltip sees mouse messages
  // the dialog may then consume.
  m_ToolTip.RelayEvent(message);
  return CDialog::PreTranslateMessage(message);
}

// LVN_ITEMCHANGED arrives for any state change, including deselection. Only an item that gains the
// selected state copies its name into the read-only field; a deselection keeps the last name
// shown.
void Form_Lage::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  if (change != nullptr && (change->uNewState & LVIS_SELECTED) != 0) {
    const auto* list = static_cast<CListCtrl*>(GetDlgItem(kCharacteristics));
    SetDlgItemText(kCharacteristic, list->GetItemText(change->iItem, 0));
  }
  if (result != nullptr) *result = 0;
}

void Form_Lage::OnOptions() {
  // The options run modally while this dialog stays open; their values are not read back here.
  auto options = std::make_unique<OptionenFormLage>(this);
  options->DoModal();
}

// Uses the template built by FormLageOptionsTemplate; its defaults come from the member
// initialisers.
OptionenFormLage::OptionenFormLage(CWnd* parent) : CDialog(FormLageOptionsTemplate(), parent) {}

// Each value is exchanged and checked at once, text attributes first, then line attributes. The
// first failing field stops the save and keeps the dialog open. For example, a line colour of 300
// is refused against the range 0 to 255.
void OptionenFormLage::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTextHeight, m_TextHeight);
  for (int i = 0; i < 6; ++i) {
    DDX_Text(pDX, kFirstTextAttribute + i, m_Text[i]);
    DDV_MinMaxInt(pDX, m_Text[i], kAttributeRanges[i].low, kAttributeRanges[i].high);
  }
  for (int i = 0; i < 6; ++i) {
    DDX_Text(pDX, kFirstLineAttribute + i, m_Line[i]);
    DDV_MinMaxInt(pDX, m_Line[i], kAttributeRanges[i].low, kAttributeRanges[i].high);
  }
}
