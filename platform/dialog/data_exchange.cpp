// Dialog data exchange: CDataExchange and the DDX functions with the framework's formats and messages.
#include "platform/dialog/data_exchange.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/dialog/list_items.h"
#include "platform/dialog/window_functions.h"
#include "platform/dialog/window_state.h"
#include "platform/message_box.h"
#include "platform/number_text.h"

using qv::detail::WindowState;

namespace {

// Prepares the control for a possible failure and returns its state. An id the dialog lacks is a
// programming error and throws logic_error rather than refusing the field.
WindowState& Control(CDataExchange* pDX, int id) {
  WindowState* control = qv::detail::Lookup(pDX->PrepareCtrl(id));
  if (control == nullptr) {
    throw std::logic_error("data exchange with control " + std::to_string(id) + ", which the dialog does not have");
  }
  return *control;
}

// As Control, but marks the control as an edit field, so that a failure selects all its text.
WindowState& EditControl(CDataExchange* pDX, int id) {
  WindowState* control = qv::detail::Lookup(pDX->PrepareEditCtrl(id));
  if (control == nullptr) {
    throw std::logic_error("data exchange with control " + std::to_string(id) + ", which the dialog does not have");
  }
  return *control;
}

void SayRefusal(const char* message) { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); }

// The focus back on a refused control for the user to type anew.
void FocusForRetyping(HWND control, bool selectAll) {
  // A null or destroyed window gets nothing; EM_SETSEL with 0 and -1 selects all the text.
  if (control == nullptr || !::IsWindow(control)) return;
  ::SetFocus(control);
  if (selectAll) ::SendMessageA(control, EM_SETSEL, 0, -1);
}

template <class T>
void ExchangeNumber(CDataExchange* pDX, int id, T& value, bool leading) {
  WindowState& control = EditControl(pDX, id);
  // Showing formats the value by its type and sets the text; the reading mode matters only on
  // saving.
  if (!pDX->m_bSaveAndValidate) {
    std::string text;
    if constexpr (std::is_same_v<T, double>) {
      text = qv::FormatDialogDouble(value);
    } else if constexpr (std::is_same_v<T, float>) {
      text = qv::FormatDialogFloat(value);
    } else {
      text = qv::FormatDialogInt(value);
    }
    ::SetWindowTextA(control.handle, text.c_str());
    return;
  }
  const qv::NumberReading reading = leading ? qv::NumberReading::Leading : qv::NumberReading::Strict;
  std::optional<T> read;
  if constexpr (std::is_same_v<T, double>) {
    read = qv::ReadDoubleField(control.text, reading);
  } else if constexpr (std::is_same_v<T, float>) {
    read = qv::ReadFloatField(control.text, reading);
  } else {
    read = qv::ReadIntField(control.text, reading);
  }
  // RefuseField does not return, so the dereference below runs only with a value. An int field
  // gets the integer message, and a double or float field gets the number message.
  if (!read) qv::RefuseField(pDX, std::is_same_v<T, int> ? qv::kEnterIntegerMessage : qv::kEnterNumberMessage);
  value = *read;
}

bool IsDropDownList(const WindowState& control) {
  return control.kind == qv::ControlKind::ComboBox && (control.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

void ShowComboString(WindowState& combo, const CString& value, bool exact) {
  const HWND handle = combo.handle;
  if (!value.empty()) {
    // FindEntry searches from the start (-1); exact asks for an entry equal to the text rather
    // than one beginning with it.
    const int found = qv::detail::FindEntry(combo, -1, value, exact);
    if (found >= 0) {
      qv::detail::SelectEntry(combo, found);
      return;
    }
  }
  // An empty text shows an empty field rather than the first entry that every entry's start matches.
  qv::detail::SelectEntry(combo, -1);
  // The combo is found again by its handle after selecting. Its text is set only while it still
  // exists and is not a drop-down list, whose field shows only entries.
  if (WindowState* still = qv::detail::Lookup(handle); still != nullptr && !IsDropDownList(*still)) {
    qv::detail::SetText(*still, value, qv::detail::Origin::Program);
  }
}

}  // namespace

namespace qv {

const char* DataExchangeFailure::what() const noexcept { return "dialog data exchange refused a field"; }

void SetLeadingNumberMode(CDataExchange* pDX, bool on) {
  // A null exchange is ignored. The mode then holds for the rest of that exchange only.
  if (pDX != nullptr) pDX->m_bLeadingNumbers = on;
}

void SetLeadingNumberMode(CDialog& dialog, bool on) { dialog.SetLeadingNumberMode(on); }

std::optional<double> ReadDoubleField(std::string_view text, NumberReading reading) {
  return reading == NumberReading::Leading ? ParseLeadingDouble(text) : ParsePlainDouble(text);
}

std::optional<float> ReadFloatField(std::string_view text, NumberReading reading) {
  const std::optional<double> wide = ReadDoubleField(text, reading);
  // A value beyond a float's largest, such as 1e39, or an infinity is refused instead of becoming
  // an infinite float.
  if (!wide || std::fabs(*wide) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*wide);
}

std::optional<int> ReadIntField(std::string_view text, NumberReading reading) {
  return reading == NumberReading::Leading ? ParseLeadingInt(text) : ParsePlainInt(text);
}

void RefuseField(CDataExchange* pDX, const char* message) {
  SayRefusal(message);
  // The message comes first, then Fail moves the focus and throws.
  pDX->Fail();
}

void RefuseField(HWND control, const char* message) {
  SayRefusal(message);
  const WindowState* state = detail::Lookup(control);
  // All the text is selected only for an edit control. An unknown handle gets the message and,
  // through FocusForRetyping, nothing more.
  FocusForRetyping(control, state != nullptr && state->kind == ControlKind::Edit);
}

}  // namespace qv

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  lastControl_ = ::GetDlgItem(m_pDlgWnd != nullptr ? m_pDlgWnd->m_hWnd : nullptr, id);
  lastIsEdit_ = false;
  return lastControl_;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  // PrepareCtrl clears the edit flag, so it must run before the flag is set.
  PrepareCtrl(id);
  lastIsEdit_ = true;
  return lastControl_;
}

void CDataExchange::Fail() {
  FocusForRetyping(lastControl_, lastIsEdit_);
  throw qv::DataExchangeFailure();
}

// The plain overloads follow the exchange's m_bLeadingNumbers; the Leading ones always pass true.
void DDX_Text(CDataExchange* pDX, int id, double& value) { ExchangeNumber(pDX, id, value, pDX->m_bLeadingNumbers); }

void DDX_Text(CDataExchange* pDX, int id, int& value) { ExchangeNumber(pDX, id, value, pDX->m_bLeadingNumbers); }

void DDX_Text(CDataExchange* pDX, int id, float& value) { ExchangeNumber(pDX, id, value, pDX->m_bLeadingNumbers); }

void DDX_TextLeading(CDataExchange* pDX, int id, double& value) { ExchangeNumber(pDX, id, value, true); }

void DDX_TextLeading(CDataExchange* pDX, int id, int& value) { ExchangeNumber(pDX, id, value, true); }

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  WindowState& control = EditControl(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    // Saving takes the kept text as it is; no number reading or refusal applies to a string.
    value = control.text;
  } else {
    ::SetWindowTextA(control.handle, value.c_str());
  }
}

void DDX_Text(CDataExchange* pDX, int id, char* buffer, int size) {
  WindowState& control = EditControl(pDX, id);
  // The control is prepared before the buffer check, so an unknown id still throws. A null buffer
  // or a size of 0 exchanges nothing.
  if (buffer == nullptr || size <= 0) return;
  if (pDX->m_bSaveAndValidate) {
    ::GetWindowTextA(control.handle, buffer, size);
  } else {
    // Shows at most what the buffer can hold, even when it lacks its NUL.
    ::SetWindowTextA(control.handle, std::string(buffer, strnlen(buffer, static_cast<std::size_t>(size))).c_str());
  }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  WindowState& control = Control(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(control.check);
  } else {
    ::SendMessageA(control.handle, BM_SETCHECK, static_cast<WPARAM>(value < 0 ? BST_CHECKED : value), 0);
  }
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  WindowState& first = Control(pDX, id);
  const std::vector<WindowState*> group = qv::detail::RadioGroup(first);
  if (pDX->m_bSaveAndValidate) {
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
      // The loop does not stop at a match, so with two checked buttons the later index wins. With
      // buttons 0..2 and only the second checked, the value is 1.
      if (group[i]->check == BST_CHECKED) value = static_cast<int>(i);
    }
  } else {
    for (std::size_t i = 0; i < group.size(); ++i) {
      // The check is set in the state directly, without messages; a value outside 0..size-1
      // unchecks every button of the group.
      group[i]->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
    }
  }
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  WindowState& combo = Control(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = combo.text;
  } else {
    ShowComboString(combo, value, false);
  }
}

void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) {
  WindowState& combo = Control(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = combo.text;
  } else {
    ShowComboString(combo, value, true);
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  WindowState& combo = Control(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    index = combo.curSel;
  } else {
    qv::detail::SelectEntry(combo, index);
  }
}

void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
  WindowState& list = Control(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = qv::detail::EntryText(list, list.curSel);
  } else if (value.empty() || qv::detail::SelectEntryByPrefix(list, -1, value) < 0) {
    qv::detail::SelectEntry(list, -1);
  }
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
  WindowState& list = Control(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    index = list.curSel;
  } else {
    qv::detail::SelectEntry(list, index);
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  const HWND handle = pDX->PrepareCtrl(id);
  if (handle == nullptr) {
    throw std::logic_error("DDX_Control with control " + std::to_string(id) + ", which the dialog does not have");
  }
  // A second exchange with the same window returns at once.
  if (control.m_hWnd == handle) return;
  // An object bound to another window is first let go of it. Attach then fails only when this
  // window belongs to another object.
  if (control.m_hWnd != nullptr) control.Detach();
  if (!control.Attach(handle)) {
    throw std::logic_error("DDX_Control: control " + std::to_string(id) + " is bound to another object already");
  }
}

namespace {

// The framework's range message, the bounds formatted as the field shows its numbers.
[[noreturn]] void RefuseRange(CDataExchange* pDX, const char* kind, const std::string& minimum,
                              const std::string& maximum) {
  // Example: DDV_MinMaxInt with 20, 1 and 16 builds 'Enter an integer between 1 and 16.' and
  // refuses the field.
  const std::string message = std::string("Enter ") + kind + " between " + minimum + " and " + maximum + ".";
  qv::RefuseField(pDX, message.c_str());
}

}  // namespace

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minimum, float maximum) {
  // Only saving checks. A NaN fails both comparisons and is refused.
  if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  RefuseRange(pDX, "a number", qv::FormatDialogFloat(minimum), qv::FormatDialogFloat(maximum));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum) {
  if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  RefuseRange(pDX, "a number", qv::FormatDialogDouble(minimum), qv::FormatDialogDouble(maximum));
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
  if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  RefuseRange(pDX, "an integer", qv::FormatDialogInt(minimum), qv::FormatDialogInt(maximum));
}
