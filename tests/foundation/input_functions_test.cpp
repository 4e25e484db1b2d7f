// Drawing units, point picks, number fields evaluated by the host, and combo boxes filled from text files.
#include <gtest/gtest.h>

#include "foundation/input_functions.h"
#include "hostapi/host_codes.h"
#include "platform/dialog/window_functions.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/foundation/ui_test_dialog.h"

namespace {

// The fixture adds nothing to UiFixture. It supplies the scripted host, its call log, the work
// files and the message-box record.
class InputFunctions : public qv::test::UiFixture {};

// The factor is scale divided by the unit's millimetres. For example, scale 2.0 with unit 4 is 2 /
// (3 × 12 × 25.4) = 2 / 914.4. Units -1 and 7 leave the scale undivided, giving 3.0 and 0.5.
TEST_F(InputFunctions, DrawingUnitScaleDividesByTheUnitsMillimetres) {
  struct Case {
    double scale;
    int16_t unit;
    double factor;
  } cases[] = {
      {1.0, 0, 1 / 25.4},          {1.0, 1, 1.0},     {1.0, 2, 1 / 304.79999999999995},
      {1.0, 3, 0.1},               {2.0, 4, 2 / 914.3999999999999},
      {1.0, 5, 0.001},             {0.5, 7, 0.5},     {3.0, -1, 3.0},
  };
  for (const Case& c : cases) {
    host().SetDrawingUnit(c.scale, c.unit);
    EXPECT_DOUBLE_EQ(GetDrawingUnitScale(), c.factor) << "unit " << c.unit;
  }
  // A foot and a yard are the host's own double products, not the rounded literals.
  EXPECT_EQ(MillimetresPerUnit(kUnitFoot), 12 * 25.4);
  EXPECT_EQ(MillimetresPerUnit(kUnitYard), 3 * (12 * 25.4));
}

// Both outcomes produce the same call sequence. Clearing the prompt to " " and the mouse texts to
// blanks follows the input even when it is cancelled.
TEST_F(InputFunctions, PickPointClearsPromptAndMouseTextsWhateverTheOutcome) {
  const std::vector<qv::test::Call> expected = {
      {kCodeShowPrompt, "Punkt setzen"},
      {kCodeSetMouseTexts, "left=Punkt right=Abbruch mode=116"},
      {kCodeInputPoint, "flag=1"},
      {kCodeShowPrompt, " "},
      {kCodeSetMouseTexts, "left=  right=  mode=116"},
  };
  Script(R"({"steps": [{"point": [120.5, -3]}]})");
  PointXY at{};
  EXPECT_EQ(PickPoint(&at, 1, "Punkt setzen", "Punkt", "Abbruch"), 1);
  EXPECT_EQ(at.x, 120.5);
  EXPECT_EQ(at.y, -3);
  EXPECT_EQ(CallList(), expected);

  // The script has no point left: the input is cancelled.
  host().ClearCalls();
  // With the script's single point used up, the pick returns 0 and records the same five calls.
  EXPECT_EQ(PickPoint(&at, 1, "Punkt setzen", "Punkt", "Abbruch"), 0);
  EXPECT_EQ(CallList(), expected);
}

TEST_F(InputFunctions, DistanceRubberBandMeasuresBetweenTwoPointsWithARubberLine) {
  // The second step's cursor positions make the host draw a rubber line from the first point to
  // each position before the point (13, 24) is taken. The distance is √(3² + 4²) = 5.
  Script(R"({"steps": [{"point": [10, 20]}, {"point": [13, 24], "cursor": [[11, 20], [12, 22]]}]})");
  EXPECT_DOUBLE_EQ(PickDistanceRubberBand(7.5, "Mass abgreifen", "Punkt 1", "abbrechen", "Punkt 2", "abbrechen"),
                   5.0);
  EXPECT_EQ(CallList(), (std::vector<qv::test::Call>{
                            {kCodeShowPrompt, "Mass abgreifen"},
                            {kCodeSetMouseTexts, "left=Punkt 1 right=abbrechen mode=116"},
                            {kCodeInputPoint, "flag=1"},
                            {kCodeSetMouseTexts, "left=Punkt 2 right=abbrechen mode=116"},
                            {kCodeInputPointWithPreview, "flag=1 preview"},
                            {kCodeDrawPreview, "type=3 mode=3072 values=10,20,11,20"},
                            {kCodeDrawPreview, "type=3 mode=3072 values=10,20,12,22"},
                            {kCodeShowPrompt, " "},
                            {kCodeSetMouseTexts, "left=  right=  mode=116"},
                        }));
}

// The starting value 7.5 comes back unchanged. A cancelled first point skips the second input
// entirely, and both paths end by clearing the prompt and mouse texts.
TEST_F(InputFunctions, DistanceRubberBandKeepsTheValueWhenEitherPointIsCancelled) {
  struct Case {
    const char* script;
    std::vector<int32_t> codes;
  } cases[] = {
      {R"({"steps": [{"point": null}]})",
       {kCodeShowPrompt, kCodeSetMouseTexts, kCodeInputPoint, kCodeShowPrompt, kCodeSetMouseTexts}},
      {R"({"steps": [{"point": [0, 0]}, {"point": null}]})",
       {kCodeShowPrompt, kCodeSetMouseTexts, kCodeInputPoint, kCodeSetMouseTexts, kCodeInputPointWithPreview,
        kCodeShowPrompt, kCodeSetMouseTexts}},
  };
  for (const Case& c : cases) {
    host().ClearCalls();
    Script(c.script);
    EXPECT_EQ(PickDistanceRubberBand(7.5, "Mass", "1", "x", "2", "x"), 7.5) << c.script;
    EXPECT_EQ(Codes(), c.codes) << c.script;
  }
}

// The typed text is evaluated by the host and written back with the given decimals. For example,
// (10+5)/4 = 3.75 is shown with one decimal as "3.8". nullopt marks text that could not be
// evaluated.
TEST_F(InputFunctions, NumberFieldIsEvaluatedAndWrittenBackWithTheDecimals) {
  struct Case {
    const char* typed;
    int decimals;
    std::optional<double> value;
    const char* shown;
  } cases[] = {
      {"2*500+0.5", 6, 1000.5, "1000.500000"},
      {"(10+5)/4", 1, 3.75, "3.8"},
      {"12", 0, 12, "12"},
      {"-0.125", 3, -0.125, "-0.125"},
      // A text the host cannot evaluate stays as typed, for OK to refuse; it is never written back as 0.
      {"", 2, std::nullopt, ""},
      {"abc", 2, std::nullopt, "abc"},
      {"12,5", 2, std::nullopt, "12,5"},
      {"10 mm", 2, std::nullopt, "10 mm"},
      {"1e400", 2, std::nullopt, "1e400"},
  };
  qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
    for (const Case& c : cases) {
      SetDlgItemTextA(dialog.m_hWnd, qv::test::ItemsDialog::kEdit, c.typed);
      EXPECT_EQ(ReformatDlgItemNumber(dialog.m_hWnd, qv::test::ItemsDialog::kEdit, c.decimals), c.value)
          << c.typed;
      CString shown;
      dialog.GetDlgItemText(qv::test::ItemsDialog::kEdit, shown);
      EXPECT_EQ(shown, c.shown) << c.typed;
    }
  });
}

// Lines are split on CRLF and their trailing blanks are cut, while leading blanks stay. An empty
// line becomes an empty entry, and a last line without a break is still added.
TEST_F(InputFunctions, ComboTakesEachLineWithoutBreakAndTrailingBlanks) {
  struct Case {
    const char* bytes;
    std::vector<std::string> added;
  } cases[] = {
      {"S235JR\r\nS355J2\r\n", {"S235JR", "S355J2"}},
      {"Stahl   \r\n\r\nEdelstahl 1.4301  \r\nAlu", {"Stahl", "", "Edelstahl 1.4301", "Alu"}},
      {"  eingerückt\r\n", {"  eingerückt"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    WriteWorkFile("werkstoffe.txt", c.bytes);
    qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
      EXPECT_EQ(FillComboFromFile(dialog.m_hWnd, qv::test::ItemsDialog::kCombo, ".\\werkstoffe.txt"), 0);
      std::vector<std::string> expected{"vorher"};
      expected.insert(expected.end(), c.added.begin(), c.added.end());
      // "vorher" is in the combo before the fill and stays first, so the file's lines are appended
      // after it.
      EXPECT_EQ(dialog.ComboEntries(), expected) << c.bytes;
    });
    qv::UserScript::Instance().Reset();
  }
  // Readable files show no message box, even when they are empty.
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

// A 600-character line is added whole, with no cut at any line length.
TEST_F(InputFunctions, ComboTakesALongLineWhole) {
  std::string longLine(600, 'x');
  WriteWorkFile("lang.txt", longLine + "\r\nkurz\r\n");
  qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
    FillComboFromFile(dialog.m_hWnd, qv::test::ItemsDialog::kCombo, ".\\lang.txt");
    EXPECT_EQ(dialog.ComboEntries(), (std::vector<std::string>{"vorher", longLine, "kurz"}));
  });
}

// A missing file and a null path both return 1, show one box each and add nothing to the combo.
TEST_F(InputFunctions, MissingFileIsReportedAndLeavesTheCombo) {
  qv::test::WithOpenDialog([&](qv::test::ItemsDialog& dialog) {
    EXPECT_EQ(FillComboFromFile(dialog.m_hWnd, qv::test::ItemsDialog::kCombo, ".\\fehlt.txt"), 1);
    EXPECT_EQ(FillComboFromFile(dialog.m_hWnd, qv::test::ItemsDialog::kCombo, nullptr), 1);
    EXPECT_EQ(dialog.ComboEntries(), (std::vector<std::string>{"vorher"}));
  });
  ASSERT_EQ(qv::MessageBoxes().size(), 2u);
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Konnte Werkstoffdatei nicht öffnen\n");
  EXPECT_EQ(qv::MessageBoxes()[0].type & MB_TYPEMASK, MB_OK);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Test");
}

}  // namespace
