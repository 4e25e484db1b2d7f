// Dialog data exchange: the formats shown, the strict and the leading reading of numbers, the refusal with the
// framework's message and the focus kept, and the exchange of check boxes, radio groups and combo boxes.
#include "dialog_fixture.h"

namespace {

// Checks how DDX_Text, DDX_Check, DDX_Radio, DDX_CBString, DDX_CBIndex and the DDV range checks
// move values between local variables and controls. On opening, each value is written into its
// control; on OK, the text is read back and either stored or refused with a message box. Each test
// gives a TestDialog an exchange lambda over its locals, often drives it with a JSON script of
// user actions, and then checks the variables, the DoModal result and the recorded message boxes.
// Tests that loop over cases reset the script and the message boxes each round, because the
// fixture does so only once per test. The NumberText test calls the number readers directly.
const qv::DialogTemplate kNumbers{
    100,
    "Zahlen",
    {0, 0, 120, 80},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
        {4000, qv::ControlKind::Edit},
        {4001, qv::ControlKind::Edit},
    }};

const qv::DialogTemplate kChoices{
    101,
    "Auswahl",
    {0, 0, 200, 120},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
        {4015, qv::ControlKind::CheckBox, "links"},
        {4020, qv::ControlKind::RadioButton, "hochkant"},
        {4021, qv::ControlKind::RadioButton, "flachkant"},
        {4022, qv::ControlKind::RadioButton, "schräg"},
        {4023, qv::ControlKind::RadioButton, "oben", WS_GROUP},
        {4024, qv::ControlKind::RadioButton, "unten"},
        {4007, qv::ControlKind::ComboBox, "", CBS_DROPDOWN, {}, {"HEA 100", "HEA 120", "IPE 80"}},
        {4008, qv::ControlKind::ComboBox, "", CBS_DROPDOWNLIST, {}, {"S235", "S355"}},
    }};

using DataExchange = DialogFixture;

// Doubles are shown with 15 significant digits. So 0.1 + 0.2 shows as "0.3", 1.0 / 3.0 as fifteen
// threes, and 123456789012345.6, with sixteen digits, rounds to 123456789012346. Very large or
// very small values switch to exponent form.
TEST_F(DataExchange, ShowsDoublesWithFifteenDigitsAndIntegersInDecimal) {
  struct Case {
    double value;
    const char* shown;
  } cases[] = {{104.5, "104.5"},           {0.1 + 0.2, "0.3"},      {1.0 / 3.0, "0.333333333333333"},
               {1e20, "1e+20"},            {-0.000012, "-1.2e-05"}, {1234567.125, "1234567.125"},
               {123456789012345.6, "123456789012346"}};
  for (const Case& c : cases) {
    // Clears the script each round. With none loaded, the dialog is expected to close with IDOK
    // and read the fields back.
    qv::UserScript::Instance().Reset();
    TestDialog dialog(kNumbers);
    double number = c.value;
    int count = -42;
    dialog.exchange = [&](CDataExchange* pDX) {
      DDX_Text(pDX, 4000, number);
      DDX_Text(pDX, 4001, count);
    };
    dialog.onInit = [&](TestDialog& d) {
      EXPECT_EQ(TextOf(d, 4000), c.shown);
      EXPECT_EQ(TextOf(d, 4001), "-42");
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Reading back the shown text changes any value that 15 digits do not hold; 1.0 / 3.0 becomes
    // 0.333333333333333. So the expectation parses the shown text rather than comparing with
    // c.value.
    EXPECT_EQ(number, *qv::ParsePlainDouble(c.shown)) << "OK reads back what was shown, 15 digits";
  }
}

// One typed text, whether OK accepts it, and the value read, which counts only when the text is
// accepted.
struct ReadCase {
  const char* text;
  bool accepted;
  double value;
};

// Runs the dialog with the text typed into the double field and OK pressed; a refusal leaves the script without
// answers, so the user cancels.
void ExpectDoubleReading(const ReadCase& c, bool leading, double preset) {
  TestDialog dialog(kNumbers);
  double number = preset;
  dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 4000, number); };
  // Leading mode is switched on for this dialog before DoModal, so the exchange reads the number
  // at the start of the text.
  if (leading) qv::SetLeadingNumberMode(dialog, true);
  qv::ClearMessageBoxes();
  nlohmann::json steps = nlohmann::json::array();
  steps.push_back({{"dialog", 100}, {"actions", {{{"set", 4000}, {"text", c.text}}, {{"ok", true}}}}});
  qv::UserScript::Instance().Load({{"steps", steps}});
  const INT_PTR result = dialog.DoModal();
  if (c.accepted) {
    EXPECT_EQ(result, IDOK) << c.text;
    EXPECT_EQ(number, c.value) << c.text;
    // An accepted text opens no message box.
    EXPECT_TRUE(qv::MessageBoxes().empty()) << c.text;
  } else {
    EXPECT_EQ(result, IDCANCEL) << c.text;
    EXPECT_EQ(number, preset) << "a refused text changes nothing: " << c.text;
    ASSERT_EQ(qv::MessageBoxes().size(), 1u) << c.text;
    EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
  }
}

// Surrounding blanks, a sign, a leading or trailing point and an exponent are accepted. A comma,
// arithmetic, units, hex, "inf", an empty or blank field and an exponent too large for a double
// are refused. Every case starts from 77, so a refusal can be seen to leave the variable alone.
TEST_F(DataExchange, StrictReadingTakesOnlyAPlainNumber) {
  const ReadCase cases[] = {
      {"104.5", true, 104.5}, {"  12  ", true, 12},    {"-3e2", true, -300},   {"+7", true, 7},
      {".5", true, 0.5},      {"5.", true, 5},         {"0", true, 0},         {"12,5", false, 0},
      {"10+5", false, 0},     {"2*500", false, 0},     {"", false, 0},         {"   ", false, 0},
      {"abc", false, 0},      {"-", false, 0},         {"1e999", false, 0},    {"0x10", false, 0},
      {"inf", false, 0},      {"12 mm", false, 0},
  };
  for (const ReadCase& c : cases) ExpectDoubleReading(c, false, 77.0);
}

// The longest number at the start is taken and the rest ignored. "1e3x" gives 1000, "2e" has an
// exponent without digits so only 2 is read, and "-.5+1" stops at the plus. Text that does not
// start with a number after the blanks is refused.
TEST_F(DataExchange, LeadingReadingTakesTheNumberAtTheStart) {
  const ReadCase cases[] = {
      {"2*500", true, 2},   {"12,5", true, 12},      {" 7mm", true, 7},  {"104.5", true, 104.5},
      {"1e3x", true, 1000}, {"2e", true, 2},         {"-.5+1", true, -0.5},
      {"abc", false, 0},    {"", false, 0},          {"-", false, 0},    {"mm 7", false, 0},
  };
  for (const ReadCase& c : cases) ExpectDoubleReading(c, true, 77.0);
}

// Strict reading refuses "4.5" and "3000000000", which is above the int range. Leading reading
// takes 4 from "4.5" and 60 from "60 Stäbe". Refusals show "Enter an integer." rather than the
// message for doubles.
TEST_F(DataExchange, IntegersAreRefusedWithTheirOwnMessage) {
  struct Case {
    const char* text;
    bool leading;
    bool accepted;
    int value;
  } cases[] = {
      {"42", false, true, 42},         {" -7 ", false, true, -7},   {"4.5", false, false, 0},
      {"3000000000", false, false, 0}, {"", false, false, 0},        {"60 Stäbe", false, false, 0},
      {"60 Stäbe", true, true, 60},    {"4.5", true, true, 4},       {"x1", true, false, 0},
  };
  for (const Case& c : cases) {
    TestDialog dialog(kNumbers);
    int count = 5;
    dialog.exchange = [&](CDataExchange* pDX) {
      if (c.leading) {
        DDX_TextLeading(pDX, 4001, count);
      } else {
        DDX_Text(pDX, 4001, count);
      }
    };
    // The text is put into the field from code, so no script step is needed. With the script
    // reset, the expected result is IDOK for accepted text and IDCANCEL after a refusal.
    dialog.onInit = [&](TestDialog& d) { d.SetDlgItemText(4001, c.text); };
    qv::ClearMessageBoxes();
    qv::UserScript::Instance().Reset();
    EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.text;
    EXPECT_EQ(count, c.accepted ? c.value : 5) << c.text;
    if (!c.accepted) {
      ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Enter an integer."}) << c.text;
    }
  }
}

// The first OK reads 3 from 4000 and then refuses "12,5" in 4001. The dialog stays open, so the F1
// step reaches onF1 with the focus on 4001, and the second OK, with "12.5", closes the dialog.
TEST_F(DataExchange, RefusedFieldKeepsTheFocusAndTheDialogStaysOpen) {
  TestDialog dialog(kNumbers);
  double first = 1;
  double second = 2;
  dialog.exchange = [&](CDataExchange* pDX) {
    DDX_Text(pDX, 4000, first);
    DDX_Text(pDX, 4001, second);
  };
  int focusAtF1 = 0;
  bool openAtF1 = false;
  dialog.onF1 = [&](TestDialog& d, const HELPINFO& info) {
    focusAtF1 = info.iCtrlId;
    openAtF1 = d.IsOpen() != FALSE;
    int start = -1;
    int end = -1;
    // The refused text "12,5" has four characters, so a full selection runs from 0 to 4.
    static_cast<CEdit*>(d.GetDlgItem(4001))->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4) << "the refused text is selected for retyping";
  };
  Script(R"([{"dialog": 100, "actions": [
      {"set": 4000, "text": "3"}, {"set": 4001, "text": "12,5"}, {"ok": true},
      {"f1": true},
      {"set": 4001, "text": "12.5"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(focusAtF1, 4001);
  EXPECT_TRUE(openAtF1);
  EXPECT_EQ(first, 3) << "fields before the refused one were exchanged already, as in MFC";
  EXPECT_EQ(second, 12.5);
  // Only the first OK's refusal produced a message box.
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Testapp") << "message boxes carry the application's name";
  EXPECT_EQ(qv::MessageBoxes()[0].text, "Enter a number.");
}

TEST_F(DataExchange, PresetShownAndReturnedUnchangedOnOk) {
  TestDialog dialog(kNumbers);
  double distance = 104.5;
  dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 4000, distance); };
  Script(R"([{"dialog": 100, "actions": [{"expect": 4000, "text": "104.5"}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(distance, 104.5);
}

// On opening, links 1 checks the box, and orientation 2 checks 4022, the third radio button of the
// group starting at 4020. "hea 12" selects "HEA 120" by prefix without case.
TEST_F(DataExchange, CheckBoxRadioGroupAndCombosRoundTrip) {
  TestDialog dialog(kChoices);
  int links = 1;
  int orientation = 2;
  CString profile = "hea 12";
  CString material = "S355";
  int profileIndex = 1;
  dialog.exchange = [&](CDataExchange* pDX) {
    DDX_Check(pDX, 4015, links);
    DDX_Radio(pDX, 4020, orientation);
    DDX_CBString(pDX, 4007, profile);
    DDX_CBString(pDX, 4008, material);
    // DDX_CBIndex on the same combo runs after DDX_CBString. So on opening it selects index 1
    // again, and on OK it reads the index of whatever the user chose.
    DDX_CBIndex(pDX, 4007, profileIndex);
  };
  dialog.onInit = [&](TestDialog& d) {
    EXPECT_EQ(d.IsDlgButtonChecked(4015), BST_CHECKED);
    EXPECT_EQ(d.GetCheckedRadioButton(4020, 4022), 4022);
    EXPECT_EQ(TextOf(d, 4008), "S355");
    // 4023 starts a new group with WS_GROUP, so checking it leaves 4022 checked. The script later
    // expects 4023 still checked and 4020 not.
    d.CheckDlgButton(4023, BST_CHECKED);
  };
  Script(R"([{"dialog": 101, "actions": [
      {"expect": 4007, "text": "HEA 120", "selection": 1},
      {"check": 4015, "value": false}, {"check": 4021, "value": true},
      {"choose": 4008, "entry": "S235"}, {"choose": 4007, "entry": "IPE 80"},
      {"expect": 4023, "checked": true}, {"expect": 4020, "checked": false}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(links, 0);
  EXPECT_EQ(orientation, 1) << "the group ends where WS_GROUP starts the next";
  EXPECT_EQ(profile, "IPE 80");
  EXPECT_EQ(material, "S235");
  EXPECT_EQ(profileIndex, 2);
}

// A stored text that matches no entry goes into the edit field with no selection. One that is a
// prefix, "ipe", selects "IPE 80" at index 2 and shows the entry's full text.
TEST_F(DataExchange, ComboTextWithoutMatchGoesIntoTheEditFieldAndTypedTextIsSaved) {
  struct Case {
    const char* stored;
    const char* shown;
    int selection;
  } cases[] = {{"XYZ 1", "XYZ 1", -1}, {"", "", -1}, {"ipe", "IPE 80", 2}};
  for (const Case& c : cases) {
    TestDialog dialog(kChoices);
    CString profile = c.stored;
    dialog.exchange = [&](CDataExchange* pDX) { DDX_CBString(pDX, 4007, profile); };
    dialog.onInit = [&](TestDialog& d) {
      auto* combo = static_cast<CComboBox*>(d.GetDlgItem(4007));
      EXPECT_EQ(TextOf(d, 4007), c.shown) << c.stored;
      EXPECT_EQ(combo->GetCurSel(), c.selection) << c.stored;
    };
    Script(R"([{"dialog": 101, "actions": [{"type": 4007, "text": "Eigenes Profil"}, {"ok": true}]}])");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(profile, "Eigenes Profil") << "OK takes the edit text, whatever was typed";
  }
}

// The Parse functions return a value that is dereferenced when a number was read and tests false
// on refusal. The Leading…OrZero functions give 0 when no number starts the text.
TEST(NumberText, ReadingsOfFieldTexts) {
  EXPECT_EQ(qv::ParsePlainDouble(" 1.5e3 "), 1500.0);
  EXPECT_FALSE(qv::ParsePlainDouble("1.5e"));
  EXPECT_EQ(qv::ParseLeadingDouble("1.5e"), 1.5);
  EXPECT_EQ(qv::ParsePlainInt("+12"), 12);
  EXPECT_FALSE(qv::ParsePlainInt("2147483648"));
  // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  // The lowest int is accepted, while 2147483648 is refused.
  EXPECT_EQ(qv::ParsePlainInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(qv::LeadingIntOrZero("kein"), 0);
  EXPECT_EQ(qv::LeadingIntOrZero("60"), 60);
  EXPECT_EQ(qv::LeadingDoubleOrZero("2*500"), 2.0);
  EXPECT_EQ(qv::LeadingDoubleOrZero(""), 0.0);
}

}  // namespace

namespace {

// Push-like radio buttons ("45°", "60°", "frei") look like push buttons and behave as a radio group.
const qv::DialogTemplate kPushLike{
    102,
    "Teilung",
    {0, 0, 200, 60},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {IDCANCEL, qv::ControlKind::PushButton, "Abbrechen"},
        {4031, qv::ControlKind::RadioButton, "45", WS_GROUP | BS_PUSHLIKE},
        {4032, qv::ControlKind::RadioButton, "60", BS_PUSHLIKE},
        {4033, qv::ControlKind::RadioButton, "frei", BS_PUSHLIKE},
        {4034, qv::ControlKind::CheckBox, "versetzt", BS_PUSHLIKE},
    }};

// rule 2 checks the third button, 4033; clicking 4031 moves the check to it, so rule reads back 0.
// The click range passes every click on 4031 to 4034 to the lambda with its id.
TEST_F(DataExchange, PushLikeButtonsBehaveAsTheirKind) {
  TestDialog dialog(kPushLike);
  int rule = 2;
  int staggered = 0;
  std::vector<UINT> clicked;
  dialog.AddClickRange(4031, 4034, [&](UINT id) { clicked.push_back(id); });
  dialog.exchange = [&](CDataExchange* pDX) {
    DDX_Radio(pDX, 4031, rule);
    DDX_Check(pDX, 4034, staggered);
  };
  Script(R"([{"dialog": 102, "actions": [
      {"expect": 4033, "checked": true}, {"click": 4031}, {"expect": 4033, "checked": false},
      {"click": 4034}, {"expect": 4034, "checked": true}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(rule, 0);
  EXPECT_EQ(staggered, 1);
  EXPECT_EQ(clicked, (std::vector<UINT>{4031, 4034}));
  // controls[2] is 4031, whose style is WS_GROUP | BS_PUSHLIKE. Neither flag sets a bit of
  // BS_TYPEMASK, so the control kind alone makes it a radio button.
  EXPECT_EQ(dialog.GetTemplate().controls[2].style & BS_TYPEMASK, 0u) << "the look is no button type";
}

// Radio buttons without the automatic style: a click only notifies; the handler checks and unchecks.
const qv::DialogTemplate kPlainRadios{
    103,
    "Ausgabe",
    {0, 0, 200, 60},
    {
        {IDOK, qv::ControlKind::PushButton, "OK", BS_DEFPUSHBUTTON},
        {4041, qv::ControlKind::RadioButton, "hoch", BS_RADIOBUTTON | BS_PUSHLIKE | WS_GROUP},
        {4042, qv::ControlKind::RadioButton, "quer", BS_RADIOBUTTON | BS_PUSHLIKE},
        {4043, qv::ControlKind::RadioButton, "CSV", BS_RADIOBUTTON | BS_PUSHLIKE},
    }};

// The scripted check step on 4042 also reaches the handler, as the expected ids show. Checked
// states change only where the handler sets them.
TEST_F(DataExchange, PlainRadioButtonsLeaveTheCheckToTheirHandler) {
  TestDialog dialog(kPlainRadios);
  std::vector<UINT> clicked;
  // 4041 and 4042 behave as a group through their handler; 4043's handler does nothing.
  dialog.AddClickRange(4041, 4043, [&](UINT id) {
    clicked.push_back(id);
    if (id == 4043) return;
    // Sets both buttons of the pair on every click, so exactly one of 4041 and 4042 is checked
    // afterwards. 4043 keeps the check it got in onInit.
    dialog.CheckDlgButton(4041, id == 4041 ? BST_CHECKED : BST_UNCHECKED);
    dialog.CheckDlgButton(4042, id == 4042 ? BST_CHECKED : BST_UNCHECKED);
  });
  dialog.onInit = [&](TestDialog& d) { d.CheckDlgButton(4043, BST_CHECKED); };
  Script(R"([{"dialog": 103, "actions": [
      {"click": 4042}, {"expect": 4042, "checked": true}, {"expect": 4043, "checked": true},
      {"click": 4041}, {"expect": 4041, "checked": true}, {"expect": 4042, "checked": false},
      {"check": 4042, "value": true}, {"expect": 4042, "checked": true}, {"expect": 4041, "checked": false},
      {"click": 4043}, {"expect": 4043, "checked": true}, {"ok": true}]}])");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(clicked, (std::vector<UINT>{4042, 4041, 4042, 4043}));
  // A second dialog with no click handler: the expectation in its script requires the click to
  // leave 4041 unchecked.
  TestDialog unhandled(kPlainRadios);
  Script(R"([{"dialog": 103, "actions": [{"click": 4041}, {"expect": 4041, "checked": false}, {"ok": true}]}])");
  EXPECT_EQ(unhandled.DoModal(), IDOK) << "without a handler a click checks nothing";
}

// Floats show six significant digits, so 1/3 shows as "0.333333". "1e39" lies beyond the float
// range and is refused like text, while "1e22" fits.
TEST_F(DataExchange, FloatsShowSixDigitsAndRefuseWhatIsNoFloat) {
  struct Case {
    const char* typed;
    bool accepted;
    float read;
  } cases[] = {{"12.5", true, 12.5f}, {"1e22", true, 1e22f}, {"abc", false, 0}, {"1e39", false, 0}, {"", false, 0}};
  for (const Case& c : cases) {
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    // Refused cases add an answer to the message box after OK; the script then runs out and the
    // dialog is expected to end with IDCANCEL.
    Script(std::string(R"([{"dialog": 100, "actions": [{"set": 4000, "text": ")") + c.typed + R"("}, {"ok": true})" +
           (c.accepted ? "" : R"(, {"message": "ok"})") + "]}]");
    TestDialog dialog(kNumbers);
    float value = 1.0f / 3.0f;
    dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 4000, value); };
    dialog.onInit = [&](TestDialog& d) { EXPECT_EQ(TextOf(d, 4000), "0.333333"); };
    if (c.accepted) {
      EXPECT_EQ(dialog.DoModal(), IDOK) << c.typed;
      EXPECT_EQ(value, c.read) << c.typed;
    } else {
      EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.typed;
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Enter a number."}) << c.typed;
    }
  }
}

// A value out of range is refused with the framework's range message: -1 and 2e22 for the float
// bounds 0 to 1e+22, and 0 and 17 for the int bounds 1 to 16. The limits themselves, 0, 1e22 and
// 16, pass.
TEST_F(DataExchange, RangeChecksRefuseWithTheFrameworksMessage) {
  struct Case {
    const char* number;
    const char* count;
    const char* message;  // null: accepted
  } cases[] = {
      {"0", "1", nullptr},
      {"1e22", "16", nullptr},
      {"-1", "5", "Enter a number between 0 and 1e+22."},
      {"2e22", "5", "Enter a number between 0 and 1e+22."},
      {"3", "17", "Enter an integer between 1 and 16."},
      {"3", "0", "Enter an integer between 1 and 16."},
  };
  for (const Case& c : cases) {
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    // For a refused case the script answers the message box and then expects field 4000 still to
    // hold the typed number, which shows that the dialog stayed open.
    Script(std::string(R"([{"dialog": 100, "actions": [{"set": 4000, "text": ")") + c.number +
           R"("}, {"set": 4001, "text": ")" + c.count + R"("}, {"ok": true})" +
           (c.message != nullptr ? R"(, {"message": "ok"}, {"expect": 4000, "text": ")" + std::string(c.number) + "\"}" : "") +
           "]}]");
    TestDialog dialog(kNumbers);
    float number = 5;
    int count = 2;
    dialog.exchange = [&](CDataExchange* pDX) {
      DDX_Text(pDX, 4000, number);
      DDV_MinMaxFloat(pDX, number, 0.0f, 1e22f);
      DDX_Text(pDX, 4001, count);
      DDV_MinMaxInt(pDX, count, 1, 16);
    };
    const INT_PTR result = dialog.DoModal();
    if (c.message == nullptr) {
      EXPECT_EQ(result, IDOK) << c.number << " " << c.count;
      EXPECT_TRUE(qv::MessageBoxes().empty());
    } else {
      EXPECT_EQ(result, IDCANCEL) << c.number << " " << c.count;
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    }
  }
}

}  // namespace
