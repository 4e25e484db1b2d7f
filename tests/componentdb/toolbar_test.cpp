// The browser's toolbar: item 1 and the numbers outside 2..13 do nothing.
#include <gtest/gtest.h>

#include "componentdb/bauteile_dialog.h"
#include "tests/foundation/ui_fixture.h"

namespace qv::test {
namespace {

class BauteileToolbar : public UiFixture {};

TEST_F(BauteileToolbar, ItemOneAndNumbersOutsideTheToolbarDoNothing) {
  CBauteileDialog dialog;
  host().ClearCalls();
  for (short item : {1, 0, 14, -1, 100}) dialog.OnToolBarClick(item, TRUE);
  EXPECT_TRUE(host().Calls().empty());
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_FALSE(std::filesystem::exists(work() / "kelvrin" / "warenkorb.ini"));
}

}  // namespace
}  // namespace qv::test
