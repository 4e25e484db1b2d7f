// Plain Windows dialogs on registered templates, run by the framework's modal run.
#include "platform/dialog/dialog_procedure.h"

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/dialog/cdialog.h"
#include "platform/dialog/window_functions.h"

namespace {

using ResourceKey = std::pair<HINSTANCE, int>;

std::mutex& RegistryLock() {
  static std::mutex lock;
  return lock;
}

std::map<ResourceKey, qv::DialogTemplate>& DialogTemplates() {
  static std::map<ResourceKey, qv::DialogTemplate> templates;
  return templates;
}

// The dialog object behind a procedure: its opening and every button click go to the procedure, which ends the
// run with EndDialog.
class ProcedureDialog final : public CDialog {
 public:
  ProcedureDialog(const qv::DialogTemplate& dialogTemplate, CWnd* owner, DLGPROC procedure, LPARAM parameter)
      : CDialog(dialogTemplate, owner), procedure_(procedure), parameter_(parameter) {
    for (const qv::ControlTemplate& control : dialogTemplate.controls) {
      const bool button = control.kind == qv::ControlKind::PushButton ||
                          control.kind == qv::ControlKind::CheckBox || control.kind == qv::ControlKind::RadioButton;
      if (button && control.id != IDOK && control.id != IDCANCEL && control.id != IDC_STATIC) {
        const int id = control.id;
        AddCommand(id, BN_CLICKED, [this, id] { Command(id); });
      }
    }
  }

 protected:
  BOOL OnInitDialog() override { return procedure_(m_hWnd, WM_INITDIALOG, 0, parameter_) != 0 ? TRUE : FALSE; }
  void OnOK() override { Command(IDOK); }
  void OnCancel() override { Command(IDCANCEL); }

 private:
  void Command(int id) {
    procedure_(m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
               reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
  }

  DLGPROC procedure_;
  LPARAM parameter_;
};

// The library a module handle (its load address) belongs to, by the name of its file without the extension.
std::string LibraryName(HINSTANCE module) {
  Dl_info info{};
  if (module == nullptr || dladdr(reinterpret_cast<const void*>(module), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  return std::filesystem::path(info.dli_fname).stem().string();
}

}  // namespace

namespace qv {

void RegisterDialogTemplate(HINSTANCE module, const DialogTemplate& dialogTemplate) {
  const std::lock_guard<std::mutex> hold(RegistryLock());
  DialogTemplates()[{module, dialogTemplate.id}] = dialogTemplate;
}

}  // namespace qv

INT_PTR DialogBoxParamA(HINSTANCE module, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM parameter) {
  // Only resources named by number exist here: MAKEINTRESOURCEA puts the id into the pointer's low word.
  const auto name = reinterpret_cast<uintptr_t>(templateName);
  if (procedure == nullptr || name > 0xFFFF) return -1;
  qv::DialogTemplate dialogTemplate;
  {
    const std::lock_guard<std::mutex> hold(RegistryLock());
    const auto found = DialogTemplates().find({module, static_cast<int>(name)});
    if (found == DialogTemplates().end()) return -1;
    dialogTemplate = found->second;
  }
  ProcedureDialog dialog(dialogTemplate, owner != nullptr ? CWnd::FromHandle(owner) : nullptr, procedure, parameter);
  dialog.SetResourceLibrary(LibraryName(module));
  return dialog.DoModal();
}
