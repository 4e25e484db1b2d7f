// The placement loop shared by the browser's OK and the basket's insertion.
#include "componentdb/placement_loop.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/info_block.h"
#include "foundation/info_merge.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"

namespace {
// A group's name, as the host hands it, holds at most this many characters.
constexpr std::size_t kGroupNameChars = 255;
}  // namespace

int32_t NoPreviewCallback(void*) { return 0; }

void RunPlacementLoop(const std::string& macroFile, const ComponentInfo& values, double firstScale,
                      const std::function<double()>& nextScale) {
  PlacementBlock placement{};
  placement.scale = firstScale;
  placement.flags = kPlaceScaled;
  SideBlock insertionSide = IdentitySideBlock();
  ElementRecord insertion{};
  std::vector<char> info(kPlacementInfoBytes);
  // The copies whose blocks hold a value cut short, named once when the user places nothing more.
  qv::LostEntryParts cut;
  for (;;) {
    auto block = std::make_unique<CQuorInfo>();
    block->ClearOemConversion();  // the values are in the code page they are to be stored in
    const int16_t inserted =
        static_cast<int16_t>(HostInsertMacroFile(macroFile.c_str(), &NoPreviewCallback, &insertion, info.data(),
                                                 &insertionSide, kPlacementInfoBytes, &placement, 0));
    if (inserted == 0) {
      block.reset();
      HostFinishChanges();
      cut.Say(kValuesCutText);
      return;
    }
    int32_t handle = 0;
    HostGetLastCreatedElements(&handle, 1, kTypeGroupHeader);
    ElementRecord read{};
    SideBlock readSide{};
    HostReadElement(handle, &read, info.data(), kPlacementInfoBytes, &readSide);
    const char* groupName = read.As<MacroHeaderData>().name;
    // Taken now: the host's copy of the name lasts only until the group is written.
    const std::string copyName =
        qv::OemToAnsi(groupName != nullptr ? std::string(groupName, strnlen(groupName, kGroupNameChars)) : "");
    PointXYZ point{};
    double factors[3] = {};  // x scale, y scale, rotation
    const bool known = HostGetMacroPlacement(read.head.handle, &readSide, &point, factors) == 1;
    if (known) {
      placement.flags = kPlaceScaledRotated;
      placement.rotation = factors[2];
    }
    const int mirror = known ? MirrorStateOf(factors, readSide) : GetMirrorState(readSide);
    const double scale = nextScale();
    if (AddComponentEntries(*block, values, mirror != 0)) cut.Add(copyName);
    block->WriteToElementWithOwnBuffer(handle);
    block.reset();
    HostFinishChanges();
    placement.scale = mirror == 1 || mirror == 2 ? -scale : scale;
  }
}
