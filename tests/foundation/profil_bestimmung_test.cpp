// Profile picker: the profile shown at opening, the index handed back, the side flags taken on OK, and the
// empty table that must not hand back an index.
#include <gtest/gtest.h>

#include <string>

#include "foundation/profil_bestimmung.h"
#include "platform/profile.h"
#include "tests/foundation/ui_fixture.h"

namespace {

class ProfilePicker : public qv::test::UiFixture {
 protected:
  ProfilePicker() {
    // The settings point Stahlprofile1 at .\Profile.dat, which is how the picker finds its
    // three-record table.
    WriteWorkFile("Test.ini", "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\n");
    WriteWorkFile("Profile.dat",
                  "[Profile]\r\nAnz=3\r\n1=VKT 40x40x3.0;VKT;40;40;3;3.3;;6;3;0;EN 10219;\r\n"
                  "2=FL 40x8;FL;40;8;8;2.512;;0;0;0;EN 10058;\r\n3=RO 42.4x2.6;RO;42.4;42.4;2.6;2.55;;;;;;\r\n");
  }

  struct Flags {
    // These mirror the picker's four BOOL side members, and the defaulted == lets EXPECT_EQ
    // compare all four at once.
    BOOL links, rechts, oben, unten;
    bool operator==(const Flags&) const = default;
  };
  static Flags FlagsOf(const CProfilbestimmung& d) { return {d.links, d.rechts, d.oben, d.unten}; }
};

TEST_F(ProfilePicker, OkWithoutChoosingGivesTheFirstProfileShownAtOpening) {
  // Field 4007 already shows the first matchcode when the dialog opens, so OK with no choice
  // returns index 0.
  Script(R"({"steps": [{"dialog": 4028, "actions": [{"expect": 4007, "text": "VKT 40x40x3.0"}, {"ok": true}]}]})");
  CProfilbestimmung picker;
  EXPECT_EQ(picker.DoModal(), IDOK);
  EXPECT_EQ(picker.selection, 0);
  EXPECT_EQ(picker.matchcode, "VKT 40x40x3.0");
  EXPECT_EQ(FlagsOf(picker), (Flags{0, 0, 0, 0}));
  ASSERT_EQ(picker.profileTable.GetSize(), 3);
  EXPECT_STREQ(picker.profileTable.GetAt(2)->matchcode, "RO 42.4x2.6");
}

TEST_F(ProfilePicker, ChosenEntryIsTheTableIndex) {
  Script(R"({"steps": [{"dialog": 4028, "actions": [
      {"choose": 4007, "entry": "RO 42.4x2.6"}, {"choose": 4007, "entry": "FL 40x8"}, {"click": 4015}, {"ok": true}]}]})");
  CProfilbestimmung picker;
  ASSERT_EQ(picker.DoModal(), IDOK);
  EXPECT_EQ(picker.selection, 1);
  EXPECT_EQ(picker.matchcode, "FL 40x8");
  EXPECT_EQ(FlagsOf(picker), (Flags{1, 0, 0, 0}));
}

TEST_F(ProfilePicker, TypedTextGoesIntoTheMatchcodeOnly) {
  Script(R"({"steps": [{"dialog": 4028, "actions": [{"set": 4007, "text": "Eigenes"}, {"ok": true}]}]})");
  CProfilbestimmung picker;
  ASSERT_EQ(picker.DoModal(), IDOK);
  EXPECT_EQ(picker.matchcode, "Eigenes");
  // Typing in 4007 changes only the matchcode text; the index stays at the entry that was shown
  // when the dialog opened.
  EXPECT_EQ(picker.selection, 0);
}

TEST_F(ProfilePicker, SideFlagsFollowTheBoxesOnOkOnly) {
  struct Case {
    const char* what;
    const char* actions;
    INT_PTR result;
    Flags flags;
  } cases[] = {
      {"alle, then oben off", R"([{"click": 4024}, {"click": 4017}, {"ok": true}])", IDOK, {1, 1, 0, 1}},
      {"alle", R"([{"click": 4024}, {"ok": true}])", IDOK, {1, 1, 1, 1}},
      {"no box", R"([{"ok": true}])", IDOK, {0, 0, 0, 0}},
      {"cancel after alle", R"([{"click": 4024}, {"cancel": true}])", IDCANCEL, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case builds its own script and a new picker, so no state carries over from the case
    // before.
    Script((std::string(R"({"steps": [{"dialog": 4028, "actions": )") + c.actions + "}]}").c_str());
    CProfilbestimmung picker;
    EXPECT_EQ(picker.DoModal(), c.result) << c.what;
    EXPECT_EQ(FlagsOf(picker), c.flags) << c.what;
  }
}

TEST_F(ProfilePicker, BoxesStartUntickedWhateverTheFlagsHold) {
  Script(R"({"steps": [{"dialog": 4028, "actions": [{"ok": true}]}]})");
  CProfilbestimmung picker;
  // The preset TRUE values are not shown in the boxes; on OK the unticked boxes overwrite them
  // with zeros.
  picker.links = TRUE;
  picker.oben = TRUE;
  ASSERT_EQ(picker.DoModal(), IDOK);
  EXPECT_EQ(FlagsOf(picker), (Flags{0, 0, 0, 0}));
}

TEST_F(ProfilePicker, EmptyTableShowsNothingAndRefusesOk) {
  WriteWorkFile("Profile.dat", "[Profile]\r\nAnz=0\r\n");
  // With Anz=0, field 4007 is empty and OK (id 1) is disabled, so Enter falls through to IDCANCEL
  // and nothing is taken from the boxes.
  Script(R"({"steps": [{"dialog": 4028, "actions": [{"expect": 4007, "text": ""}, {"expect": 1, "enabled": false},
      {"click": 4024}, {"enter": true}]}]})");
  CProfilbestimmung picker;
  EXPECT_EQ(picker.DoModal(), IDCANCEL);
  EXPECT_EQ(picker.profileTable.GetSize(), 0);
  EXPECT_EQ(FlagsOf(picker), (Flags{0, 0, 0, 0}));
}

TEST(FillProfileCombo, EmptyTableAddsNothing) {
  CProfilTabelle empty;
  // An empty table returns -1 at once, before any use of the window, which is why a null window is
  // enough here.
  EXPECT_EQ(FillProfileCombo(nullptr, 4007, &empty), -1);
}

}  // namespace
