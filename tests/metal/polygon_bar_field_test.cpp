// The free bar field's records for the host's intersection: the probe line and each contour segment carry their
// type, the "VODADOZ-VOLLLINIE-DICK" attributes and the identity matrix behind the pointer in the last bytes of
// the auxiliary block; the probe line also carries the handle 1.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/host_codes.h"
#include "metal/polygon_bar_field.h"
#include "tests/foundation/ui_fixture.h"

namespace {

struct SeenRecord {
  int16_t type;
  AttributeSet attributes;
  int32_t handle;
  std::vector<double> matrix;
};

std::vector<SeenRecord> g_seen;

SeenRecord Look(const ElementRecord* record) {
  SeenRecord seen{record->head.type, record->head.attributes, record->head.handle, {}};
  const double* matrix = nullptr;
  std::memcpy(&matrix, record->head.auxiliary + sizeof record->head.auxiliary - sizeof matrix, sizeof matrix);
  if (matrix != nullptr) seen.matrix.assign(matrix, matrix + 16);
  return seen;
}

// Looks at the records of every intersection, then lets the stand-in host answer.
int32_t QV_STDCALL Spy(void* block, intptr_t context, int32_t code) {
  if (code == kCodeIntersectElements) {
    ArgReader args(block);
    g_seen.push_back(Look(args.Ptr<const ElementRecord>()));
    g_seen.push_back(Look(args.Ptr<const ElementRecord>()));
  }
  return qv::TestHost::Callback(block, context, code);
}

class PolygonBarFieldRecords : public qv::test::UiFixture {};

TEST_F(PolygonBarFieldRecords, ProbeAndSegmentsCarryTypeAttributesAndIdentityMatrix) {
  WriteWorkFile("Test.ini", "[VODADOZ-VOLLLINIE-DICK]\r\nColor=5\r\nLstyle=2\r\nWidth=3\r\nPen=4\r\nLayer=7\r\n"
                            "Gruppe=8\r\n");
  Script(R"({"steps": [{"contour": [[0, 0, 0], [0, 100, 0], [-50, 0, 0]]}, {"dialog": 4013, "actions": [
      {"set": 4014, "text": "10"}, {"set": 4012, "text": "1"}, {"ok": true}]}]})");
  g_seen.clear();
  BindHost(&Spy, reinterpret_cast<intptr_t>(&host()));
  GeneratePolygonBarField();

  // Three sweeps of one probe line each, against a line and an arc.
  ASSERT_EQ(g_seen.size(), 12u);
  const std::vector<double> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (std::size_t i = 0; i < g_seen.size(); ++i) {
    const SeenRecord& seen = g_seen[i];
    const bool probe = i % 2 == 0;
    EXPECT_EQ(seen.type, probe || i % 4 == 1 ? kTypeLine : kTypeArc) << i;
    EXPECT_EQ(seen.handle, probe ? 1 : 0) << i;
    EXPECT_EQ(seen.attributes.colour, 5) << i;
    EXPECT_EQ(seen.attributes.lineStyle, 2) << i;
    EXPECT_EQ(seen.attributes.pen, 3) << i;
    EXPECT_EQ(seen.attributes.layer, 7) << i;
    EXPECT_EQ(seen.attributes.handleOrMask, 0) << i;
    EXPECT_EQ(seen.matrix, identity) << i;
  }
}

}  // namespace
