// The stair views through Gradivo.dll: the conversion of "201" in qvhost (DXF files written by the host's converter,
// loaded back, restyled and saved as macros beside them), its failures, and the view insertion of "109".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/progress_wnd.h"
#include "platform/dialog/window_functions.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/programs/process.h"
#include "platform/profile.h"
#include "tests/support/e2e_host.h"
#include "tests/support/file_size_limit.h"

namespace gradivo_views_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

constexpr const char* kProfile = R"(C:\QUORVIS\Gradivokop\Gradivo.ini)";
constexpr const char* kList = R"(C:\Stair\quorvis_dxf.inf)";

// Each set on a layer of its own, so that the layer names the set an element took.
constexpr const char* kStyles =
    "[VODADOZ-VOLLLINIE-DICK]\r\nColor=1\r\nLstyle=1\r\nWidth=3\r\nPen=2\r\nLayer=11\r\nGruppe=0\r\n"
    "[VODADOZ-GESTRICHELT]\r\nColor=3\r\nLstyle=2\r\nWidth=1\r\nPen=1\r\nLayer=12\r\nGruppe=0\r\n"
    "[VODADOZ-MITTE]\r\nColor=4\r\nLstyle=3\r\nWidth=1\r\nPen=1\r\nLayer=13\r\nGruppe=0\r\n"
    "[VODADOZ-PHANTOM]\r\nColor=5\r\nLstyle=6\r\nWidth=1\r\nPen=1\r\nLayer=14\r\nGruppe=0\r\n"
    "[Bemassung]\r\nColor=2\r\nLstyle=1\r\nWidth=2\r\nPen=3\r\nLayer=15\r\nGruppe=0\r\n"
    "hlcol=7\r\nhlwid=2\r\nhlpen=4\r\ntcol=9\r\ntwid=3\r\ntpen=5\r\n"
    "[Schraffur]\r\nColor=6\r\nLstyle=5\r\nWidth=1\r\nPen=1\r\nLayer=16\r\nGruppe=0\r\n";

// View 1: a polyline of line style 4, a line of style 1, an aligned dimension of style 1.
constexpr const char* kView1 =
    "quorvis-drawing 1\nelements\n"
    "polyline a=4,0,1,1,0,0 closed=0\n  v 0 0 0\n  v 0 100 0\n  v 0 100 50\n"
    "line a=1,0,1,1,0,0 x1=0 y1=60 x2=100 y2=60\n"
    "dim-parallel a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=0 lx1=0 ly1=-10 lx2=100 ly2=-10 value=100\n";
// View 2: a line of style 2, a circle of style 6, an arc of style 0.
constexpr const char* kView2 =
    "quorvis-drawing 1\nelements\n"
    "line a=2,0,1,1,0,0 x1=0 y1=0 x2=50 y2=0\n"
    "circle a=6,0,1,1,0,0 cx=20 cy=20 r=10\n"
    "arc a=0,0,7,1,0,0 cx=0 cy=0 r=30 start=0 end=1.5\n";

class GradivoViews : public qv::test::E2eHostTest {
 protected:
  GradivoViews() {
    qv::ClearMessageBoxes();
    qv::ClearHelpRequests();
    qv::Events().Clear();
    qv::ClearStartedPrograms();
    SetProfile("Gradivo_Conv", kList);
    SetProfile("Kelvrin", R"(C:\Stair\styles.ini)");
    WriteBytes(Drive("Stair/styles.ini"), kStyles);
    WriteDxf("View1", kView1);
    WriteDxf("View2", kView2);
    host().Execute("PrtNew");
  }

  std::filesystem::path Drive(const std::string& name) const { return work() / ".drive-c" / name; }
  void SetProfile(const char* key, const char* value) { WritePrivateProfileStringA("Standards", key, value, kProfile); }

  // A drawing of ours written as DXF by the host's converter, as the stair program's view.
  void WriteDxf(const std::string& name, const char* drawing) {
    WriteBytes(Drive("Stair/" + name + ".prt"), drawing);
    ASSERT_EQ(host().Execute("PrtLoad C:\\Stair\\" + name + ".prt"), 1);
    ASSERT_EQ(host().Execute("LoadDll .\\convert\\konvrix.dll /SaveAs \"C:\\Stair\\" + name + ".dxf\""), 1);
  }

  void WriteList(const std::string& entries) { WriteBytes(Drive("Stair/quorvis_dxf.inf"), "[Dateien]\r\n" + entries); }

  // The host's "MacIns" commands so far, in order.
  std::vector<std::string> MacroInserts() {
    std::vector<std::string> inserts;
    for (const std::string& command : host().Commands()) {
      if (command.rfind("MacIns", 0) == 0) inserts.push_back(command);
    }
    return inserts;
  }

  // The elements of a macro file, in file order.
  std::vector<qv::Element> MacroElements(const std::string& windowsPath) {
    std::vector<qv::Element> elements;
    if (!host().Load(windowsPath)) return elements;
    host().drawing().ForEach([&](const qv::Element& e) { elements.push_back(e); });
    return elements;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

constexpr const char* kTwoViews =
    "Anz=2\r\nDXF_1=C:\\\\Stair\\\\View1.dxf\r\nBES_1=Seitenansicht\r\n"
    "DXF_2=C:\\Stair\\View2.dxf\r\nBES_2=Draufsicht\r\n";

TEST_F(GradivoViews, ConversionInQvhostRestylesBothViewsSavesTheirMacrosAndEndsThroughExit) {
  WriteList(kTwoViews);
  const std::filesystem::path calls = work().parent_path() / "calls.txt";
  const std::filesystem::path out = work().parent_path() / "out.txt";
  const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work().string() + "' --calls '" +
                              calls.string() + R"(' -EXEC:"CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201")" +
                              R"( -EXEC:"PrtSave C:\QUORVIS\after.qvd")" + " > '" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadBytes(out);
  EXPECT_FALSE(std::filesystem::exists(work() / "after.qvd")) << "Exit ended the run after its command";
  EXPECT_NE(ReadBytes(out).find("host command: Exit"), std::string::npos);

  const std::vector<qv::Element> view1 = MacroElements(R"(C:\Stair\View1.mac)");
  ASSERT_EQ(view1.size(), 3u) << ReadBytes(out);
  EXPECT_EQ(view1[0].type, kTypePolyline);
  EXPECT_EQ(view1[0].attributes.layer, 16) << "the polyline takes Schraffur";
  EXPECT_EQ(view1[0].attributes.lineStyle, 5);
  EXPECT_EQ(view1[1].attributes.layer, 11) << "the line takes VODADOZ-VOLLLINIE-DICK";
  EXPECT_EQ(view1[1].attributes.pen, 1);
  EXPECT_EQ(view1[1].attributes.width, 3);
  EXPECT_EQ(view1[2].attributes.layer, 15) << "the dimension takes Bemassung";
  const auto& dimension = view1[2].As<DimensionData>();
  EXPECT_EQ((std::vector<int>{dimension.extensionLineColour, dimension.extensionLineWidth, dimension.extensionLinePen,
                              dimension.textColour, dimension.textWidth, dimension.textPen}),
            (std::vector<int>{7, 2, 3, 9, 3, 4}));

  const std::vector<qv::Element> view2 = MacroElements(R"(C:\Stair\View2.mac)");
  ASSERT_EQ(view2.size(), 3u);
  EXPECT_EQ(view2[0].attributes.layer, 12) << "the dashed line takes VODADOZ-GESTRICHELT";
  EXPECT_EQ(view2[1].attributes.layer, 14) << "the circle takes VODADOZ-PHANTOM";
  EXPECT_EQ(view2[2].attributes.lineStyle, 0) << "the arc keeps its own attributes";
  EXPECT_EQ(view2[2].attributes.colour, 7);
  EXPECT_EQ(view2[2].attributes.layer, 0);

  // 2D mode: on after view 1 was loaded, off after view 2; each view saved once and followed by a new drawing.
  std::istringstream lines(ReadBytes(calls));
  std::vector<std::string> sequence;
  for (std::string line; std::getline(lines, line);) {
    const std::string code = line.substr(0, line.find('\t'));
    if (code == "365") sequence.push_back("365 " + line.substr(line.rfind('\t') + 1));
    if (code == "46" || code == "70" || code == "58") sequence.push_back(code);
  }
  EXPECT_EQ(sequence, (std::vector<std::string>{"46", "365 on=1", "70", "58", "46", "365 on=0", "70", "58"}));
}

TEST_F(GradivoViews, AViewWithoutItsDxfKeyIsNotConvertedAndNothingIsSavedBesideTheConverter) {
  WriteList("Anz=2\r\nDXF_1=C:\\Stair\\View1.dxf\r\nBES_1=Seitenansicht\r\nBES_2=Draufsicht\r\n");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201)");
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View1.mac")));
  EXPECT_FALSE(std::filesystem::exists(Drive("Stair/View2.mac")));
  EXPECT_FALSE(std::filesystem::exists(work() / "convert" / "konvrix.mac"));
  EXPECT_FALSE(std::filesystem::exists(Drive("Quorvis_2D_2005/convert/konvrix.mac")));
  EXPECT_TRUE(host().ExitRequested());
  EXPECT_TRUE(qv::MessageBoxes().empty()) << MessageTexts()[0];
}

TEST_F(GradivoViews, AFailingLoadIsTriedOnceMoreAndAMissingMacroEndsAfterSixAttempts) {
  WriteList("Anz=2\r\nDXF_1=C:\\Stair\\Missing.dxf\r\nDXF_2=C:\\Stair\\View2.dxf\r\n");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201)");
  const std::string retry = "Problem beim Konvertieren!\nNochmal versuchen?";
  const std::string save = "Problem beim speichern!\nNochmal versuchen?";
  const std::string missing = "Fehler 22: Baugruppe wurde nicht erzeugt";
  // The default user answers each question Yes once, then No.
  std::vector<std::string> expected = {retry, retry, "Fehler bei Konvertierung", save, save, missing};
  for (int attempt = 1; attempt < 6; ++attempt) {
    expected.push_back(save);
    expected.push_back(missing);
  }
  expected.push_back("Fehler beim Speichern");
  EXPECT_EQ(MessageTexts(), expected);
  EXPECT_EQ(qv::MessageBoxes()[0].answer, IDYES);
  EXPECT_EQ(qv::MessageBoxes()[1].answer, IDNO);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Gradivo - Kopplung");
  EXPECT_FALSE(std::filesystem::exists(Drive("Stair/View2.mac")))
      << "the views after the failed save are not converted";
  EXPECT_TRUE(host().ExitRequested());
}

// A full disk at the save: what the host wrote of the first view's macro is removed, so that it is not taken for the
// view (which the next stair would insert): the save is tried again, and the conversion ends without the view.
TEST_F(GradivoViews, AMacroTheHostCouldNotSaveIsNotTakenForTheView) {
  WriteList(kTwoViews);
  {
    qv::test::FileSizeLimit fullDisk(16);
    host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201)");
  }
  const std::string save = "Problem beim speichern!\nNochmal versuchen?";
  const std::string missing = "Fehler 22: Baugruppe wurde nicht erzeugt";
  std::vector<std::string> expected = {save, save, missing};
  for (int attempt = 1; attempt < 6; ++attempt) {
    expected.push_back(save);
    expected.push_back(missing);
  }
  expected.push_back("Fehler beim Speichern");
  EXPECT_EQ(MessageTexts(), expected);
  EXPECT_FALSE(std::filesystem::exists(Drive("Stair/View1.mac")));
  EXPECT_FALSE(std::filesystem::exists(Drive("Stair/View2.mac")));
  EXPECT_TRUE(host().ExitRequested());
}

TEST_F(GradivoViews, DebugShowsTheLoadCommandAndThe201LogsItInTheList) {
  WriteList("Anz=1\r\nDXF_1=C:\\\\Stair\\\\View1.dxf\r\n");
  SetProfile("Debug", "1");
  SetProfile("Converter", R"(C:\Quorvis_2D_2005\convert\konvrix.dll)");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201)");
  const std::string command = R"(LoadDll "C:\Quorvis_2D_2005\convert\konvrix.dll" /ReadAsMac "C:\Stair\View1.dxf")";
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{command}));
  EXPECT_EQ(qv::ReadProfileString(kList, "Import-Log", "CMD_1", "?"), command);
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View1.mac")));
  // "200" shows the command and the drawing's name after the load, and logs nothing.
  qv::ClearMessageBoxes();
  WritePrivateProfileStringA("Import-Log", nullptr, nullptr, kList);
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 200)");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{command, R"(C:\Stair\View1.dxf)"}));
  EXPECT_EQ(qv::ReadProfileString(kList, "Import-Log", "CMD_1", "?"), "?");
}

TEST_F(GradivoViews, PathsThatCannotStandBetweenQuotesAreRefused) {
  WriteList("Anz=2\r\nDXF_1=C:\\Stair\\\"View1.dxf\r\nDXF_2=C:\\Stair\\View2.dxf\r\n");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201)");
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].text.rfind("Der Pfad enth\xE4lt ein unzul\xE4ssiges Zeichen", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(Drive("Stair/View1.mac")));
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View2.mac")));
}

// "200": the progress window's line names the view and the count; the views are converted as by "201".
TEST_F(GradivoViews, ConversionWithProgressShowsTheViewAndItsCount) {
  WriteList(kTwoViews);
  // While view 2 loads, the window that has the focus is the progress window (its pump took it after view 1).
  std::vector<std::string> lines;
  qv::Events().SetSink([&lines](const std::string& text) {
    if (text.rfind("host command: LoadDll", 0) != 0) return;
    char line[256] = {};
    GetDlgItemTextA(::GetFocus(), CProgressWnd::kTextId, line, sizeof line);
    lines.push_back(line);
  });
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 200)");
  qv::Events().SetSink(nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "1/2:     Seitenansicht");
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View1.mac")));
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View2.mac")));
  EXPECT_TRUE(host().ExitRequested());
  EXPECT_TRUE(qv::MessageBoxes().empty());
  const std::string log = qv::Events().ToUtf8Text();
  EXPECT_NE(log.find("window opened: Konvertierung l\xC3\xA4uft\n"), std::string::npos) << log;
  EXPECT_NE(log.find("window closed: Konvertierung l\xC3\xA4uft"), std::string::npos) << log;
  // 2D mode off at the start of each view, on before view 1 is saved, left off for view 2.
  std::vector<std::string> modes;
  for (const qv::HostCall& call : host().Calls()) {
    if (call.code == 365) modes.push_back(call.args);
  }
  EXPECT_EQ(modes, (std::vector<std::string>{"on=0", "on=1", "on=0"}));
}

TEST_F(GradivoViews, EscapeDuringTheFirstViewEndsTheConversionAfterIt) {
  WriteList(kTwoViews);
  Script(R"({"steps": [{"input": {"key": 27}}]})");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 200)");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Konvertierung abgebrochen!"}));
  EXPECT_TRUE(std::filesystem::exists(Drive("Stair/View1.mac")));
  EXPECT_FALSE(std::filesystem::exists(Drive("Stair/View2.mac")));
  EXPECT_EQ(host().Commands().back(), "Exit");
}

// "109" in a centimetre drawing at 1:1: the rows are the list's captions; the second row inserted at 0.1.
TEST_F(GradivoViews, InsertionInsertsTheChosenViewsMacroScaledToTheDrawingUnit) {
  WriteList(kTwoViews);
  WriteBytes(Drive("Stair/View2.mac"), kView2);
  host().SetDrawingUnit(1.0, 3);
  Script(R"({"steps": [
      {"dialog": 15018, "actions": [{"expect": 15008, "rows": 2},
                                    {"select": 15008, "row": 0}, {"expect": 15001, "text": "Seitenansicht"},
                                    {"select": 15008, "row": 1}, {"expect": 15001, "text": "Draufsicht"},
                                    {"ok": true}]},
      {"dialog": 15018, "actions": [{"expect": 15001, "text": "Draufsicht"}, {"cancel": true}]}]})");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 109)");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  const std::vector<std::string> inserts = MacroInserts();
  EXPECT_EQ(inserts, (std::vector<std::string>{R"(MacIns "C:\Stair\View2.mac",0,0.100000)"}));
  const std::vector<int32_t> handles = host().drawing().Handles();
  ASSERT_EQ(handles.size(), 5u) << "the macro's group: header, three elements, end";
  EXPECT_DOUBLE_EQ(host().drawing().Find(handles[1])->As<LineData>().x2, 5.0);
  EXPECT_TRUE(qv::StartedPrograms().empty());
  EXPECT_TRUE(qv::MessageBoxes().empty());
}

// The factor goes into the host's command as its whole "%f" text, however long: 72 characters at a scale of 1e64.
TEST_F(GradivoViews, InsertionAtAGreatScaleHandsTheWholeFactorOver) {
  WriteList(kTwoViews);
  WriteBytes(Drive("Stair/View2.mac"), kView2);
  host().SetDrawingUnit(1e64, 1);
  Script(R"({"steps": [{"dialog": 15018, "actions": [{"select": 15008, "row": 1}, {"ok": true}]},
                       {"dialog": 15018, "actions": [{"cancel": true}]}]})");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 109)");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  const std::vector<std::string> inserts = MacroInserts();
  const std::string factor = "10000000000000000213204190094543968723012578712679649467743338496.000000";
  EXPECT_EQ(inserts, (std::vector<std::string>{R"(MacIns "C:\Stair\View2.mac",0,)" + factor}));
}

// "Einfügen" before a view was chosen inserts nothing, not even a file named as the preset in the work folder; the
// dialog comes again, and the view chosen then is inserted.
TEST_F(GradivoViews, InsertionBeforeAViewWasChosenInsertsNothing) {
  WriteList(kTwoViews);
  WriteWorkFile("NULL", kView1);
  WriteBytes(Drive("Stair/View2.mac"), kView2);
  Script(R"({"steps": [{"dialog": 15018, "actions": [{"expect": 15001, "text": "NULL"}, {"ok": true}]},
                       {"dialog": 15018, "actions": [{"select": 15008, "row": 1}, {"ok": true}]},
                       {"dialog": 15018, "actions": [{"cancel": true}]}]})");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 109)");
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  const std::vector<std::string> inserts = MacroInserts();
  EXPECT_EQ(inserts, (std::vector<std::string>{R"(MacIns "C:\Stair\View2.mac",0,1.000000)"}));
  EXPECT_EQ(host().drawing().Size(), 5u) << "the chosen view's group only";
}

TEST_F(GradivoViews, InsertionHelpOpensItsTopic) {
  WriteList(kTwoViews);
  Script(R"({"steps": [{"dialog": 15018, "actions": [{"click": 15010}, {"cancel": true}]}]})");
  host().Execute(R"(CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 109)");
  ASSERT_EQ(qv::HelpRequests().size(), 1u);
  EXPECT_EQ(qv::HelpRequests()[0].file, R"(.\Gradivokop\Gradivo.chm::/WordDocuments/ansichteneinfgen.htm)");
}

}  // namespace
}  // namespace gradivo_views_test
