// The dialog framework in one include: windows, dialogs, data exchange, controls (drawing: device_context.h).
#pragma once

#include "platform/dialog/cbutton.h"
#include "platform/dialog/cdialog.h"
#include "platform/dialog/cedit.h"
#include "platform/dialog/combo_box.h"
#include "platform/dialog/cstatic.h"
#include "platform/dialog/cwnd.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/dialog_template.h"
#include "platform/dialog/grid_ctrl.h"
#include "platform/dialog/list_box.h"
#include "platform/dialog/list_ctrl.h"
#include "platform/dialog/menu.h"
#include "platform/dialog/number_text.h"
#include "platform/dialog/win_messages.h"
#include "platform/dialog/window_functions.h"
