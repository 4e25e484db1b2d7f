// The templates of the component browser (15000) and of its large preview (15003).
#pragma once

#include "platform/dialog/dialog_template.h"

qv::DialogTemplate BauteileTemplate();
qv::DialogTemplate GrosseVorschauTemplate();
