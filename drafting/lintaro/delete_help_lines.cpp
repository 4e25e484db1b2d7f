// Command 201: every help line of the drawing is deleted.
#include "drafting/lintaro/help_line_commands.h"
#include "hostapi/host_functions.h"

namespace lintaro {
namespace {

// The built-in prompt in the OEM code page (850): "Elemente löschen".
constexpr const char* kDeletePrompt = "Elemente l\x94schen";

// Deletes the element when all six attributes are the help-line set's; the walk always goes on.
int32_t DeleteCallback(void* data) {
  auto* record = static_cast<ElementRecord*>(data);
  record->head.type = -1;
  if (IsHelpLine(record->head.attributes)) HostUpdateElement(record, nullptr);
  return 0;
}

}  // namespace

void DeleteHelpLines(const HelpLineSettings& settings) {
  ShowSelectionTexts(settings, "H201", kDeletePrompt);

  ElementRecord record{};
  char info[kWalkInfoBytes] = {};
  HostForEachElement(kMaskAllTypes, 0, &DeleteCallback, &record, info, nullptr, kWalkInfoBytes);
  HostFinishChanges();
}

}  // namespace lintaro
