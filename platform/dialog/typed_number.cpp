// A number the user types: the strict reading, and its refusal with the framework's message and the focus kept.
#include "platform/dialog/typed_number.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/dialog/number_text.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"
#include "platform/message_box.h"

namespace qv {

namespace {

void Refuse(HWND control, const char* message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  const detail::WindowState* state = detail::Lookup(control);
  if (state == nullptr) return;
  ::SetFocus(control);
  if (state->kind == ControlKind::Edit) ::SendMessageA(control, EM_SETSEL, 0, -1);
}

std::string ControlText(HWND dialog, int id) {
  const detail::WindowState* control = detail::Child(dialog, id);
  return control != nullptr ? control->text : std::string();
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text) { return ParsePlainDouble(text); }

std::optional<float> ReadTypedFloat(std::string_view text) {
  const std::optional<double> value = ReadTypedNumber(text);
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<int> ReadTypedCount(std::string_view text) { return ParsePlainInt(text); }

void RefuseTypedNumber(HWND control) { Refuse(control, kEnterNumberMessage); }

void RefuseTypedCount(HWND control) { Refuse(control, kEnterIntegerMessage); }

std::optional<double> TakeTypedNumber(HWND dialog, int id) {
  const std::optional<double> value = ReadTypedNumber(ControlText(dialog, id));
  if (!value) RefuseTypedNumber(::GetDlgItem(dialog, id));
  return value;
}

std::optional<float> TakeTypedFloat(HWND dialog, int id) {
  const std::optional<float> value = ReadTypedFloat(ControlText(dialog, id));
  if (!value) RefuseTypedNumber(::GetDlgItem(dialog, id));
  return value;
}

std::optional<int> TakeTypedCount(HWND dialog, int id) {
  const std::optional<int> value = ReadTypedCount(ControlText(dialog, id));
  if (!value) RefuseTypedCount(::GetDlgItem(dialog, id));
  return value;
}

void DDV_TypedNumber(CDataExchange* pDX, std::string_view text) {
  if (!pDX->m_bSaveAndValidate || ReadTypedNumber(text)) return;
  AfxMessageBox(kEnterNumberMessage, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}

void DDV_TypedCount(CDataExchange* pDX, std::string_view text) {
  if (!pDX->m_bSaveAndValidate || ReadTypedCount(text)) return;
  AfxMessageBox(kEnterIntegerMessage, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}

}  // namespace qv
