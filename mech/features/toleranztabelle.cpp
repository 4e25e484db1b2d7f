// The search for the drawing's table of fits: one walk over the drawing, stopped at the first table.
#include "mech/features/toleranztabelle.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/hand_over.h"
#include "hostapi/host_functions.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/features/toleranztabellen.h"

namespace {

// The walk's information buffer.
constexpr int16_t kSearchInfoBytes = 32000;

struct Search {
  char info[kSearchInfoBytes];
  int32_t handle = 0;
  bool found = false;
  bool written = false;
};
Search* g_search = nullptr;
int32_t g_lastHandle = 0;

int32_t AtElement(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  if (record == nullptr || record->head.type != kTypeGroupHeader) return 0;
  MacroHeaderData header{};
  std::memcpy(&header, record->data, sizeof header);
  if (header.name == nullptr || std::strcmp(header.name, kToleranztabelleMacro) != 0) return 0;
  std::vector<std::string> lines;
  const char* entry = g_search->info;
  const char* end = g_search->info + sizeof g_search->info;
  for (int i = 0; i < header.infoCount && entry < end; ++i) {
    const std::size_t length = strnlen(entry, static_cast<std::size_t>(end - entry));
    lines.emplace_back(entry, length);
    entry += length + 1;
  }
  g_search->written = WriteEditExchangeFile(lines);
  g_search->handle = record->head.handle;
  g_search->found = true;
  return 2;
}

}  // namespace

int16_t FindToleranztabelle() {
  auto search = std::make_unique<Search>();
  auto record = std::make_unique<ElementRecord>();
  std::memset(search->info, 0, sizeof search->info);
  g_search = search.get();
  HostForEachElementFrom(kMaskAllTypes, kMaskAllTypes, 0, &AtElement, record.get(), search->info, 0, kSearchInfoBytes);
  g_search = nullptr;
  g_lastHandle = search->handle;
  if (!search->found) return 0;
  // The dialog starts from the file, and the table drawn from it replaces the one found: a file that still holds
  // another table's form and corner is said, once the walk is over, and kept from this command.
  HandOverWritten(EditExchangeFile(), search->written);
  return 1;
}

int32_t ToleranztabelleHandle() { return g_lastHandle; }
