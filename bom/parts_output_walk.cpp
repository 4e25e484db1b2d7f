// The output walk: entries as command 100 makes them, but from [Standards] "DBInfo", with the unit as found, no
// designation fallback, the key of the lookups, and one information block reader for every group.
#include "bom/parts_output_walk.h"

#include <cmath>
#include <climits>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "bom/bom_settings.h"
#include "bom/dialog_texts.h"
#include "bom/group_walk.h"
#include "bom/parts_collection.h"
#include "bom/parts_numbering.h"
#include "foundation/info_block.h"
#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/profile.h"

namespace {

namespace bom = qv::bom;

constexpr const char* kBalloonMacro = "POSNUM.MAC";
constexpr int16_t kWalkInfoBytes = 0x7fff;

struct OutputCollection : bom::GroupWalk {
  CStkListeArray* entries = nullptr;
  int greatestPosition = 0;
  bom::FieldNames names;
  CQuorInfo info;           // serves every group in turn
};

OutputCollection* g_output = nullptr;

// The whole part of a position, within the range of an int.
int WholePosition(double position) {
  if (!(position < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(position);
}

}  // namespace

int32_t CollectOutputEntryCallback(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  OutputCollection& c = *g_output;
  std::string macroName;
  int32_t handle = 0;
  if (!bom::TakeNewPartGroup(*record, c, macroName, handle)) return 0;

  auto* entry = new CMyStkListe;
  entry->elementHandle = handle;
  entry->isBalloon = macroName == kBalloonMacro ? 1 : 0;
  entry->groupNo = 0;
  entry->equalCount = 1;
  entry->level = c.depth;
  c.info.ClearOemConversion();
  c.info.ReadFromElement(handle);
  bom::FillLookupEntryFields(*entry, c.names, [&](const std::string& entryName) {
    std::string value;
    c.info.GetValue(entryName.c_str(), value);
    return value;
  });
  if (entry->position > static_cast<double>(c.greatestPosition)) c.greatestPosition = WholePosition(entry->position);
  c.entries->Add(entry);
  return 0;
}

namespace qv::bom {

int CollectOutputEntries(CStkListeArray& entries) {
  OutputCollection c;
  c.entries = &entries;
  c.names = ReadFieldNames(DbInfoFile());
  c.readingText = HostLanguageText("Generell", "9", "Lese");
  g_output = &c;
  ElementRecord record{};
  HostForEachElementFrom(-1, -1, 0, &CollectOutputEntryCallback, &record, GetSharedBuffer(), 0, kWalkInfoBytes);
  g_output = nullptr;
  if (c.groupsTaken > 0) NumberOutputEntries(entries, c.greatestPosition);
  return c.groupsTaken;
}

}  // namespace qv::bom
