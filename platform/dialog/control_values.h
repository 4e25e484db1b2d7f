// The values a dialog's controls hold, as the transcript shows them when the user presses OK.
#pragma once

#include <string>

#include "platform/dialog/window_state.h"

namespace qv::detail {

// One line per control that holds a value the user can change (edit fields, check and radio boxes, combo and
// list boxes, list views): "id: value". Texts are the controls' own (1252); lines end in "\n".
std::string ControlValues(const WindowState& dialogWindow);

}  // namespace qv::detail
