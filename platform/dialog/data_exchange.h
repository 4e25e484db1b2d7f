// Dialog data exchange in the manner of MFC: CDataExchange and the DDX functions between members and controls.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "platform/dialog/cdialog.h"

// One exchange in one direction. On saving, a refused field shows the framework's message, gets the focus back
// and ends the exchange: UpdateData then returns FALSE.
class QV_PLATFORM_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // Numbers are read by their leading number instead of strictly (CDialog::SetLeadingNumberMode).
  bool m_bLeadingNumbers = false;

  // The control the next exchange works on; a failure puts the focus there.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Focus to the prepared control (all its text selected when it is an edit field) and end the exchange.
  [[noreturn]] void Fail();

 private:
  HWND lastControl_ = nullptr;
  bool lastIsEdit_ = false;
};

// Numbers: shown with "%.15g" and "%d"; on saving, a text the dialog's reading refuses shows "Enter a number." or
// "Enter an integer." (in the leading mode only a text that does not start with a number is refused).
QV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, double& value);
QV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, int& value);
// A float: shown with "%.6g" (its six significant digits); on saving, read as a double and refused with
// "Enter a number." when it is no number or lies outside the range of a float.
QV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, float& value);
// The same, always by the leading number, whatever the dialog's mode.
QV_PLATFORM_API void DDX_TextLeading(CDataExchange* pDX, int id, double& value);
QV_PLATFORM_API void DDX_TextLeading(CDataExchange* pDX, int id, int& value);
QV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, CString& value);
// A character buffer of `size` bytes: on saving, at most size-1 characters and a NUL.
QV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, char* buffer, int size);
// A check box's state: 0, 1 (2 for a three-state box).
QV_PLATFORM_API void DDX_Check(CDataExchange* pDX, int id, int& value);
// The index of the checked radio button of the group that starts with button `id` (-1: none).
QV_PLATFORM_API void DDX_Radio(CDataExchange* pDX, int id, int& value);
// Showing selects the first entry that begins with the text (CComboBox::SelectString); when none does, the text
// goes into the edit field and nothing is selected. An empty text selects nothing. Saving takes the edit field's
// text (a drop-down list's selected entry), whatever was typed.
QV_PLATFORM_API void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// As DDX_CBString, with the entry equal to the text (without case) instead of one beginning with it.
QV_PLATFORM_API void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
// The index of the selected entry (-1: none).
QV_PLATFORM_API void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
QV_PLATFORM_API void DDX_LBString(CDataExchange* pDX, int id, CString& value);
QV_PLATFORM_API void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
// Range checks after the DDX of a field, on saving only: a value outside min..max shows the framework's message
// ("Enter a number between 0 and 1e+22.", "Enter an integer between 1 and 16.") and refuses that field.
QV_PLATFORM_API void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minimum, float maximum);
QV_PLATFORM_API void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum);
QV_PLATFORM_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
// Binds a control object (CComboBox, CListCtrl, CButton, ...) to the control, once per showing.
QV_PLATFORM_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

namespace qv {

// The framework's own messages.
inline constexpr const char* kEnterNumberMessage = "Enter a number.";
inline constexpr const char* kEnterIntegerMessage = "Enter an integer.";

// Switches the reading of numbers for the rest of this exchange, or for every exchange of a dialog.
QV_PLATFORM_API void SetLeadingNumberMode(CDataExchange* pDX, bool on);
QV_PLATFORM_API void SetLeadingNumberMode(CDialog& dialog, bool on);

// How DDX_Text reads a number field's text on saving: strictly (ParsePlainDouble, ParsePlainInt) or by its leading
// number; no value when the reading refuses the text. A float is refused outside a float's range. The strict
// reading is the rule for every number the user types (typed_number.h).
enum class NumberReading { Strict, Leading };
QV_PLATFORM_API std::optional<double> ReadDoubleField(std::string_view text,
                                                      NumberReading reading = NumberReading::Strict);
QV_PLATFORM_API std::optional<float> ReadFloatField(std::string_view text,
                                                    NumberReading reading = NumberReading::Strict);
QV_PLATFORM_API std::optional<int> ReadIntField(std::string_view text, NumberReading reading = NumberReading::Strict);

// The framework's refusal of a field: its message in a message box, then the focus back on the control, all its
// text selected when it is an edit field. On saving, the field exchanged last, and the exchange ends
// (CDataExchange::Fail); for a handler that acts on a control outside the exchange, that control.
[[noreturn]] QV_PLATFORM_API void RefuseField(CDataExchange* pDX, const char* message);
QV_PLATFORM_API void RefuseField(HWND control, const char* message);

// Thrown by CDataExchange::Fail and caught by UpdateData; a dialog's code does not see it.
class QV_PLATFORM_API DataExchangeFailure : public std::exception {
 public:
  const char* what() const noexcept override;
};

}  // namespace qv
