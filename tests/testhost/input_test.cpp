// The user's side of the host: expressions, pickers, point input with preview, file choice, the host's message
// box, and prompts as a person reads them.
#include <cstring>
#include <functional>

#include "hostapi/host_functions.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "test_support.h"

namespace qv::testing {
namespace {

class InputTest : public HostTest {};

TEST_F(InputTest, ExpressionsEvaluateAndInvalidTextLeavesTheOutput) {
  struct Case {
    const char* text;
    double expected;  // 4711 = left untouched
  } cases[] = {
      {"12.5", 12.5}, {"2*500", 1000}, {"(1+2)*3", 9}, {"10/4", 2.5}, {" -3 + 1 ", -2}, {"", 4711},
      {"   ", 4711},  {"abc", 4711},   {"2*", 4711},   {"1/0", 4711}, {"12,5", 4711},   {"L\xE4nge", 4711},
      // Plain numbers take a short way; it must agree with the parser's.
      {"1e3", 1000},  {"-0.5", -0.5},  {".5", 0.5},    {" 40 ", 40},  {"2.5e-1", 0.25}, {"inf", 4711},
      {"nan", 4711},  {"1e999", 4711}, {"1.2.3", 4711},
  };
  for (const Case& c : cases) {
    double value = 4711;
    HostEvaluateNumber(c.text, &value);
    EXPECT_DOUBLE_EQ(value, c.expected) << "text: " << c.text;
  }
}

TEST_F(InputTest, PickersTakeTheirStepOrKeepTheValue) {
  Script({{{"layer", 12}}, {{"pen", 7}}, {{"colour", 3}}});
  int32_t layer = 1, group = 5, pen = 2, colour = 1;
  HostPickLayer(&layer);
  HostPickGroup(&group);  // the next step answers no group question: unchanged
  EXPECT_EQ(layer, 12);
  EXPECT_EQ(group, 5);
  HostPickPen(&pen);
  HostPickColour(&colour, 0);
  EXPECT_EQ(pen, 7);
  EXPECT_EQ(colour, 3);
  int32_t width = 4, style = 2;
  HostPickWidth(&width);
  HostPickLineStyle(&style);
  EXPECT_EQ(width, 4);
  EXPECT_EQ(style, 2);
}

struct PreviewData {
  LineData line;
  std::vector<std::pair<double, double>> cursors;
};

int32_t RubberLine(void* data) {
  auto* preview = static_cast<PreviewData*>(data);
  preview->cursors.emplace_back(preview->line.x2, preview->line.y2);
  HostDrawPreview(kTypeLine, &preview->line, 3072, kTypeLine);
  return 0;
}

TEST_F(InputTest, PointInputShowsEachCursorPositionToThePreviewFirst) {
  Script({{{"point", {100, 50}}, {"cursor", {{10, 10}, {20, 15}}}}});
  PreviewData data{{1, 2, 0, 0}, {}};
  // The caller lets the host write the cursor into the line's end point, as the rubber line does.
  auto* end = reinterpret_cast<PointXY*>(&data.line.x2);
  EXPECT_EQ(HostInputPointWithPreview(end, 1, &RubberLine, &data), 1);
  EXPECT_EQ(data.cursors, (std::vector<std::pair<double, double>>{{10, 10}, {20, 15}}));
  EXPECT_EQ(data.line.x2, 100);
  EXPECT_EQ(data.line.y2, 50);
  ASSERT_EQ(host->Previews().size(), 2u);
  EXPECT_EQ(host->Previews()[1].values, (std::vector<double>{1, 2, 20, 15}));
  EXPECT_EQ(host->Previews()[1].mode, 3072);
  EXPECT_TRUE(host->Called(2, "values=1,2,10,10"));
}

TEST_F(InputTest, PointInputWithoutAnAnswerIsCancelled) {
  PointXY point{7, 7};
  EXPECT_EQ(HostInputPoint(&point, 0, 0), 0);  // the default user cancels point input
  Script({{{"file", "C:\\x"}}});
  EXPECT_EQ(HostInputPoint(&point, 0, 1), 0);  // the next step answers another question
  EXPECT_EQ(point.x, 7);
  Script({{{"point", {3, 4}}}});
  EXPECT_EQ(HostInputPoint(&point, 0, 1), 1);
  EXPECT_EQ(point.y, 4);
  // A step {"point": null}: the user cancels this input, the next one takes the next step.
  Script({{{"point", nullptr}}, {{"point", nullptr}}, {{"point", {5, 6}}}});
  EXPECT_EQ(HostInputPoint(&point, 0, 1), 0);
  EXPECT_EQ(HostInputPointWithPreview(&point, 1, nullptr, nullptr), 0);
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(HostInputPoint(&point, 0, 1), 1);
  EXPECT_EQ(point.x, 5);
}

TEST_F(InputTest, FileChoiceTakesAFileStep) {
  char path[256] = ".\\cam\\*.csv";
  EXPECT_EQ(HostSelectFile("Datei w\x84hlen", path), 0);
  EXPECT_STREQ(path, ".\\cam\\*.csv");
  Script({{{"file", "C:\\QUORVIS\\cam\\Bohrung.csv"}}});
  EXPECT_EQ(HostSelectFile("Datei", path), 1);
  EXPECT_STREQ(path, "C:\\QUORVIS\\cam\\Bohrung.csv");
  // The host hands the chosen path back in OEM (850): "Bohrung ä.csv" (the script is UTF-8).
  Script({{{"file", "C:\\QUORVIS\\cam\\Bohrung \xC3\xA4.csv"}}});
  EXPECT_EQ(HostSelectFile("Datei", path), 1);
  EXPECT_STREQ(path, "C:\\QUORVIS\\cam\\Bohrung \x84.csv");
}

TEST_F(InputTest, HostMessageBoxAnswersTheButtonNumber) {
  // The default: the first button given.
  EXPECT_EQ(HostMessageBox("Frage", "Weiter?", nullptr, "Ja", "Nein", 2), 2);
  Script({{{"message", 3}}, {{"message", "nein"}}, {{"message", 1}}});
  EXPECT_EQ(HostMessageBox("Frage", "Weiter?", nullptr, "Ja", "Nein", 2), 3);
  EXPECT_EQ(HostMessageBox("Frage", "Weiter?", nullptr, "Ja", "Nein", 2), 3);
  // A button the box does not have is the script's fault: the call fails and the fault is kept.
  EXPECT_EQ(HostMessageBox("Frage", "Weiter?", nullptr, "Ja", "Nein", 2), 0);
  EXPECT_FALSE(host->Errors().empty());
}

TEST_F(InputTest, PromptsAreLoggedAsAPersonReadsThem) {
  HostShowPrompt("L\x84nge w\x84hlen");  // OEM, the host's default charset
  HostShowPrompt(" ");
  HostSetTextCharset(0);
  HostSetMouseTexts("Punkt",
                    "Zur\xFC"
                    "ck",
                    116);  // ANSI after the switch
  HostSetTextCharset(255);
  std::vector<std::string> lines;
  for (const Event& e : Events().All()) lines.push_back(e.kind + ": " + e.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"prompt: L\xE4nge w\xE4hlen",
                                             "mouse: Punkt | Zur\xFC"
                                             "ck"}));
}

// A letter in UTF-8 form (C3 80-BF, the euro sign E2 82 AC) is a literal the library did not write in the host's
// character set: a person would read two characters for it. The call is a fault of the library.
TEST_F(InputTest, TextsInUtf8FormAreAFaultOfTheLibrary) {
  InputField field{};
  std::strcpy(field.label, "Ma\xC3\x9F");
  field.kind = 13;
  struct Case {
    const char* what;
    std::function<int32_t()> call;
    const char* bytes;
  } cases[] = {
      {"prompt", [] { return HostShowPrompt("Form-und Lagebema\xC3\x9Fung"); }, "C3 9F"},
      {"mouse text", [] { return HostSetMouseTexts("Punkt", "Zur\xC3\xBC" "ck", 0); }, "C3 BC"},
      {"message box text", [] { return HostMessageBox("Preis", "10 \xE2\x82\xAC", "OK", nullptr, nullptr, 1); },
       "E2 82 AC"},
      {"message box caption", [] { return HostMessageBox("\xC3\x84nderung", "Weiter?", "OK", nullptr, nullptr, 1); },
       "C3 84"},
      {"input dialog label", [&field] { return HostInputDialog(1, "Wert", &field); }, "C3 9F"},
      {"ANSI prompt", [] {
         HostSetTextCharset(0);
         const int32_t answer = HostShowPrompt("Gr\xC3\xB6\xC3\x9F" "e");
         HostSetTextCharset(255);
         return answer;
       }, "C3 B6"},
  };
  for (const Case& c : cases) {
    const std::size_t before = host->Errors().size();
    ClearFaults();
    c.call();
    ASSERT_EQ(host->Errors().size(), before + 1) << c.what;
    EXPECT_NE(host->Errors().back().find("UTF-8 handed to the host"), std::string::npos) << host->Errors().back();
    EXPECT_NE(host->Errors().back().find(std::string("holds ") + c.bytes), std::string::npos) << host->Errors().back();
    ASSERT_EQ(Faults().size(), 1u) << c.what << ": a \"fault:\" line in the transcript";
  }
  // The host's own character sets pass: OEM "Maß" (E1), "Lä" (84), box-drawing signs other than C3, ANSI "ü" (FC).
  const std::size_t before = host->Errors().size();
  HostShowPrompt("Ma\xE1 L\x84nge \xC3 \xC4\xC3");
  HostSetTextCharset(0);
  HostShowPrompt("Zur\xFC" "ck \xE2\x82");
  HostSetTextCharset(255);
  EXPECT_EQ(host->Errors().size(), before);
}

TEST_F(InputTest, SharedBufferSizeIsZeroUnlessSet) {
  EXPECT_EQ(HostGetSharedBufferSize(), 0);
  host->SetSharedBufferSize(65536);
  EXPECT_EQ(HostGetSharedBufferSize(), 65536);
}

TEST_F(InputTest, UnknownCodesAnswerZeroAndAreRecorded) {
  EXPECT_EQ(HostIs2DMode(), 0);
  EXPECT_TRUE(host->Called(103));
}

}  // namespace
}  // namespace qv::testing
