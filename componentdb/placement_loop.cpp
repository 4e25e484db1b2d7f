// The placement loop shared by the browser's OK and the basket's insertion.
#include "componentdb/placement_loop.h"

#include <memory>
#include <vector>

#include "foundation/info_block.h"
#include "hostapi/host_functions.h"

int32_t NoPreviewCallback(void*) { return 0; }

void RunPlacementLoop(const std::string& macroFile, const ComponentInfo& values, double firstScale,
                      const std::function<double()>& nextScale) {
  PlacementBlock placement{};
  placement.scale = firstScale;
  placement.flags = kPlaceScaled;
  SideBlock insertionSide = IdentitySideBlock();
  ElementRecord insertion{};
  std::vector<char> info(kPlacementInfoBytes);
  for (;;) {
    auto block = std::make_unique<CQuorInfo>();
    block->ClearOemConversion();  // the values are in the code page they are to be stored in
    const int16_t inserted =
        static_cast<int16_t>(HostInsertMacroFile(macroFile.c_str(), &NoPreviewCallback, &insertion, info.data(),
                                                 &insertionSide, kPlacementInfoBytes, &placement, 0));
    if (inserted == 0) {
      block.reset();
      HostFinishChanges();
      return;
    }
    int32_t handle = 0;
    HostGetLastCreatedElements(&handle, 1, kTypeGroupHeader);
    ElementRecord read{};
    SideBlock readSide{};
    HostReadElement(handle, &read, info.data(), kPlacementInfoBytes, &readSide);
    PointXYZ point{};
    double factors[3] = {};  // x scale, y scale, rotation
    const bool known = HostGetMacroPlacement(read.head.handle, &readSide, &point, factors) == 1;
    if (known) {
      placement.flags = kPlaceScaledRotated;
      placement.rotation = factors[2];
    }
    const int mirror = known ? MirrorStateOf(factors, readSide) : GetMirrorState(readSide);
    const double scale = nextScale();
    AddComponentEntries(*block, values, mirror != 0);
    block->WriteToElementWithOwnBuffer(handle);
    block.reset();
    HostFinishChanges();
    placement.scale = mirror == 1 || mirror == 2 ? -scale : scale;
  }
}
