// A number the user types: one rule for every dialog field, combo box text and list cell where a number is wanted,
// and the refusal that goes with it.
//
// The rule is the strict reading of the data exchange (ReadDoubleField, ReadFloatField, ReadIntField): a text is
// taken when it reads whole as a finite number, blanks around it allowed, a point as the decimal mark; a count only
// as a whole number. Anything else ("12,5", "10 mm", "", "abc", "1e400", "6.5" for a count) is refused as the
// exchange refuses a field (RefuseField): the framework's message ("Enter a number.", "Enter an integer."), the
// control gets the focus back and nothing is taken. A decimal comma is refused in every field alike, as the strict
// exchange refuses it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/dialog/data_exchange.h"

namespace qv {

// The number or count a typed text reads as; no value when the rule refuses it. A field that holds a float takes
// only a number within a float's range, as DDX_Text refuses any other for a float.
QV_PLATFORM_API std::optional<double> ReadTypedNumber(std::string_view text);
QV_PLATFORM_API std::optional<float> ReadTypedFloat(std::string_view text);
QV_PLATFORM_API std::optional<int> ReadTypedCount(std::string_view text);

// Says the refusal in the framework's message box and puts the focus back on the control (all its text selected
// when it is an edit field). For a text outside a field, a list cell, pass the list.
QV_PLATFORM_API void RefuseTypedNumber(HWND control);
QV_PLATFORM_API void RefuseTypedCount(HWND control);

// A dialog control's text read by the rule; a refused one is said and gets the focus back, and gives no value.
QV_PLATFORM_API std::optional<double> TakeTypedNumber(HWND dialog, int id);
QV_PLATFORM_API std::optional<float> TakeTypedFloat(HWND dialog, int id);
QV_PLATFORM_API std::optional<int> TakeTypedCount(HWND dialog, int id);

// On saving: a number the dialog keeps as its text (an editable combo box's text, an edit exchanged as a CString)
// must read by the rule; otherwise it is refused on the control exchanged last, as DDX_Text refuses a number
// field, and the exchange ends. Nothing happens on showing.
QV_PLATFORM_API void DDV_TypedNumber(CDataExchange* pDX, std::string_view text);
QV_PLATFORM_API void DDV_TypedCount(CDataExchange* pDX, std::string_view text);

}  // namespace qv
