// Profile slots: record k in slot k, a missing file as one "Profil" record, a longer file filling the slots to
// their limit, and the look-up by matchcode where the last equal one wins.
#include <gtest/gtest.h>

#include <string>

#include "metal/profile_slots.h"
#include "tests/foundation/ui_fixture.h"

namespace {

class ProfileSlotFile : public qv::test::UiFixture {
 protected:
  ProfileSlotFile() {
    WriteWorkFile("Profile.dat", "[Profile]\r\nAnz=4\r\n1=VK 12;VK;12;12;12;1.13;A;0;0;2.5;N;H\r\n"
                                 "2=VK 14;VK;14;14;14;1.54;B;0;0;0;N;H\r\n3=vk 12;VK;12;12;12;9;C;0;0;0;N;H\r\n"
                                 "4=VK 12;VK;12;12;12;1.2;D;0;0;3;N;H\r\n");
  }
};

TEST_F(ProfileSlotFile, RecordsFillTheSlotsInFileOrderToTheirLimit) {
  struct Case {
    int capacity, count;
  } cases[] = {{2499, 4}, {3, 3}, {0, 0}};
  for (const Case& c : cases) {
    qv::ProfileSlots slots(c.capacity);
    EXPECT_EQ(slots.Load("C:\\QUORVIS\\Profile.dat"), c.count) << c.capacity;
    EXPECT_EQ(slots.Slot(0), nullptr);
    EXPECT_EQ(slots.Slot(c.count + 1), nullptr);
    if (c.count >= 2) {
      EXPECT_STREQ(slots.Slot(2)->matchcode, "VK 14");
    }
  }
}

TEST_F(ProfileSlotFile, MissingFileGivesOneDefaultRecord) {
  qv::ProfileSlots slots(qv::kDialogProfileSlots);
  EXPECT_EQ(slots.Load("C:\\QUORVIS\\none.dat"), 1);
  EXPECT_STREQ(slots.Slot(1)->hersteller, "Profil");
  EXPECT_STREQ(slots.Slot(1)->matchcode, "");
}

TEST_F(ProfileSlotFile, LastExactMatchWins) {
  qv::ProfileSlots slots(qv::kDialogProfileSlots);
  slots.Load("C:\\QUORVIS\\Profile.dat");
  ASSERT_NE(slots.FindLast("VK 12"), nullptr);
  EXPECT_STREQ(slots.FindLast("VK 12")->artikelnummer, "D");
  EXPECT_EQ(slots.FindLast("VK 1"), nullptr);
  EXPECT_EQ(slots.FindLast("VK 12 "), nullptr);
  EXPECT_STREQ(slots.FindLast("vk 12")->artikelnummer, "C");
}

}  // namespace
