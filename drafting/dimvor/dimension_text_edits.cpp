// Edits of the texts of selected dimensions: additional text (111), cancelled associativity (112), recomputed
// value (113), and the text moved across (114) or along (115) its direction.
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "drafting/dimvor/dimension_text.h"
#include "drafting/dimvor/dimvor_commands.h"
#include "drafting/dimvor/dimvor_state.h"
#include "drafting/dimvor/dimvor_texts.h"
#include "drafting/dimvor/drawing_scale.h"
#include "drafting/dimvor/input_field.h"
#include "drafting/dimvor/select_and_apply.h"
#include "drafting/dimvor/text_direction.h"
#include "hostapi/host_functions.h"

namespace dimvor {
namespace {

// Built-in texts in the OEM code page (850): "Assoziativität aufheben".
constexpr SelectionTexts kAdditionalTextTexts{"DV111", "Zusatztext", kSelectDimensionText};
constexpr SelectionTexts kAssociativityTexts{"DV112", "Assoziativit\x84" "t aufheben", kSelectDimensionText};
constexpr SelectionTexts kRecomputeTexts{"DV113", "Mass neu berechnen", kSelectDimensionText};
constexpr SelectionTexts kMoveAcrossTexts{"DV114", "Verschieben Masszahl", kSelectDimensionText};
constexpr SelectionTexts kMoveAlongTexts{"DV115", "Verschieben Masszahl", kSelectDimensionText};
constexpr const char* kMoveCaption = "Masszahlverschiebung";
constexpr const char* kMoveLabel = "Verschieben um";

// The distance the move dialog shows first.
constexpr double kFirstMoveDistance = 1.0;

// The buffer a changed dimension text is built in, and the fresh one a recomputed number is written into.
DimensionTextBuffer g_edited{};

// 111: the typed text behind the old one, counted as its suffix; the grown text keeps its place.
int32_t AdditionalTextCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  if (IsDimension(record)) {
    DimensionData& d = record.As<DimensionData>();
    const std::optional<TextDirection> direction = TextDirectionOf(d);
    const std::string added = State().textBuffer;
    if (direction && ReplaceDimensionText(d, DimensionTextOf(d) + added, g_edited)) {
      const double p[] = {d.textX, d.textY};
      const auto length = static_cast<double>(added.empty() ? 1 : added.size());
      d.suffixLength = static_cast<uint8_t>(length);
      HostLayoutDimension(record.head.type, 0, &d);
      const double back = 0.5 * length * (d.size16 + d.size32);
      d.textX = p[0] - back * direction->along.x;
      d.textY = p[1] - back * direction->along.y;
      WriteBack(record);
    }
  }
  return CountElement();
}

// 112: the text no longer follows the geometry; flags other than 0 and 1 stay. Not counted.
int32_t CancelAssociativityCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  if (IsDimension(record)) {
    DimensionData& d = record.As<DimensionData>();
    if (d.fixedText == 0 || d.fixedText == 1) d.fixedText = 1;
    WriteBack(record);
  }
  return 0;
}

// 113: the value measured along the dimension line at the drawing's scale, the host's number for it between
// the first character of the old text (for any prefix count) and the old suffix.
int32_t RecomputeCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  DrawingSettings settings{};
  HostGetDrawingSettings(&settings);
  if (IsDimension(record)) {
    DimensionData& d = record.As<DimensionData>();
    d.value = std::hypot(d.lineX2 - d.lineX1, d.lineY2 - d.lineY1) / settings.scale;
    d.fixedText = 0;
    const std::string old = DimensionTextOf(d);
    const std::string prefix = KeptPrefix(old, d.prefixLength);
    const std::string suffix = KeptSuffix(old, d.suffixLength);
    std::memset(g_edited.bytes, 0, sizeof g_edited.bytes);
    d.text = g_edited.bytes;
    HostFormatDimensionValue(d.value, g_edited.bytes, "", "");
    if (ReplaceDimensionText(d, prefix + DimensionTextOf(d) + suffix, g_edited)) WriteBack(record);
  }
  return CountElement();
}

// 114 and 115: by the move distance across, (-sin a, cos a), or along, (cos a, sin a), the text's direction.
template <bool across>
int32_t MoveCallback(void* data) {
  auto& record = *static_cast<ElementRecord*>(data);
  if (IsDimension(record)) {
    DimensionData& d = record.As<DimensionData>();
    if (const std::optional<TextDirection> direction = TextDirectionOf(d)) {
      const PointXY way = across ? direction->across : direction->along;
      d.textX += State().moveDistance * way.x;
      d.textY += State().moveDistance * way.y;
      WriteBack(record);
    }
  }
  return CountElement();
}

// The counter is set once: only the selection in which it reaches the limit is stopped.
void MoveText(const SelectionTexts& texts, PluginCallback callback) {
  State().elementCounter = 0;
  double distance = kFirstMoveDistance;
  ShowPromptAndMouseTexts(texts);
  const std::string caption = LanguageText(texts.section, "4", kMoveCaption);
  const std::string label = LanguageText(texts.section, "5", kMoveLabel);
  for (;;) {
    InputField field = Field(label, kInputValue, &distance);
    const auto answer = static_cast<int16_t>(HostInputDialog(1, caption.c_str(), &field));
    State().moveDistance = distance;
    if (answer == 0) return;
    SelectElements(callback);
  }
}

}  // namespace

void AdditionalText() {
  LibraryState& state = State();
  ClearInfo();
  ShowMouseTextsAndPrompt(kAdditionalTextTexts);
  const std::string prompt = LanguageText(kAdditionalTextTexts.section, "1", kAdditionalTextTexts.oemPrompt);
  while (static_cast<int16_t>(HostInputText(prompt.c_str(), state.textBuffer, kTextBufferChars)) != 0) {
    const std::size_t length = strnlen(state.textBuffer, kTextBufferChars - 1);
    state.textBuffer[length] = ' ';
    state.textBuffer[length + 1] = '\0';
    SelectElements(&AdditionalTextCallback);
    ClearInfo();
  }
}

void CancelAssociativity() { RunSelectAndApply(kAssociativityTexts, true, &CancelAssociativityCallback); }
void RecomputeValue() {
  // The callback divides by the scale: with none usable no dimension is selected or changed.
  if (!UsableDrawingScale()) return;
  RunSelectAndApply(kRecomputeTexts, true, &RecomputeCallback);
}
void MoveTextAcross() { MoveText(kMoveAcrossTexts, &MoveCallback<true>); }
void MoveTextAlong() { MoveText(kMoveAlongTexts, &MoveCallback<false>); }

}  // namespace dimvor
