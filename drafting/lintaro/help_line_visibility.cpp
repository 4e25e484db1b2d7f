// Commands 203 and 204: the help-line layer and group hidden or shown in the host's layer and group tables.
#include <cstring>

#include "drafting/lintaro/help_line_commands.h"
#include "hostapi/host_functions.h"

namespace lintaro {
namespace {

// Tables and operations of the host's layer and group table functions.
constexpr int32_t kLayerTable = 2;
constexpr int32_t kGroupTable = 1;
constexpr int32_t kReadFirst = 2;
constexpr int32_t kReadNext = 5;
constexpr int32_t kNewIndex = 7;
constexpr int32_t kWriteBack = 12;
constexpr int32_t kStoreFirst = 13;
constexpr int32_t kStoreAt = 14;
constexpr int16_t kAfterLayers = 1;
constexpr int16_t kAfterGroups = 2;

// The host keeps its position in a table in this buffer between the calls on that table.
constexpr std::size_t kAccessBytes = 256;

// The name of a layer or group this library adds.
constexpr const char* kEntryName = "QuorORNIVO-Lintaronien";

constexpr uint8_t kVisibleBit = 1;

enum class Visibility { kHide, kShow };

// Changes the flags of the table's entry of `number`, or adds the entry when the table lacks it: shown (flags 1)
// when the user asked to show it, hidden (flags 0) when to hide it. Returns the table's handle for closing.
int32_t SetVisibility(int32_t tableKind, int16_t number, Visibility visibility) {
  char access[kAccessBytes] = {};
  const int32_t table = HostOpenLayerGroupTable(tableKind, access);
  LayerGroupEntry entry{};
  for (int32_t index = HostLayerGroupTableEntry(table, 1, 0, &entry, kReadFirst, access); index != 0;
       index = HostLayerGroupTableEntry(table, index, 0, &entry, kReadNext, access)) {
    if (entry.number != number) continue;
    if (visibility == Visibility::kHide) {
      entry.flags = static_cast<uint8_t>(entry.flags & ~kVisibleBit);
    } else {
      entry.flags = kVisibleBit;
    }
    HostLayerGroupTableEntry(table, index, 0, &entry, kWriteBack, access);
    return table;
  }

  LayerGroupEntry added{};
  added.number = number;
  added.flags = visibility == Visibility::kShow ? kVisibleBit : 0;
  std::strncpy(added.name, kEntryName, sizeof added.name - 1);
  const int32_t newIndex = HostLayerGroupTableEntry(table, 1, 0, nullptr, kNewIndex, access);
  if (newIndex == 0) {
    HostLayerGroupTableEntry(table, 1, 0, &added, kStoreFirst, access);
  } else {
    HostLayerGroupTableEntry(table, newIndex, 0, &added, kStoreAt, access);
  }
  return table;
}

void SetLayerAndGroupVisibility(const HelpLineSettings& settings, Visibility visibility) {
  const int32_t layers = SetVisibility(kLayerTable, settings.attributes.layer, visibility);
  HostCloseLayerGroupTables(layers, 0, kAfterLayers);
  const int32_t groups = SetVisibility(kGroupTable, settings.attributes.group, visibility);
  HostCloseLayerGroupTables(0, groups, kAfterGroups);
}

}  // namespace

void HideHelpLines(const HelpLineSettings& settings) { SetLayerAndGroupVisibility(settings, Visibility::kHide); }

void ShowHelpLines(const HelpLineSettings& settings) { SetLayerAndGroupVisibility(settings, Visibility::kShow); }

}  // namespace lintaro
