// The control texts both position-symbol options dialogs take from language section [117-O].
#pragma once

#include "platform/dialog/cwnd.h"

namespace qv::bom {

// Sets the caption, the OK and Cancel texts and the texts of keys "2" to "15" ([117-O]; each key's default is the
// key itself); `numberCircleBox` is the group box of the number circle, the control of key "2".
void SetBalloonOptionsTexts(CWnd& dialog, int numberCircleBox);

}  // namespace qv::bom
