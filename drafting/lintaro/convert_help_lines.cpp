// Command 202: elements the user selects become help lines.
#include "drafting/lintaro/help_line_commands.h"
#include "hostapi/host_functions.h"

namespace lintaro {
namespace {

// The built-in prompt in the OEM code page (850): "EDIT Lintaronien".
constexpr const char* kConvertPrompt = "EDIT Lintaronien";

// Elements converted in the running selection.
uint16_t g_converted = 0;

// Gives the element the help-line attributes; stops the selection once the limit is reached (the element that
// reaches it is still converted).
int32_t ConvertCallback(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  TakeHelpLineAttributes(record->head.attributes);
  HostUpdateElement(record, nullptr);
  ++g_converted;
  return g_converted >= kMaxConvertedElements ? 2 : 0;
}

}  // namespace

void ConvertToHelpLines(const HelpLineSettings& settings) {
  g_converted = 0;
  ShowSelectionTexts(settings, "H202", kConvertPrompt);

  HostSetSelectionFilter(kMaskAllTypes, 0);
  ElementRecord record{};
  char info[kWalkInfoBytes] = {};
  HostSelectElements(&ConvertCallback, &record, info, nullptr, kWalkInfoBytes, 0);
  HostFinishChanges();
}

}  // namespace lintaro
