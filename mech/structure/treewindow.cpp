// The structure view's dialog: the tree built from "Macros.txt", a part's data, delete and rename.
#include "mech/structure/treewindow.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "bom/dialog_texts.h"
#include "foundation/config_dateien.h"
#include "hostapi/host_functions.h"
#include "hostapi/host_limits.h"
#include "mech/baugruppenname_form.h"
#include "mech/help_topics.h"
#include "mech/partlist/partlist_keys.h"
#include "mech/partlist/work_list.h"
#include "mech/positions/position_erfassen.h"
#include "mech/positions/position_texts.h"
#include "mech/positions/work_files.h"
#include "mech/structure/structure_tree.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace kelvrin {

IMPLEMENT_DYNAMIC(Treewindow, CDialog)

namespace {

// The mark of a section whose part was deleted in the view: the rebuilt tree leaves it out.
constexpr const char* kDeletedKey = "Geloescht";

qv::DialogTemplate TreewindowTemplate() {
  using qv::ControlKind;
  using T = Treewindow;
  return qv::DialogTemplate{T::kTemplateId, "Strukturansicht", {0, 0, 260, 260}, {
      {T::kTree, ControlKind::Tree, "", WS_TABSTOP, {7, 7, 170, 200}},
      {T::kShowData, ControlKind::PushButton, "Position anzeigen", WS_TABSTOP, {185, 7, 68, 14}},
      {T::kDrawBalloon, ControlKind::PushButton, "Position zeichnen", WS_TABSTOP, {185, 25, 68, 14}},
      {T::kSelect, ControlKind::PushButton, "Selektieren", WS_TABSTOP, {185, 43, 68, 14}},
      {T::kShow, ControlKind::PushButton, "Anzeigen", WS_TABSTOP, {185, 61, 68, 14}},
      {T::kRename, ControlKind::PushButton, "Umbenennen", WS_TABSTOP, {185, 79, 68, 14}},
      {T::kDelete, ControlKind::PushButton, "Löschen", WS_TABSTOP, {185, 97, 68, 14}},
      {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {185, 175, 68, 14}},
      {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {185, 193, 68, 14}},
      {IDC_STATIC, ControlKind::Picture, "230", 0, {7, 214, 10, 10}},
      {T::kFirstLegend, ControlKind::Static, "Baugruppe positioniert", 0, {20, 215, 100, 8}},
      {IDC_STATIC, ControlKind::Picture, "231", 0, {7, 226, 10, 10}},
      {T::kFirstLegend + 1, ControlKind::Static, "Bauteil positioniert", 0, {20, 227, 100, 8}},
      {IDC_STATIC, ControlKind::Picture, "232", 0, {130, 214, 10, 10}},
      {T::kFirstLegend + 2, ControlKind::Static, "Baugruppe nicht positioniert", 0, {143, 215, 110, 8}},
      {IDC_STATIC, ControlKind::Picture, "233", 0, {130, 226, 10, 10}},
      {T::kFirstLegend + 3, ControlKind::Static, "Bauteil nicht positioniert", 0, {143, 227, 110, 8}},
      {T::kHiddenEdit, ControlKind::Edit, "", qv::kHidden, {7, 240, 20, 12}},
  }};
}

std::string Text115(const char* key, const char* def) { return qv::bom::LanguageText("115", key, def); }

std::string ItemText(HTREEITEM item) { return std::to_string(reinterpret_cast<intptr_t>(item)); }

int SectionCount(const std::string& path) {
  return static_cast<int>(GetPrivateProfileIntA("Anzahl", "Anz", 0, path.c_str()));
}

int LevelOf(const EntryText& section) {
  const std::string level = ValueOf(section, "Ebene");
  return level.empty() ? 1 : std::atoi(level.c_str());
}

bool IsDeleted(const EntryText& section) { return std::atoi(ValueOf(section, kDeletedKey).c_str()) == 1; }

// "Macros.txt" did not take what the view keeps in it: said in the words of the library's other work-file faults.
void SayListNotWritten() {
  ShowHostError(PositionHostText("Generell", "7", "Fehler"),
                PositionHostText("Generell", "8", "Konnte Temp-Datei nicht \x94" "ffnen"));
}

void ShowRenameRefusal(HWND owner, const std::string& text) {
  const std::string caption = Text115("12", "Hinweis");
  MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

Treewindow::Treewindow(std::string macrosPath, CWnd* parent)
    : CDialog(TreewindowTemplate(), parent), macrosPath_(std::move(macrosPath)) {
  MapNotify(kTree, TVN_SELCHANGED, &Treewindow::OnSelChanged);
  MapNotify(kTree, NM_DBLCLK, &Treewindow::OnDoubleClick);
  MapClick(kShowData, &Treewindow::OnShowData);
  MapClick(kDrawBalloon, &Treewindow::OnDrawBalloon);
  MapClick(kSelect, &Treewindow::OnSelect);
  MapClick(kShow, &Treewindow::OnShow);
  MapClick(kDelete, &Treewindow::OnDelete);
  MapClick(kRename, &Treewindow::OnRename);
}

void Treewindow::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, tree_);
}

BOOL Treewindow::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(qv::bom::DialogCaption("115", "1", ""));
  qv::bom::LanguageToDlgItem(*this, IDOK, "Generell", "1", "OK");
  qv::bom::LanguageToDlgItem(*this, IDCANCEL, "Generell", "2", "Abbrechen");
  const int buttons[] = {kShowData, kDrawBalloon, kSelect, kShow, kRename, kDelete};
  for (int i = 0; i < 6; ++i) {
    const std::string key = std::to_string(i + 2);
    qv::bom::LanguageToDlgItem(*this, buttons[i], "115", key.c_str(), key.c_str());
  }
  for (int i = 0; i < 4; ++i) {
    const std::string key = std::to_string(i + 8);
    qv::bom::LanguageToDlgItem(*this, kFirstLegend + i, "115", key.c_str(), key.c_str());
  }
  images_.DeleteImageList();
  images_.Create(16, 16, ILC_COLOR8 | ILC_MASK, 4, 40);
  for (int i = 0; i < 4; ++i) {
    images_.Add(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(static_cast<intptr_t>(kFirstTreeIcon + i))));
  }
  tree_.SetImageList(&images_, TVSIL_NORMAL);
  BuildTree();
  return TRUE;
}

void Treewindow::BuildTree() {
  selectedItem = nullptr;  // the items of an earlier showing are gone
  // Every part's keys are read and one written: the file is mapped and taken once and written once, not looked
  // at again for each key.
  const std::string path = qv::MapSettingsFile(macrosPath_);
  qv::ProfileWriteBatch batch(path);
  const int count = SectionCount(path);
  // The sections still listed, with their numbers; a part deleted in the view stays out.
  std::vector<int> numbers;
  std::vector<EntryText> entries;
  std::vector<TreeSection> sections;
  for (int k = 1; k <= count; ++k) {
    EntryText entry = ReadEntry(path, k);
    if (IsDeleted(entry)) continue;
    sections.push_back({LevelOf(entry), ValueOf(entry, "Pos"), ValueOf(entry, "?Pos")});
    numbers.push_back(k);
    entries.push_back(std::move(entry));
  }
  const std::vector<TreeNodePlan> plan = PlanStructureTree(sections);
  itemHandles.assign(static_cast<std::size_t>(count) + 1, nullptr);
  std::vector<HTREEITEM> items(sections.size(), nullptr);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::string name = qv::OemToAnsi(ValueOf(entries[i], "Name"));
    const HTREEITEM parent = plan[i].parent < 0 ? TVI_ROOT : items[static_cast<std::size_t>(plan[i].parent)];
    items[i] = tree_.InsertItem(name.c_str(), plan[i].picture, plan[i].picture, parent, TVI_LAST);
    itemHandles[static_cast<std::size_t>(numbers[i])] = items[i];
    WritePrivateProfileStringA(std::to_string(numbers[i]).c_str(), "Hdad", ItemText(items[i]).c_str(), path.c_str());
  }
  // The view finds its items by the handles it holds (SelectedSection); a list that does not take them costs it
  // nothing, so a full disk is said only where a step needs the file.
  batch.Commit();
  if (partToSelect == 0) return;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (std::atoi(ValueOf(entries[i], "macid").c_str()) == partToSelect) {
      tree_.SelectItem(items[i]);
      break;
    }
  }
}

int Treewindow::SelectedSection() const {
  if (selectedItem == nullptr) return 0;
  for (std::size_t k = 1; k < itemHandles.size(); ++k) {
    if (itemHandles[k] == selectedItem) return static_cast<int>(k);
  }
  return 0;
}

void Treewindow::OnSelChanged(NMHDR* header, LRESULT* result) {
  selectedItem = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
  *result = 0;
}

void Treewindow::OnDoubleClick(NMHDR* /*header*/, LRESULT* result) {
  OnShowData();
  *result = 0;
}

void Treewindow::OnShowData() {
  const int section = SelectedSection();
  if (section == 0) return;
  const EntryText entry = ReadEntry(macrosPath_, section);
  CPositionErfassen data(nullptr);
  data.hideLock = 0;
  data.position = ValueOf(entry, "POS");
  data.unit = ValueOf(entry, "Einheit");
  data.productType = ValueOf(entry, "Typ");
  data.level = ValueOf(entry, "Ebene");
  data.name = ValueOf(entry, "Bezeichnung");
  data.norm = ValueOf(entry, "Norm");
  data.articleNumber = ValueOf(entry, kSizeKey);
  data.material = ValueOf(entry, "Werkstoff");
  data.weight = ValueOf(entry, "Gewicht");
  data.remark = ValueOf(entry, "Bemerkung");
  data.drawing = ValueOf(entry, "Zeichnung");
  data.partsList = ValueOf(entry, "Stueckliste");
  data.quantity = std::atoi(ValueOf(entry, "Anzahl").c_str());
  data.locked = std::atoi(ValueOf(entry, "Gesperrt").c_str());
  data.DoModal();
}

void Treewindow::CloseWith(int32_t action) {
  closingAction = action;
  CDialog::OnOK();
}

void Treewindow::OnDrawBalloon() { CloseWith(kPlaceBalloon); }
void Treewindow::OnSelect() { CloseWith(kPickPart); }
void Treewindow::OnShow() { CloseWith(kHighlightPart); }

void Treewindow::OnDelete() {
  const int section = SelectedSection();
  if (section == 0) return;
  const HTREEITEM item = selectedItem;
  const int32_t macid = std::atoi(qv::ReadProfileString(macrosPath_, std::to_string(section), "macid", "").c_str());
  // The section and those of its members are marked, so that the rebuilt tree no longer lists the deleted group
  // (its handle is dead).
  const int count = SectionCount(macrosPath_);
  std::vector<TreeSection> sections;
  for (int k = 1; k <= count; ++k) sections.push_back({LevelOf(ReadEntry(macrosPath_, k)), "", ""});
  const std::vector<int> deleted = SectionsOfDeletedPart(sections, section - 1);
  qv::ProfileWriteBatch batch(macrosPath_);
  for (int k : deleted) {
    const std::string name = std::to_string(k + 1);
    WritePrivateProfileStringA(name.c_str(), kDeletedKey, "1", macrosPath_.c_str());
    WritePrivateProfileStringA(name.c_str(), "Hdad", "0", macrosPath_.c_str());
  }
  // Deleted without its mark, the part would come back in the rebuilt tree with a dead handle: it stays, in the
  // drawing and in the tree.
  if (!batch.Commit()) {
    SayListNotWritten();
    return;
  }
  for (int k : deleted) {
    if (static_cast<std::size_t>(k + 1) < itemHandles.size()) itemHandles[static_cast<std::size_t>(k + 1)] = nullptr;
  }
  tree_.DeleteItem(item);
  if (selectedItem == item) selectedItem = tree_.GetSelectedItem();
  HostDeleteGroup(macid);
  HostFinishChanges();
}

void Treewindow::OnRename() {
  if (renaming_) return;
  renaming_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{renaming_};
  const int section = SelectedSection();
  if (section == 0) return;
  const std::string name = std::to_string(section);
  const int32_t macid = std::atoi(qv::ReadProfileString(macrosPath_, name, "macid", "").c_str());
  const int level = LevelOf(ReadEntry(macrosPath_, section));
  const std::string tail = Text115("14", "Exclusive Bauteile können nicht umbenannt werden,") + "\n" +
                           Text115("15", "da diese mit der Macro-Datei auf Ihrem Datenträger referenziert sind!");
  if (HostIsMacroExclusive(macid) == 1) {
    ShowRenameRefusal(m_hWnd, Text115("13", "Das ausgewählte Bauteil (Macro) ist exclusiv eingefügt wurden.") +
                                  "\n" + tail);
    return;
  }
  if (level > 1) {
    for (int k = section - 1; k >= 1; --k) {
      const EntryText entry = ReadEntry(macrosPath_, k);
      const int enclosing = LevelOf(entry);
      if (enclosing >= level) continue;
      if (HostIsMacroExclusive(std::atoi(ValueOf(entry, "macid").c_str())) == 1) {
        ShowRenameRefusal(m_hWnd,
                          Text115("16", "Macro gehört einer exclusiv eingefügten Baugruppe (Macro) an!") + "\n\n" +
                              tail);
        return;
      }
      if (enclosing == 1) break;
    }
  }
  ElementRecord record{};
  std::vector<char> info(kWalkInfoBytes, '\0');
  HostReadElement(macid, &record, info.data(), kWalkInfoBytes, nullptr);
  auto& header = record.As<MacroHeaderData>();
  // The new name goes to the host with the group's block: one larger than the host takes back would lose its end.
  if (!qv::GoesBackWhole(record, kWalkInfoBytes)) {
    const std::string shown = header.name != nullptr ? qv::OemToAnsi(header.name) : std::string();
    ShowRenameRefusal(m_hWnd, qv::BlockTooLargeText("\"" + shown + "\"") + "\nDie Baugruppe wird nicht umbenannt.");
    return;
  }
  CBaugruppenname dialog(this);
  dialog.name = header.name != nullptr ? qv::OemToAnsi(header.name) : std::string();
  if (dialog.DoModal() != IDOK || dialog.name.empty()) return;
  // The host keeps group names in its OEM code page.
  std::string newName = qv::AnsiToOem(dialog.name);
  header.name = newName.data();
  const int32_t handle = HostUpdateElement(&record, nullptr);
  HostFinishChanges();
  tree_.SetItemText(selectedItem, dialog.name.c_str());
  qv::ProfileWriteBatch batch(macrosPath_);
  WritePrivateProfileStringA(name.c_str(), "macid", std::to_string(handle).c_str(), macrosPath_.c_str());
  WritePrivateProfileStringA(name.c_str(), "Name", newName.c_str(), macrosPath_.c_str());
  // The group is renamed already: a list that keeps the old name and handle, which the rebuilt tree shows and the
  // steps on this part use, is said.
  if (!batch.Commit()) SayListNotWritten();
}

BOOL Treewindow::OnHelpInfo(HELPINFO* /*helpInfo*/) {
  CConfigDateien help;
  help.ShowHelp(kelvrin_help::kStrukturansicht);
  return TRUE;
}

}  // namespace kelvrin
