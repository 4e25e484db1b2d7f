// The select-and-apply frame of Dimvor's commands.
#include "drafting/dimvor/select_and_apply.h"

#include <string>

#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

// Mouse-button texts outside a point input carry no mode.
constexpr int16_t kPlainMouseTexts = 0;

void ShowPrompt(const SelectionTexts& texts) {
  // Key "1" of the command's section, falling back to the command's built-in OEM prompt.
  HostShowPrompt(LanguageText(texts.section, "1", texts.oemPrompt).c_str());
}

void ShowMouseTexts(const SelectionTexts& texts) {
  const std::string left = LanguageText(texts.section, "2", texts.oemLeftButton);
  // The right button uses key "3" with the shared "zurück" text as fallback, for every command.
  const std::string right = LanguageText(texts.section, "3", kBackText);
  HostSetMouseTexts(left.c_str(), right.c_str(), kPlainMouseTexts);
}

}  // namespace

void ShowPromptAndMouseTexts(const SelectionTexts& texts) {
  ShowPrompt(texts);
  ShowMouseTexts(texts);
}

void ShowMouseTextsAndPrompt(const SelectionTexts& texts) {
  ShowMouseTexts(texts);
  ShowPrompt(texts);
}

void SelectElements(PluginCallback callback) {
  // The filter is widened to every type, so IsDimension in the callback has to reject elements
  // that are not dimensions.
  HostSetSelectionFilter(kMaskAllTypes, 0);
  ElementRecord record{};
  HostSelectElements(callback, &record, State().info, nullptr, kInfoBytes, 0);
}

void RunSelectAndApply(const SelectionTexts& texts, bool clearInfo, PluginCallback callback) {
  // The counter is reset before each selection, so CountElement counts from 1 for the first
  // element.
  State().elementCounter = 0;
  if (clearInfo) ClearInfo();
  ShowPromptAndMouseTexts(texts);
  SelectElements(callback);
}

bool IsDimension(const ElementRecord& record) {
  // The bound is inclusive at both ends, from the horizontal dimension type through the radius
  // dimension type.
  return record.head.type >= kTypeDimHorizontal && record.head.type <= kTypeDimRadius;
}

void WriteBack(ElementRecord& record) {
  // Each element is updated and its change finished at once, rather than collected until the end.
  HostUpdateElement(&record, nullptr);
  HostFinishChanges();
}

int32_t CountElement() {
  uint16_t& counter = State().elementCounter;
  ++counter;
  // Example: the 499th element gives 0 and the 500th gives 2, which ends the selection.
  return counter == kMaxElementsPerSelection ? 2 : 0;
}

}  // namespace dimvor
