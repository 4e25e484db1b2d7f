// A small dialog for the functions that work on a dialog's items: an edit field, a combo box and a frame, with a
// test's own work run while the dialog is open.
#pragma once

#include <functional>

#include "platform/dialog/cdialog.h"
#include "platform/dialog/combo_box.h"

namespace qv::test {

class ItemsDialog : public CDialog {
 public:
  static constexpr int kEdit = 100;
  static constexpr int kCombo = 200;
  static constexpr int kFrame = 300;

  explicit ItemsDialog(std::function<void(ItemsDialog&)> work) : CDialog(Template()), work_(std::move(work)) {}

  BOOL OnInitDialog() override {
    BOOL focus = CDialog::OnInitDialog();
    work_(*this);
    return focus;
  }

  std::vector<std::string> ComboEntries() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
    std::vector<std::string> entries;
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      entries.push_back(text);
    }
    return entries;
  }

 private:
  static DialogTemplate Template() {
    DialogTemplate t;
    t.id = 9100;
    t.caption = "Prüfdialog";
    t.rect = {0, 0, 200, 120};
    t.controls = {
        {kEdit, ControlKind::Edit, "", WS_TABSTOP, {10, 10, 80, 14}, {}},
        {kCombo, ControlKind::ComboBox, "", CBS_DROPDOWN | WS_TABSTOP, {10, 30, 80, 60}, {"vorher"}},
        {kFrame, ControlKind::Picture, "", 0, {100, 10, 80, 60}, {}},
        {IDOK, ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {90, 100, 50, 14}, {}},
        {IDCANCEL, ControlKind::PushButton, "Abbrechen", WS_TABSTOP, {145, 100, 50, 14}, {}},
    };
    return t;
  }

  std::function<void(ItemsDialog&)> work_;
};

// Runs work while the dialog is open; the default user then closes it.
inline void WithOpenDialog(std::function<void(ItemsDialog&)> work) {
  ItemsDialog dialog(std::move(work));
  dialog.DoModal();
}

}  // namespace qv::test
