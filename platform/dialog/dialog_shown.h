// What a person reads on a modal dialog as it opens: its caption and the text of each control. A recorder set here
// sees every dialog once its initialisation is done, before the user acts, so that a check can read every label a
// command shows (no key number or empty label where words belong).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/dialog_template.h"
#include "platform/platform_api.h"

namespace qv {

struct ShownControl {
  int id = 0;
  ControlKind kind = ControlKind::Static;
  std::string text;          // as shown (1252)
  std::string templateText;  // the template's caption of the control
  DWORD style = 0;
  bool visible = true;
  bool picture = false;  // a bitmap is shown in it
};

struct ShownDialog {
  int templateId = 0;
  std::string caption;  // as shown (1252)
  std::vector<ShownControl> controls;
};

// Called with each dialog as it opens, until replaced; an empty function records nothing.
using DialogShownRecorder = std::function<void(const ShownDialog&)>;
QV_PLATFORM_API void SetDialogShownRecorder(DialogShownRecorder recorder);

namespace detail {
// The recorder in effect, or an empty function.
const DialogShownRecorder& DialogShownRecorderInEffect();
}  // namespace detail

}  // namespace qv
