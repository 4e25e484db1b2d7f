// The opening step of the position-symbol dialog, the same in both libraries that place balloons: caption and
// button texts from the language file, the circle choice of the settings checked.
#pragma once

#include "platform/dialog/cdialog.h"

namespace qv::bom {

void OpenBalloonDialog(CDialog& dialog, int withCircle, int withoutCircle, int options);

}  // namespace qv::bom
