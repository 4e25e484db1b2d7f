// Kelvrin.dll's surface texture symbol (command 100) through the stand-in host: the dialog, the symbol's
// geometry and tag, its placement, re-edit and composition, and the options dialog's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "platform/dialog/device_context.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "tests/e2e/kelvrin_symbol_groups.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace kelvrin_surface_symbol_test {
namespace {

constexpr double kPi = std::numbers::pi;
// Profile file that both Profile and ProfileValue go through, so each test's settings and the
// DLL's own reads and writes meet in one file.
constexpr const char* kProfile = "C:\\QUORVIS\\Kelvrin.ini";

// Fixture for command 100 and its re-edit (106) and repeat (107). Each test scripts the user's
// dialog actions and points with Script and runs the DLL through Run. It then inspects the
// drawing's symbol groups, the host's call log, the event log and the profile.
class KelvrinSurfaceSymbol : public qv::test::E2eHostTest {
 protected:
  // Each test starts with an empty event log, so EventsWith counts only its own run. It also
  // starts with a text height of 5, which kH and every geometry expectation below assume.
  KelvrinSurfaceSymbol() {
    qv::Events().Clear();
    Profile("Oberflaechen", "Texthoehe", "5");
  }

  // Returns the host's result for the CallDll line; the tests expect 0 for a completed command.
  int32_t Run(const std::string& command) { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll " + command); }
  // Writes straight into the profile file with the Windows API before Run, so the DLL finds the
  // value on its next run.
  static void Profile(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, kProfile);
  }
  static std::string ProfileValue(const char* section, const char* key) {
    return qv::ReadProfileString(kProfile, section, key, "<none>");
  }

  // The groups of the surface symbol, each with its members in drawing order.
  using Symbol = kelvrin_test::SymbolGroup;
  // Rebuilt from the drawing on every call, so it reflects the drawing after the latest Run; tests
  // copy handles out of it before scripting a further run instead of keeping the groups.
  std::vector<Symbol> Symbols() { return kelvrin_test::SymbolGroups(host().drawing(), "Oberflaechensymbol.MAC"); }
  // Collects the text lines of one symbol in drawing order and skips every other member type.
  static std::vector<const TextData*> Texts(const Symbol& symbol) {
    std::vector<const TextData*> texts;
    for (const qv::Element* e : symbol.members) {
      if (e->type == kTypeTextLine) texts.push_back(&e->As<TextData>());
    }
    return texts;
  }
  // Returns the first text line whose text equals the given one exactly; nullptr means the symbol
  // has no such text, which some tests expect.
  static const qv::Element* TextElement(const Symbol& symbol, const std::string& text) {
    for (const qv::Element* e : symbol.members) {
      if (e->type == kTypeTextLine && e->text == text) return e;
    }
    return nullptr;
  }
  // Looks up the parameter block whose number the element keeps in attributes.handleOrMask,
  // narrowed to int16_t. An element without a stored block yields an empty list, which no expected
  // tag equals.
  std::vector<std::string> BlockOf(const qv::Element& element) {
    const qv::StoredParameterBlock* block =
        host().drawing().FindParameterBlock(static_cast<int16_t>(element.attributes.handleOrMask));
    return block != nullptr ? block->lines : std::vector<std::string>{};
  }
  // Counts host calls of the code whose argument text contains args. The default empty args
  // matches every call of that code, since find of an empty string returns 0.
  int CallsOf(int code, const std::string& args = {}) {
    int n = 0;
    for (const qv::HostCall& call : host().Calls()) {
      n += call.code == code && call.args.find(args) != std::string::npos ? 1 : 0;
    }
    return n;
  }
  // Counts events whose text contains the substring; this relies on the constructor's Clear, so
  // events of earlier tests do not count.
  int EventsWith(const std::string& text) const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  // The edit exchange file in the work directory. The re-edit test expects it gone after a
  // completed re-edit and still present after a cancelled placement.
  bool ExchangeFileExists() { return std::filesystem::exists(work() / "kelvrin" / "Quoredit.ini"); }
};

// h 5: a = 10h/7, b = 20h/7, t = tan 60 degrees.
constexpr double kH = 5.0;
// With h = 5, a = 50/7 ≈ 7.1429 and b = 100/7 ≈ 14.2857.
const double kA = 10.0 * kH / 7.0;
const double kB = 20.0 * kH / 7.0;
// tan 60° = √3 ≈ 1.7321. From the point (10, 10) the short leg therefore ends at x = 10 − a/t ≈
// 5.876 and the long leg at x = 10 + b/t ≈ 18.248.
const double kT = std::tan(kPi / 3.0);

// Fails the calling test at once if the element is no line. Each coordinate is compared within
// 1e-9, so the order of the endpoints matters.
void ExpectLine(const qv::Element& e, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(e.type, kTypeLine);
  const LineData& l = e.As<LineData>();
  EXPECT_NEAR(l.x1, x1, 1e-9);
  EXPECT_NEAR(l.y1, y1, 1e-9);
  EXPECT_NEAR(l.x2, x2, 1e-9);
  EXPECT_NEAR(l.y2, y2, 1e-9);
}

// One run of command 100. The dialog chooses the type with 1008 and fills three fields, and OK
// leads to a placement by two points. A null point ends the placement, and cancelling the reopened
// dialog ends the command.
constexpr const char* kNewSymbolScript = R"({"steps": [
  {"dialog": 136, "actions": [{"click": 1008}, {"set": 1006, "text": "gefr\u00e4st"}, {"set": 1005, "text": "Rz 6,3"},
                              {"set": 1010, "text": "T"}, {"ok": true}]},
  {"point": [10, 10]}, {"point": [30, 10]}, {"point": null},
  {"dialog": 136, "actions": [{"cancel": true}]}]})";

TEST_F(KelvrinSurfaceSymbol, NewSymbolIsOneTaggedMacroSizedToTheTextHeight) {
  Script(kNewSymbolScript);
  EXPECT_EQ(Run("100"), 0);
  EXPECT_TRUE(host().Errors().empty());
  const std::vector<Symbol> symbols = Symbols();
  ASSERT_EQ(symbols.size(), 1u) << host().Dump(false);
  // The placement call is expected once, at the first point (10, 10) with scale 1 and rotation 0;
  // the second point (30, 10) lies at the same height.
  EXPECT_EQ(CallsOf(47, "flags=218 scale=1 rotation=0 x=10 y=10"), 1);
  EXPECT_EQ(CallsOf(64), 1) << "the help page is registered before the placement";

  const Symbol& s = symbols[0];
  ASSERT_GE(s.members.size(), 3u);
  // Members 0 and 1 run from the placement point up-left by a and up-right by b. The last member
  // closes the short leg with a horizontal line at y = 10 + a ≈ 17.143, from x ≈ 5.876 to x ≈
  // 14.124.
  ExpectLine(*s.members[0], 10, 10, 10 - kA / kT, 10 + kA);
  ExpectLine(*s.members[1], 10, 10, 10 + kB / kT, 10 + kB);
  ExpectLine(*s.members.back(), 10 - kA / kT, 10 + kA, 10 + kA / kT, 10 + kA);
  // Three texts, one for each filled field, and each has the profile's height of 5.
  ASSERT_EQ(Texts(s).size(), 3u);
  for (const TextData* text : Texts(s)) EXPECT_DOUBLE_EQ(text->height, kH);
  const qv::Element* lay = TextElement(s, "T");
  ASSERT_NE(lay, nullptr);
  // The text of field 1010 stands at (20, 17.5), which equals (10 + 2h, 10 + 1.5h), and is turned
  // by pi.
  EXPECT_NEAR(lay->As<TextData>().x, 20.0, 1e-9);
  EXPECT_NEAR(lay->As<TextData>().y, 17.5, 1e-9);
  EXPECT_NEAR(lay->As<TextData>().angle2, kPi, 1e-12);

  // The tag's lines in order: the command in brackets, type 2 from button 1008, then every field,
  // with empty ones as "key=", and END= last. The method keeps the Latin-1 byte 0xE4.
  const std::vector<std::string> tag{"[100]",       "Symboltyp=2", "Verfahren=gefr\xE4st", "Bearbeitungszugabe=",
                                     "RZ=Rz 6,3",   "RZ2=",        "RAmin=",               "RAmax=",
                                     "Rillenrichtung=T", "END="};
  // Every member, lines and texts alike, must carry the same block.
  for (const qv::Element* e : s.members) EXPECT_EQ(BlockOf(*e), tag) << "element #" << e->handle;
  // The temporary attribute file is gone.
  const std::filesystem::path temp = qv::MapToFileSystem("C:\\WINDOWS\\TEMP");
  // The temporary directory must exist and be empty, so no file of this run was left in it.
  ASSERT_TRUE(std::filesystem::is_directory(temp));
  EXPECT_TRUE(std::filesystem::is_empty(temp));
  // OK also stores the method and the type in the profile.
  EXPECT_EQ(ProfileValue("Oberflaechen", "Verfahren"), "gefr\xE4st");
  EXPECT_EQ(ProfileValue("Oberflaechen", "Symboltyp"), "2");
}

TEST_F(KelvrinSurfaceSymbol, ReEditReplacesTheSymbolAndACancelledPlacementKeepsIt) {
  Script(kNewSymbolScript);
  Run("100");
  ASSERT_EQ(Symbols().size(), 1u);
  // The first member's handle identifies the symbol for the pick of the re-edit (106).
  const int32_t pick = Symbols()[0].members[0]->handle;

  // The re-edit dialog must come up with the picked symbol's method and the checked type. Two new
  // points then replace the old group.
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(pick) + R"(}},
      {"dialog": 136, "actions": [{"expect": 1006, "text": "gefr\u00e4st"}, {"expect": 1008, "checked": true},
                                  {"ok": true}]},
      {"point": [50, 50]}, {"point": [70, 50]}]})").c_str());
  EXPECT_EQ(Run("106"), 0);
  EXPECT_TRUE(host().Errors().empty());
  // Still one group, now placed at the new point, and the exchange file has been removed.
  ASSERT_EQ(Symbols().size(), 1u) << host().Dump(false);
  ASSERT_TRUE(Symbols()[0].header->placement.has_value());
  EXPECT_EQ(Symbols()[0].header->placement->x, 50.0);
  EXPECT_FALSE(ExchangeFileExists());

  // The handle is read again, because the group that now stands is the new one.
  const int32_t again = Symbols()[0].members[0]->handle;
  // A null point at the placement cancels it. The old symbol stays and the exchange file is left
  // behind.
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(again) + R"(}},
      {"dialog": 136, "actions": [{"ok": true}]}, {"point": null}]})").c_str());
  Run("106");
  EXPECT_EQ(Symbols().size(), 1u) << "the old symbol stays";
  EXPECT_TRUE(ExchangeFileExists());
}

// Ra values only or with a method, placed with the direction to the left (A = pi).
TEST_F(KelvrinSurfaceSymbol, RaTextsTurnLeftwardsUnlessOtherTextsWarn) {
  Profile("Oberflaechen", "IsoNorm", "1");
  struct Case {
    const char* method;
    bool warned;
  };
  // An empty method gives Ra texts only, while "gedreht" adds a method text; only the second case
  // is expected to warn. Both run with IsoNorm=1 in the profile.
  for (const Case& c : {Case{"", false}, Case{"gedreht", true}}) {
    SCOPED_TRACE(c.method);
    // PrtNew and Clear give each case an empty drawing and event log, so Symbols() sees only this
    // case.
    host().Execute("PrtNew");
    qv::Events().Clear();
    // The second point (-20, 0) lies left of the first, so the symbol points left. The message
    // step answers the warning, and the null point and the cancel end the placement and the
    // command.
    const std::string script = std::string(R"({"steps": [{"dialog": 136, "actions": [{"click": 1007},
        {"set": 1003, "text": "Ra 0,8"}, {"set": 1004, "text": "Ra 3,2"}, {"set": 1006, "text": ")") +
                               c.method + R"("}, {"ok": true}]},
        {"point": [0, 0]}, {"point": [-20, 0]}, {"message": "ok"}, {"point": null}, {"dialog": 136,
        "actions": [{"cancel": true}]}]})";
    Script(script.c_str());
    Run("100");
    ASSERT_EQ(Symbols().size(), 1u);
    // Call 7 is expected exactly once when a method accompanies the Ra values, and not at all
    // otherwise.
    EXPECT_EQ(CallsOf(7) == 1, c.warned);
    const Symbol s = Symbols()[0];
    for (const char* ra : {"Ra 0,8", "Ra 3,2"}) {
      const qv::Element* text = TextElement(s, ra);
      ASSERT_NE(text, nullptr) << ra;
      // When warned, the Ra texts stay at angle 0; otherwise they turn by pi with the leftward
      // direction.
      EXPECT_NEAR(text->As<TextData>().angle2, c.warned ? 0.0 : kPi, 1e-12) << ra;
    }
  }
}

// A value typed while the Ra fields showed, then the old representation switched off in the options.
TEST_F(KelvrinSurfaceSymbol, RaValuesAreDroppedWithoutTheOldRepresentation) {
  Profile("Oberflaechen", "IsoNorm", "1");
  // Field 1003 is filled first. Button 1065 then opens dialog 140, whose 1076 click switches the
  // old representation off. Back in dialog 136, field 1003 must be hidden before OK.
  Script(R"({"steps": [{"dialog": 136, "actions": [{"set": 1003, "text": "Ra 0,8"}, {"click": 1065},
      {"dialog": 140, "actions": [{"click": 1076}, {"ok": true}]}, {"expect": 1003, "visible": false},
      {"ok": true}]}, {"point": [0, 0]}, {"point": [10, 0]}, {"point": null},
      {"dialog": 136, "actions": [{"cancel": true}]}]})");
  Run("100");
  ASSERT_EQ(Symbols().size(), 1u);
  // The hidden value is neither drawn nor kept: RAmin is written, but empty.
  EXPECT_EQ(TextElement(Symbols()[0], "Ra 0,8"), nullptr);
  EXPECT_EQ(ProfileValue("Oberflaechen", "RAmin"), "");
}

// A typed text stops at 255 characters, so the drawing, the settings and the tag hold the same text.
TEST_F(KelvrinSurfaceSymbol, TypedTextsStopAt255Characters) {
  // 300 characters are typed into fields 1030 and 1012, and only 255 of them must remain.
  const std::string typed(300, 'x');
  const std::string kept(255, 'x');
  Script((R"({"steps": [{"dialog": 136, "actions": [{"click": 1008}, {"type": 1030, "text": ")" + typed +
          R"("}, {"type": 1012, "text": ")" + typed + R"("}, {"expect": 1030, "text": ")" + kept +
          R"("}, {"ok": true}]}, {"point": [0, 0]}, {"point": [10, 0]}, {"point": null},
          {"dialog": 136, "actions": [{"cancel": true}]}]})")
             .c_str());
  Run("100");
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  ASSERT_EQ(Symbols().size(), 1u);
  // The same 255 characters must appear as a drawn text, in the profile under Bearbeitungszugabe
  // and RZ2, and in the tag's lines, which still end with END=.
  EXPECT_NE(TextElement(Symbols()[0], kept), nullptr);
  EXPECT_EQ(ProfileValue("Oberflaechen", "Bearbeitungszugabe"), kept);
  EXPECT_EQ(ProfileValue("Oberflaechen", "RZ2"), kept);
  const std::vector<std::string> tag = BlockOf(*Symbols()[0].members[0]);
  EXPECT_NE(std::find(tag.begin(), tag.end(), "Bearbeitungszugabe=" + kept), tag.end());
  EXPECT_NE(std::find(tag.begin(), tag.end(), "RZ2=" + kept), tag.end());
  EXPECT_EQ(tag.back(), "END=");
}

// Texts that came longer than a control takes (settings written by hand) would not fit the tag: OK says so and
// keeps the dialog open; nothing is cut, stored or drawn.
TEST_F(KelvrinSurfaceSymbol, TextsBeyondTheTagAreRefusedNotCut) {
  // 1900 characters go into four keys, far more than the controls take when typed. RZ2 gets a
  // short value, so seeing it unchanged shows that OK stored nothing.
  const std::string longText(1900, 'y');
  for (const char* key : {"Verfahren", "Bearbeitungszugabe", "RZ", "Rillenrichtung"}) {
    Profile("Oberflaechen", key, longText.c_str());
  }
  Profile("Oberflaechen", "RZ2", "Rz 25");
  // OK raises the message and the message step answers it. Cancel then ends the command from the
  // dialog that stayed open; Remaining() of 0 shows that all three steps were used.
  Script(R"({"steps": [{"dialog": 136, "actions": [{"ok": true}, {"message": "ok"}, {"cancel": true}]}]})");
  Run("100");
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(EventsWith("Die Angaben des Symbols sind zu lang"), 1);
  EXPECT_TRUE(Symbols().empty());
  EXPECT_EQ(CallsOf(34), 0) << "no tag registered";
  EXPECT_EQ(ProfileValue("Oberflaechen", "RZ2"), "Rz 25");
  // The hand-written long text is still in the profile, uncut.
  EXPECT_EQ(ProfileValue("Oberflaechen", "RZ"), longText);
}

TEST_F(KelvrinSurfaceSymbol, RadiosWriteTheTypeAtOnceAndCancelWritesTheChosenOne) {
  // Clicking 1009 and then cancelling is enough for the profile to hold type 3.
  Script(R"({"steps": [{"dialog": 136, "actions": [{"click": 1009}, {"cancel": true}]}]})");
  Run("100");
  EXPECT_EQ(ProfileValue("Oberflaechen", "Symboltyp"), "3");
  // The raw file is checked for the exact line, ending in CRLF.
  EXPECT_NE(ReadWorkFile("Kelvrin.ini").find("Symboltyp=3\r\n"), std::string::npos) << "Cancel writes \"%i\"";
}

// Two symbols drawn, then composed with button 1014 (secondary only) or 1013 (the first before the brackets).
TEST_F(KelvrinSurfaceSymbol, CompositionSetsPickedSymbolsInBrackets) {
  // One dialog run places two symbols: after the pair (0,0)–(10,0), the placement goes on with
  // (100,0)–(110,0) until the null point.
  Script(R"({"steps": [{"dialog": 136, "actions": [{"click": 1008}, {"ok": true}]},
      {"point": [0, 0]}, {"point": [10, 0]}, {"point": [100, 0]}, {"point": [110, 0]}, {"point": null},
      {"dialog": 136, "actions": [{"cancel": true}]}]})");
  Run("100");
  ASSERT_EQ(Symbols().size(), 2u);
  const int32_t first = Symbols()[0].members[0]->handle;
  const int32_t second = Symbols()[1].members[0]->handle;
  // Collects the polylines, which are the elements the brackets are drawn as; none exist before
  // the composition.
  const auto polylines = [this] {
    std::vector<const qv::Element*> found;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == kTypePolyline) found.push_back(&e);
    });
    return found;
  };

  // Button 1014 starts a composition at (0, 50) and takes the two picks in order; the final cancel
  // ends the command.
  Script((R"({"steps": [{"dialog": 136, "actions": [{"click": 1014}]}, {"point": [0, 50]},
      {"pick": {"handle": )" + std::to_string(first) + R"(}}, {"pick": {"handle": )" + std::to_string(second) +
          R"(}}, {"dialog": 136, "actions": [{"cancel": true}]}]})").c_str());
  Run("100");
  // Two copies join the two originals and are framed by two polylines.
  ASSERT_EQ(Symbols().size(), 4u);
  const auto brackets = polylines();
  ASSERT_EQ(brackets.size(), 2u);
  // The brackets' second vertices carry +h and −h, one for each side. The opening bracket starts
  // 2h = 10 left of the start point x = 0.
  EXPECT_DOUBLE_EQ(brackets[0]->vertices[1].segment, kH);
  EXPECT_DOUBLE_EQ(brackets[1]->vertices[1].segment, -kH);
  EXPECT_DOUBLE_EQ(brackets[0]->vertices[0].x, -2 * kH);
  // The copies run left to right in pick order, and the closing bracket stands right of the last
  // copy. Each copy carries the same [100] tag.
  EXPECT_LT(Symbols()[2].header->placement->x, Symbols()[3].header->placement->x);
  EXPECT_GT(brackets[1]->vertices[0].x, Symbols()[3].header->placement->x);
  EXPECT_EQ(BlockOf(*Symbols()[3].members[0]).front(), "[100]");

  // Button 1013 with a single pick adds one copy at (0, 80) and no bracket.
  Script((R"({"steps": [{"dialog": 136, "actions": [{"click": 1013}]}, {"point": [0, 80]},
      {"pick": {"handle": )" + std::to_string(first) + R"(}}, {"dialog": 136, "actions": [{"cancel": true}]}]})")
             .c_str());
  Run("100");
  EXPECT_EQ(Symbols().size(), 5u);
  EXPECT_EQ(polylines().size(), 2u) << "one symbol gets no bracket";
}

// Symbols "Rz 6,3" and "Rz 25" composed with button 1014. The copy of each is drawn from the edit exchange file,
// which the first pick wrote: when the disk is full at the second pick, that file still holds "Rz 6,3". The user
// learns once that the file could not be written, no copy of "Rz 6,3" stands for "Rz 25", and the composition
// ends with what it drew, closed by its bracket. With room on the disk both are copied.
TEST_F(KelvrinSurfaceSymbol, ACompositionWhosePickCannotBeHandedOverEnds) {
  // Two separate dialog runs place a symbol with Rz 6,3 at (0,0) and one with Rz 25 at (100,0).
  Script(R"({"steps": [{"dialog": 136, "actions": [{"set": 1005, "text": "Rz 6,3"}, {"ok": true}]},
      {"point": [0, 0]}, {"point": [10, 0]}, {"point": null},
      {"dialog": 136, "actions": [{"set": 1005, "text": "Rz 25"}, {"ok": true}]},
      {"point": [100, 0]}, {"point": [110, 0]}, {"point": null}, {"dialog": 136, "actions": [{"cancel": true}]}]})");
  Run("100");
  ASSERT_EQ(Symbols().size(), 2u);
  const std::string first = std::to_string(Symbols()[0].members[0]->handle);
  const std::string second = std::to_string(Symbols()[1].members[0]->handle);
  const std::string compose = R"({"steps": [{"dialog": 136, "actions": [{"click": 1014}]}, {"point": [0, 50]},
      {"pick": {"handle": )" + first + R"(}}, {"pick": {"handle": )" + second + R"(}},
      {"dialog": 136, "actions": [{"cancel": true}]}]})";
  // Text lines of every group after the two originals, so after each composition it lists all
  // copies made so far.
  const auto copies = [this] {
    std::vector<std::string> texts;
    const std::vector<Symbol> symbols = Symbols();
    for (std::size_t i = 2; i < symbols.size(); ++i) {
      for (const qv::Element* e : symbols[i].members) {
        if (e->type == kTypeTextLine) texts.push_back(e->text);
      }
    }
    return texts;
  };
  // Counts all polylines in the drawing; each finished composition adds two.
  const auto brackets = [this] {
    int n = 0;
    host().drawing().ForEach([&](const qv::Element& e) { n += e.type == kTypePolyline ? 1 : 0; });
    return n;
  };

  // Message boxes are cleared, so the count below sees only this run.
  qv::ClearMessageBoxes();
  Script(compose.c_str());
  {
    // From the event of the second pick on, files may grow to only 16 bytes. The scope lifts the
    // limit before the second composition, and Reached asserts that the limit was hit.
    qv::test::FileSizeLimitFromEvent fullDisk("pick: element " + second, 16);
    Run("100");
    ASSERT_TRUE(fullDisk.Reached());
  }
  EXPECT_TRUE(host().Errors().empty());
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Die Datei \".\\kelvrin\\Quoredit.ini\" kann nicht geschrieben werden.");
  // Only the first pick was copied, and the composition still drew its closing bracket.
  EXPECT_EQ(copies(), std::vector<std::string>{"Rz 6,3"});
  EXPECT_EQ(brackets(), 2) << "opened and closed";
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);

  qv::ClearMessageBoxes();
  Script(compose.c_str());
  Run("100");
  EXPECT_TRUE(qv::MessageBoxes().empty());
  // With room on the disk again, the second composition copies both picks after the first
  // composition's single copy, and adds two more brackets.
  EXPECT_EQ(copies(), (std::vector<std::string>{"Rz 6,3", "Rz 6,3", "Rz 25"})) << "the second composition copies both";
  EXPECT_EQ(brackets(), 4);
}

TEST_F(KelvrinSurfaceSymbol, RepeatKeepsPlacingThePickedValuesAndDeletesNothing) {
  Script(kNewSymbolScript);
  Run("100");
  const int32_t pick = Symbols()[0].members[0]->handle;
  // Command 107 reuses the picked symbol's values, so its dialog shows Rz 6,3. Two point pairs
  // then place two more symbols beside the original.
  Script((R"({"steps": [{"pick": {"handle": )" + std::to_string(pick) + R"(}},
      {"dialog": 136, "actions": [{"expect": 1005, "text": "Rz 6,3"}, {"ok": true}]},
      {"point": [50, 0]}, {"point": [60, 0]}, {"point": [80, 0]}, {"point": [90, 0]}, {"point": null}]})").c_str());
  Run("107");
  EXPECT_EQ(Symbols().size(), 3u);
  // No call 54 is made, so the picked symbol is kept and three symbols stand.
  EXPECT_EQ(CallsOf(54), 0);
}

TEST_F(KelvrinSurfaceSymbol, MissingListFileIsReportedAndTheDialogStaysUsable) {
  // The RZ list points to a file that does not exist, so field 1004 starts empty.
  Profile("Standards", "RZ", ".\\kelvrin\\fehlt.txt");
  Script(R"({"steps": [{"dialog": 136, "actions": [{"expect": 1004, "text": ""}, {"cancel": true}]},
      {"message": "OK"}]})");
  Run("100");
  // The missing file is reported through one call 7, which the message step answers, and the host
  // logs no error.
  EXPECT_EQ(CallsOf(7), 1);
  EXPECT_TRUE(host().Errors().empty());
}

TEST_F(KelvrinSurfaceSymbol, HelpButtonShowsTheSymbolsPage) {
  // The help page's name must appear in exactly one event.
  Script(R"({"steps": [{"dialog": 136, "actions": [{"click": 1032}, {"cancel": true}]}]})");
  Run("100");
  EXPECT_EQ(EventsWith("oberflchenzeichen.htm"), 1);
}

TEST_F(KelvrinSurfaceSymbol, PreviewPaintsTheChosenTypeWithADashDotDotPen) {
  Script(R"({"steps": [{"dialog": 136, "actions": [{"click": 1009}, {"cancel": true}]}]})");
  // The journal is cleared so that only this run's painting counts.
  qv::ClearDrawingJournal();
  Run("100");
  bool pen = false;
  bool circle = false;
  for (const qv::DrawCall& call : qv::DrawingJournal()) {
    // Type 3 chosen with 1009 must show a SelectPen with exactly {4, 3, 0} and an Ellipse with
    // bounds {0, 100, 40, 140}; any single matching call sets its flag.
    if (call.operation == "SelectPen" && call.numbers == std::vector<double>{4, 3, 0}) pen = true;
    if (call.operation == "Ellipse" && call.numbers == std::vector<double>{0, 100, 40, 140}) circle = true;
  }
  EXPECT_TRUE(pen);
  EXPECT_TRUE(circle);
}

}  // namespace
}  // namespace kelvrin_surface_symbol_test
