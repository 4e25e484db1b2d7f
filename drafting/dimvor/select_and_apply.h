// The select-and-apply frame of Dimvor's commands: the user selects elements, the command's callback changes
// each selected dimension and writes it back at once.
#pragma once

#include <cstdint>

#include "hostapi/host_callback.h"
#include "hostapi/records.h"

namespace dimvor {

// A counting callback stops the selection when the element counter reaches exactly this value.
constexpr uint16_t kMaxElementsPerSelection = 500;

// What the frame asks the user with: the command's language section ("DV104"), its built-in prompt and left
// mouse-button text (OEM).
struct SelectionTexts {
  const char* section;
  const char* oemPrompt;
  const char* oemLeftButton;
};

// Prompt (key "1") and mouse-button texts (keys "2" and "3"), in this order.
void ShowPromptAndMouseTexts(const SelectionTexts& texts);
// Mouse-button texts, then the prompt.
void ShowMouseTextsAndPrompt(const SelectionTexts& texts);

// Every element type selectable, then the host's selection with the callback, the information buffer and its
// size; the callback runs once for each selected element.
void SelectElements(PluginCallback callback);

// The frame as most commands run it: the element counter set to 0, the information buffer cleared when asked,
// prompt and mouse texts, the selection.
void RunSelectAndApply(const SelectionTexts& texts, bool clearInfo, PluginCallback callback);

// Whether the element is a dimension (types 6 to 11), the only elements the callbacks change.
bool IsDimension(const ElementRecord& record);

// Writes the changed dimension back and ends the change.
void WriteBack(ElementRecord& record);

// Counts the element received: 2 (stop the selection) when the counter reaches exactly the limit, else 0.
int32_t CountElement();

}  // namespace dimvor
