// Commands 130 to 132: pick an element, take over its group and/or layer as the current attributes.
#include "mech/attribute_takeover.h"

#include <cstring>
#include <memory>

#include "foundation/ini_texts.h"
#include "hostapi/host_functions.h"
#include "mech/kelvrin_strings.h"

namespace {

// The host's selector of the current drawing attributes.
constexpr int16_t kCurrentAttributes = 240;
// The picked element's information buffer.
constexpr int16_t kPickInfoBytes = 32000;
constexpr uint8_t kUnsetByte = 255;
constexpr int16_t kUnsetNumber = -1;

// Loads the prompt and button texts from the section under keys 1 to 3, with the literals as
// defaults, then lets the user pick an element of any type. Only a successful pick reads, merges
// and writes back the current attributes, so a cancelled pick changes nothing. Either way the
// prompt becomes clearedPrompt, the mouse texts are blanked and 1 is returned.
int16_t RunTakeOver(TakeOver what, const char* section, const char* prompt, const char* clearedPrompt) {
  const std::string strings = KelvrinStringsFile();
  IniToHostPrompt(prompt, section, "1", strings.c_str());
  char left[kButtonTextBytes] = "Element wählen";
  char right[kButtonTextBytes] = "zurück";
  IniToHostButtonTexts(left, right, section, "2", "3", strings.c_str());

  PointXY point{};
  auto record = std::make_unique<ElementRecord>();
  auto info = std::make_unique<char[]>(kPickInfoBytes);
  if (static_cast<int16_t>(HostPickElement(kMaskAllTypes, kMaskAllTypes, &point, 0, 0, record.get(), info.get(),
                                           kPickInfoBytes, 0, 0)) != 0) {
    AttributeSet picked{};
    std::memcpy(&picked, &record->head.attributes, sizeof picked);
    AttributeSet current{};
    HostGetCurrentAttributes(kCurrentAttributes, &current);
    // Example: with Group taken, current group 5, layer -1, pen 3, the other byte fields 255, and
    // picked group 9 and layer 4, the result has group 9, layer still -1, and mask kFieldGroup |
    // kFieldPen.
    AttributeSet taken = TakeOverAttributes(current, picked, what);
    HostSetCurrentAttributes(kCurrentAttributes, &taken);
  }
  HostShowPrompt(clearedPrompt);
  HostSetMouseTexts(" ", " ", 0);
  return 1;
}

}  // namespace

AttributeSet TakeOverAttributes(const AttributeSet& current, const AttributeSet& picked, TakeOver what) {
  AttributeSet set = current;
  uint16_t mask = 0;
  if (what != TakeOver::Layer) {
    set.group = picked.group;
    mask |= kFieldGroup;
  } else if (current.group != kUnsetNumber) {
    mask |= kFieldGroup;
  }
  if (what != TakeOver::Group) {
    set.layer = picked.layer;
    mask |= kFieldLayer;
  } else if (current.layer != kUnsetNumber) {
    mask |= kFieldLayer;
  }
  if (current.pen != kUnsetByte) mask |= kFieldPen;
  if (current.lineStyle != kUnsetByte) mask |= kFieldLineStyle;
  if (current.colour != kUnsetByte) mask |= kFieldColour;
  if (current.width != kUnsetByte) mask |= kFieldWidth;
  set.handleOrMask = mask;
  return set;
}

int16_t RunGruppeUebernehmenCommand() { return RunTakeOver(TakeOver::Group, "130", "Gruppe übernehmen", " "); }

int16_t RunLayerUebernehmenCommand() { return RunTakeOver(TakeOver::Layer, "131", "Layer übernehmen", " "); }

int16_t RunLayerGruppeUebernehmenCommand() {
  // Only this command leaves "Grundeinstellungen" as the prompt; the other two blank it.
  return RunTakeOver(TakeOver::LayerAndGroup, "132", "Layer u. Gruppe übernehmen", "Grundeinstellungen");
}
