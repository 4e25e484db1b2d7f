// The host's input dialog: entry n is control n; value fields are edits, buttons close the dialog with their
// number.
#include "testhost/input_dialog.h"

#include "platform/dialog/framework.h"
#include "platform/dialog/window_functions.h"

namespace qv {
namespace {

constexpr int kWidth = 180;
constexpr int kRowHeight = 16;

bool IsValue(uint8_t kind) { return kind == kInputValue || kind == kInputNumber; }
bool IsButton(uint8_t kind) { return kind == kInputButton || kind == kInputOkButton; }

DialogTemplate TemplateOf(const std::string& caption, const std::vector<InputEntry>& entries) {
  std::vector<ControlTemplate> controls;
  int y = 7;
  for (std::size_t i = 0; i < entries.size(); ++i, y += kRowHeight) {
    const InputEntry& entry = entries[i];
    const int id = static_cast<int>(i + 1);
    if (IsButton(entry.kind)) {
      controls.push_back({id, ControlKind::PushButton, entry.label, 0, {7, y, 80, 14}});
    } else {
      controls.push_back({IDC_STATIC, ControlKind::Static, entry.label, 0, {7, y + 2, 90, 8}});
      if (IsValue(entry.kind)) controls.push_back({id, ControlKind::Edit, "", 0, {100, y, 70, 14}});
    }
  }
  return DialogTemplate{0, caption, {0, 0, kWidth, y + 7}, std::move(controls)};
}

class CHostInputDlg : public CDialog {
 public:
  CHostInputDlg(const DialogTemplate& dialogTemplate, const std::vector<InputEntry>& entries)
      : CDialog(dialogTemplate), entries_(entries) {
    for (const InputEntry& entry : entries_) values_.push_back(entry.value != nullptr ? *entry.value : 0.0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const int number = static_cast<int>(i + 1);
      if (IsButton(entries_[i].kind)) MapEvent(number, ControlEvent::Click, [this, number] { OnEntryClicked(number); });
    }
  }
  int32_t answer = 0;  // 0 until the dialog closes otherwise than by a cancel

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (IsValue(entries_[i].kind)) DDX_Text(pDX, static_cast<int>(i + 1), values_[i]);
    }
  }
  void OnOK() override { Close(OkAnswer(entries_)); }
  void OnCancel() override {
    answer = 0;
    EndDialog(IDCANCEL);
  }

 private:
  // Escape sends the command IDCANCEL, which is also the number of a second entry: only a click, which gives the
  // button the focus first, chooses that entry.
  void OnEntryClicked(int number) {
    const CWnd* button = GetDlgItem(number);
    if (number == IDCANCEL && (button == nullptr || ::GetFocus() != button->m_hWnd)) return OnCancel();
    Close(number);
  }
  // Takes the fields (a refused one keeps the dialog open) and writes them through the entries' pointers.
  void Close(int32_t number) {
    if (!UpdateData(TRUE)) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (IsValue(entries_[i].kind) && entries_[i].value != nullptr) *entries_[i].value = values_[i];
    }
    answer = number;
    EndDialog(number);
  }

  const std::vector<InputEntry>& entries_;
  std::vector<double> values_;
};

}  // namespace

int32_t OkAnswer(const std::vector<InputEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind == kInputOkButton) return static_cast<int32_t>(i + 1);
  }
  return static_cast<int32_t>(entries.size() + 1);
}

int32_t RunInputDialog(const std::string& caption, const std::vector<InputEntry>& entries) {
  const DialogTemplate dialogTemplate = TemplateOf(caption, entries);
  CHostInputDlg dialog(dialogTemplate, entries);
  dialog.DoModal();
  return dialog.answer;
}

}  // namespace qv
