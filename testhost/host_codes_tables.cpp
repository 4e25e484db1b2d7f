// Host codes of the layer and group tables: open a working copy, read and change its entries, close to apply.
#include <algorithm>
#include <cstring>

#include "hostapi/host_codes.h"
#include "platform/event_log.h"
#include "testhost/host_codes.h"

namespace qv {
namespace {

// These table numbers are what callers pass. They also key host.openTables_ and are returned by
// code 42 as the table's handle.
constexpr int32_t kLayerTable = 2;
constexpr int32_t kGroupTable = 1;

// Operations of code 43.
enum TableOperation : int32_t {
  // Entry indexes used with these operations are 1-based.
  kReadFirst = 2,
  kReadNext = 5,
  kNewIndex = 7,
  kWriteBack = 12,
  kStoreFirst = 13,
  kStoreAt = 14,
};

// Any number other than the layer table is named "groups"; the name appears only in event
// messages.
const char* TableKindName(int32_t table) { return table == kLayerTable ? "layers" : "groups"; }

void ToRecord(const TableEntry& from, LayerGroupEntry* to) {
  // Zeroing the whole record first leaves unset fields at 0. Copying at most size-1 bytes keeps
  // the name NUL-terminated and cuts longer names.
  std::memset(to, 0, sizeof *to);
  to->number = from.number;
  to->flags = from.flags;
  std::strncpy(to->name, from.name.c_str(), sizeof to->name - 1);
}

TableEntry FromRecord(const LayerGroupEntry& from) {
  TableEntry entry;
  entry.number = from.number;
  entry.flags = from.flags;
  // strnlen keeps the read inside the field, so a name that fills the field without a NUL takes
  // all of it.
  entry.name.assign(from.name, strnlen(from.name, sizeof from.name));
  return entry;
}

}  // namespace

// The working copy lives until code 44 writes it back; the library's access buffer is its own business.
int32_t HostCodes::OpenLayerGroupTable(TestHost& host, ArgReader& args) {
  const int32_t table = args.I32();
  args.Ptr<void>();
  Record(host, kCodeOpenLayerGroupTable, "table=" + std::to_string(table));
  if (table != kLayerTable && table != kGroupTable) return 0;
  // Opening copies the drawing's table, replacing any earlier working copy that was never closed.
  // An unknown table number returns 0.
  host.openTables_[table] = table == kLayerTable ? host.drawing().layers : host.drawing().groups;
  return table;
}

int32_t HostCodes::LayerGroupTableEntry(TestHost& host, ArgReader& args) {
  const int32_t table = args.I32();
  const int32_t index = args.I32();
  args.I32();
  LayerGroupEntry* entry = args.Ptr<LayerGroupEntry>();
  const int32_t operation = args.I32();
  args.Ptr<void>();
  Record(host, kCodeLayerGroupTableEntry,
         "table=" + std::to_string(table) + " index=" + std::to_string(index) + " operation=" +
             std::to_string(operation));
  auto open = host.openTables_.find(table);
  if (open == host.openTables_.end()) return 0;
  std::vector<TableEntry>& entries = open->second;
  const int32_t count = static_cast<int32_t>(entries.size());
  switch (operation) {
    case kReadFirst:
    case kReadNext: {
      // Read-first gives entry 1, and read-next gives entry index+1. Example: index 3 in a
      // five-entry table fills entry 4 and returns 4. Reading past the end, or without a record,
      // returns 0.
      const int32_t wanted = operation == kReadFirst ? 1 : index + 1;
      if (wanted < 1 || wanted > count || entry == nullptr) return 0;
      ToRecord(entries[wanted - 1], entry);
      return wanted;
    }
    case kNewIndex:
      // An empty table has no index yet: its first entry is stored with operation 13.
      return count == 0 ? 0 : count + 1;
    case kWriteBack:
      if (index < 1 || index > count || entry == nullptr) return 0;
      entries[index - 1] = FromRecord(*entry);
      return index;
    case kStoreFirst:
    case kStoreAt: {
      if (entry == nullptr) return 0;
      // The insert position is clamped to 1..count+1. In a three-entry table, index 9 appends at
      // 4, and index 0 or below inserts at the front.
      const int32_t at = std::clamp(operation == kStoreFirst ? 1 : index, 1, count + 1);
      entries.insert(entries.begin() + (at - 1), FromRecord(*entry));
      return at;
    }
    default:
      Events().Add("host", std::string("unknown operation on the ") + TableKindName(table) + " table: " +
                               std::to_string(operation));
      return 0;
  }
}

int32_t HostCodes::CloseLayerGroupTables(TestHost& host, ArgReader& args) {
  const int32_t layerTable = args.I32();
  const int32_t groupTable = args.I32();
  const int16_t which = args.I16();
  Record(host, kCodeCloseLayerGroupTables,
         "layers=" + std::to_string(layerTable) + " groups=" + std::to_string(groupTable) + " which=" +
             std::to_string(which));
  int32_t closed = 0;
  for (const auto& [handle, target] : {std::pair{layerTable, &host.drawing().layers},
                                       std::pair{groupTable, &host.drawing().groups}}) {
    auto open = host.openTables_.find(handle);
    // A handle of 0, or one that is not open, is skipped; "which" is only recorded.
    if (handle == 0 || open == host.openTables_.end()) continue;
    *target = std::move(open->second);
    host.openTables_.erase(open);
    ++closed;
  }
  return closed;
}

}  // namespace qv
