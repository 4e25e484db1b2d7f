// A number the user types: the data exchange's strict reading and its refusal, for every field, text and cell.
#include "platform/dialog/typed_number.h"

#include <string>

#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"

namespace qv {

namespace {

// The control's text as the window state holds it, or an empty text when the dialog has no child
// with that id, which the rule then reads like any typed text.
std::string ControlText(HWND dialog, int id) {
  const detail::WindowState* control = detail::Child(dialog, id);
  return control != nullptr ? control->text : std::string();
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text) { return ReadDoubleField(text); }

std::optional<float> ReadTypedFloat(std::string_view text) { return ReadFloatField(text); }

std::optional<int> ReadTypedCount(std::string_view text) { return ReadIntField(text); }

void RefuseTypedNumber(HWND control) { RefuseField(control, kEnterNumberMessage); }

void RefuseTypedCount(HWND control) { RefuseField(control, kEnterIntegerMessage); }

// Reads the text first and refuses only when it gives no value, so a text that reads leaves the
// focus where it is; the refusal goes to the control's own window.
std::optional<double> TakeTypedNumber(HWND dialog, int id) {
  const std::optional<double> value = ReadTypedNumber(ControlText(dialog, id));
  if (!value) RefuseTypedNumber(::GetDlgItem(dialog, id));
  return value;
}

// A float out of range is refused with the same number message as any unreadable number.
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

// Only while saving; the refusal goes through the exchange, landing on its last control.
void DDV_TypedNumber(CDataExchange* pDX, std::string_view text) {
  if (pDX->m_bSaveAndValidate && !ReadTypedNumber(text)) RefuseField(pDX, kEnterNumberMessage);
}

void DDV_TypedCount(CDataExchange* pDX, std::string_view text) {
  if (pDX->m_bSaveAndValidate && !ReadTypedCount(text)) RefuseField(pDX, kEnterIntegerMessage);
}

}  // namespace qv
