// Kelvrin.dll's ISO fit calculation (134) through the stand-in host: the dialog's lookups and clearances, the
// fits written back into the dimension, the annotation beside it, and a pick that is no dimension.
#include <gtest/gtest.h>

#include <string>

#include "platform/event_log.h"
#include "platform/message_box.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_toleranzberechnung_test {
namespace {

// Fixture for command 134. Each test loads a one-element drawing, scripts the pick and the dialog,
// and runs the command. It then inspects host calls, the dump, events and message boxes.
class KelvrinToleranzberechnung : public qv::test::E2eHostTest {
 protected:
  // Clearing the events lets DialogsOpened count only this test's dialogs.
  KelvrinToleranzberechnung() { qv::Events().Clear(); }

  int32_t Run() { return host().Execute("CallDll C:\\QUORVIS\\Kelvrin.dll 134"); }
  // Writes the drawing to the work directory and loads it with MacLoad, which must report 1.
  void Drawing(const std::string& body) {
    WriteWorkFile("start.qvd", "quorvis-drawing 1\nelements\n" + body);
    ASSERT_EQ(host().Execute("MacLoad C:\\QUORVIS\\start.qvd"), 1);
  }
  // A horizontal dimension of the value, measured between its points.
  void Dimension(const std::string& value) {
    // The value and the second point are the same text, so the dimension's value equals its
    // measured length. Tests check this through the absence of fixed=1.
    Drawing("dim-horizontal #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=" + value + " y2=0 lx1=0 ly1=10 lx2=" + value +
            " ly2=10 value=" + value + " height=5 m16=4 m32=1 tcolour=3 twidth=2 tpen=1\n");
  }
  int DialogsOpened() const {
    int n = 0;
    for (const qv::Event& e : qv::Events().All()) n += e.kind == "dialog opened" ? 1 : 0;
    return n;
  }
  // Returns the arguments of the last call with the code, or "(none)" if no such call was made; it
  // serves only to explain failures.
  std::string LastCall(int code) {
    std::string args = "(none)";
    for (const qv::HostCall& call : host().Calls()) {
      if (call.code == code) args = call.args;
    }
    return args;
  }
};

// Chooses hole H7 and shaft g6 in the four combo boxes; tests splice these actions into their
// action lists.
constexpr const char* kChooseH7g6 =
    R"({"choose": 1006, "entry": "H"}, {"choose": 1010, "entry": "7"}, {"choose": 1011, "entry": "g"},
       {"choose": 1012, "entry": "6"})";

TEST_F(KelvrinToleranzberechnung, ClearanceFitShownAndWrittenBack) {
  Dimension("25");
  // On 25, H7 gives 25.021/25.000 and g6 gives 24.993/24.980. The largest clearance is 25.021 −
  // 24.980 = 0.041 and the smallest is 25.000 − 24.993 = 0.007.
  Script((std::string(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [)") +
          kChooseH7g6 + R"(,
      {"expect": 1001, "text": "25.000000"},
      {"expect": 1002, "text": "25.0210"}, {"expect": 1003, "text": "25.0000"},
      {"expect": 1004, "text": "+0.0210"}, {"expect": 1005, "text": "0.0000"},
      {"expect": 1009, "text": "24.9930"}, {"expect": 1013, "text": "24.9800"},
      {"expect": 1014, "text": "-0.0070"}, {"expect": 1015, "text": "-0.0200"},
      {"expect": 1016, "text": "0.041000"}, {"expect": 1017, "text": "0.007000"},
      {"expect": 1020, "checked": true}, {"expect": 1022, "checked": true},
      {"ok": true}]}]})")
             .c_str());
  Run();
  EXPECT_EQ(DialogsOpened(), 1);
  // Call 18 carries the fits as hole/shaft, and call 20 writes the dimension. given=1 without
  // fixed=1 means that the measured value stands.
  EXPECT_TRUE(host().Called(18, "fits=H7/g6")) << LastCall(18);
  EXPECT_TRUE(host().Called(20, "handle=1 type=6"));
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("given=1"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("fixed=1"), std::string::npos) << "the value is the measured length: " << dump;
  EXPECT_FALSE(host().Called(47)) << "no annotation asked for";
}

TEST_F(KelvrinToleranzberechnung, ShaftFitAloneStaysTheLowerOne) {
  Dimension("25");
  Script((std::string(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [)") +
          kChooseH7g6 + R"(, {"check": 1020, "value": false}, {"ok": true}]}]})")
             .c_str());
  Run();
  // With 1020 unchecked, the hole part of the fit is a blank.
  EXPECT_TRUE(host().Called(18, "fits= /g6")) << LastCall(18);
}

TEST_F(KelvrinToleranzberechnung, FitsOfTheDimensionAndATypedSizeGiveAnInterferenceFit) {
  // The fits stored in the dimension's text preselect H, 7, p and 6.
  Drawing("dim-horizontal #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=25 y2=0 lx1=0 ly1=10 lx2=25 ly2=10 value=25 "
          "\"\\x00H7\\x00p6\"\n");
  // On 25, p6 lies at +0.022/+0.035, giving 25.021 − 25.022 = −0.001 and 25.000 − 25.035 = −0.035.
  // On 40, H7 reaches +0.025 and p6 +0.026/+0.042, giving −0.001 and −0.042.
  Script(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [
      {"expect": 1006, "text": "H"}, {"expect": 1010, "text": "7"},
      {"expect": 1011, "text": "p"}, {"expect": 1012, "text": "6"},
      {"expect": 1016, "text": "-0.001000"}, {"expect": 1017, "text": "-0.035000"},
      {"type": 1001, "text": "40"}, {"leave": 1001},
      {"expect": 1001, "text": "40.000000"},
      {"expect": 1002, "text": "40.0250"}, {"expect": 1015, "text": "+0.0260"},
      {"expect": 1016, "text": "-0.001000"}, {"expect": 1017, "text": "-0.042000"},
      {"ok": true}]}]})");
  Run();
  EXPECT_TRUE(host().Called(18, "value=40")) << LastCall(18);
  EXPECT_TRUE(host().Called(18, "fits=H7/p6")) << LastCall(18);
  // 40 differs from the measured 25, so the dimension is marked fixed.
  EXPECT_NE(host().Dump(false).find("fixed=1"), std::string::npos) << "40 is not the measured 25";
}

// The dimension's value comes into the nominal size field as its "%f" text, 72 characters for 1e64, and goes back
// unchanged: the dimension keeps 1e64 as its value and stays the measured length.
TEST_F(KelvrinToleranzberechnung, ALargeNominalSizeGoesBackWhole) {
  Dimension("1e64");
  // "%f" of 1e64 prints the exact decimal of the nearest double, 72 characters. That text parses
  // back to the same double, so call 18 gets 1e+64 and no fixed mark appears.
  Script(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [
      {"expect": 1001, "text": "10000000000000000213204190094543968723012578712679649467743338496.000000"},
      {"ok": true}]}]})");
  Run();
  EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
  EXPECT_TRUE(host().Called(18, "value=1e+64")) << LastCall(18);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("value=1e+64"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("fixed=1"), std::string::npos) << "the value is the measured length: " << dump;
}

// A nominal size typed over the dimension's value is taken whole or refused: "25,5" never becomes 25, nor "abc" or
// "" the value 0 and the text "0", nor "1e400" "inf". A text the host cannot evaluate stays as typed when the field
// is left, "Zuweisen" refuses it, and the dimension keeps its value and text.
TEST_F(KelvrinToleranzberechnung, TypedNominalSizeIsTakenWholeOrRefused) {
  // Each bad text is tried with OK and with Enter. Each try must give one "Enter a number." box,
  // leave the text in the field, make no call 20 and keep value=25 in the dump.
  for (const char* confirm : {"ok", "enter"}) {
    for (const char* text : {"25,5", "10 mm", "", "abc", "1e400"}) {
      SCOPED_TRACE(std::string(confirm) + " \"" + text + "\"");
      Dimension("25");
      host().ClearCalls();
      qv::ClearMessageBoxes();
      Script((std::string(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [)") +
              kChooseH7g6 + R"(, {"set": 1001, "text": ")" + text + R"("}, {")" + confirm +
              R"(": true}, {"message": "ok"}, {"expect": 1001, "text": ")" + text + R"("}, {"cancel": true}]}]})")
                 .c_str());
      Run();
      ASSERT_EQ(qv::MessageBoxes().size(), 1u);
      EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
      EXPECT_FALSE(host().Called(20)) << "the dimension is not written";
      EXPECT_NE(host().Dump(false).find("value=25"), std::string::npos);
    }
  }
  Dimension("25");
  // A dot-decimal text is accepted with Enter, which confirms the dialog as OK does.
  Script((std::string(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [)") +
          kChooseH7g6 + R"(, {"set": 1001, "text": "25.5"}, {"enter": true}]}]})")
             .c_str());
  Run();
  EXPECT_TRUE(host().Called(18, "value=25.5")) << LastCall(18);
}

TEST_F(KelvrinToleranzberechnung, AnnotationOfTheHoleDeviations) {
  Dimension("25");
  // The expect between the clicks shows that clicking 1077 leaves 1076 unchecked. After the
  // remaining clicks, OK leads to one point for the annotation at (50, 20).
  Script((std::string(R"({"steps": [{"pick": {"handle": 1}}, {"dialog": "Toleranzberechnung", "actions": [)") +
          kChooseH7g6 + R"(, {"click": 1076}, {"click": 1077}, {"expect": 1076, "checked": false},
          {"click": 1079}, {"click": 1079}, {"click": 1077}, {"ok": true}]}, {"point": [50, 20]}]})")
             .c_str());
  Run();
  // The annotation macro comes with count=4 and flags=138 and holds the hole deviations +0.0210
  // and 0.0000. Its attributes differ from the dimension's a=1,0,1,1,0,0.
  EXPECT_TRUE(host().Called(47, "Toleranzangabe.MAC")) << LastCall(47);
  EXPECT_TRUE(host().Called(47, "count=4")) << LastCall(47);
  EXPECT_TRUE(host().Called(47, "flags=138")) << LastCall(47);
  const std::string dump = host().Dump(false);
  EXPECT_NE(dump.find("+0.0210"), std::string::npos) << dump;
  EXPECT_NE(dump.find("0.0000"), std::string::npos) << dump;
  EXPECT_NE(dump.find("a=1,1,3,2,0,0"), std::string::npos) << "the text attributes of the dimension: " << dump;
}

TEST_F(KelvrinToleranzberechnung, PickingALineEndsWithoutADialog) {
  // A line instead of a dimension: the command ends after the pick, with no dialog, no call 7 and
  // no call 20.
  Drawing("line #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=10 y2=0\n");
  Script(R"({"steps": [{"pick": {"handle": 1}}]})");
  Run();
  EXPECT_EQ(DialogsOpened(), 0);
  EXPECT_FALSE(host().Called(7));
  EXPECT_FALSE(host().Called(20));
}

}  // namespace
}  // namespace kelvrin_toleranzberechnung_test
