// Element type 24 as the suite fills it: a centre mark (centre, then four sizes), placed by moving its centre
// and scaling its sizes, drawn as a cross whose arms are as long as its last size.
#include "hostapi/host_functions.h"
#include "test_support.h"
#include "testhost/element_extent.h"
#include "testhost/svg_writer.h"

namespace qv::testing {
namespace {

class CentreMarkTest : public HostTest {
 protected:
  // One mark of a hole of radius 4.25 at (15, 12.5), inserted at the placement.
  int32_t InsertMark(double scale, double x, double y) {
    double mark[8] = {15, 12.5, 2.125, 0.425, 2.55, 4.25, 0, 0};
    ElementEntry entry{nullptr, mark, 0, kTypeCentreLine};
    MacroHeaderData name{"Marke", 0, 0, nullptr};
    PlacementBlock placement{};
    placement.scale = scale;
    placement.x = x;
    placement.y = y;
    placement.flags = kPlaceAtPoint;
    const int32_t group = HostInsertElementGroup(&name, &entry, 1, &placement, 0, 0);
    return host->drawing().Handles(group)[1];
  }
};

TEST_F(CentreMarkTest, PlacementMovesTheCentreAndScalesTheSizes) {
  const Element& mark = At(InsertMark(2, 100, 50));
  const double expected[] = {130, 75, 4.25, 0.85, 5.1, 8.5, 0, 0};
  for (int v = 0; v < 8; ++v) EXPECT_DOUBLE_EQ(mark.DoubleAt(8 * v), expected[v]) << v;
  EXPECT_NE(host->Dump(false).find("centreline a=1,0,1,1,0,0 x1=130 y1=75 x2=4.25 y2=0.85 v4=5.1 v5=8.5"),
            std::string::npos)
      << host->Dump(false);
}

TEST_F(CentreMarkTest, ExtentPicksAndPictureFollowTheCross) {
  const Element& mark = At(InsertMark(1, 0, 0));
  const Box box = ElementBox(mark);
  EXPECT_DOUBLE_EQ(box.x1, 15 - 4.25);
  EXPECT_DOUBLE_EQ(box.y2, 12.5 + 4.25);
  EXPECT_NEAR(ElementDistance(mark, {15, 16}), 0, 1e-12) << "on the vertical arm";
  EXPECT_NEAR(ElementDistance(mark, {18, 13}), 0.5, 1e-12);
  const std::string svg = DrawingToSvg(host->drawing());
  EXPECT_NE(svg.find("d=\"M 10.75 -12.5 L 19.25 -12.5 M 15 -8.25 L 15 -16.75\""), std::string::npos) << svg;
}

}  // namespace
}  // namespace qv::testing
