// Lintaro.dll through the stand-in host: the construction commands under the help-line attributes (through
// qvhost with its call record and transcript), the help-line settings, deleting and converting help lines, and
// hiding and showing their layer and group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"
#include "tests/support/large_info_block.h"
#include "tests/support/temp_folder.h"

namespace lintaro_test {
namespace {

using qv::test::ReadBytes;

constexpr const char* kCall = "CallDll C:\\QUORVIS\\Lintaro.dll";

// One host call of qvhost's record: code, function name, arguments.
struct RecordedCall {
  int code = 0;
  std::string args;
};

// What one qvhost run left: its calls, transcript and drawing.
struct QvhostRun {
  int exitCode = -1;
  std::vector<RecordedCall> calls;
  std::string log;
  std::string dump;

  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const RecordedCall& c : calls) codes.push_back(c.code);
    return codes;
  }
  std::vector<std::string> ArgsOf(int code) const {
    std::vector<std::string> args;
    for (const RecordedCall& c : calls) {
      if (c.code == code) args.push_back(c.args);
    }
    return args;
  }
  // The drawing's current attributes as the text form writes them ("a=8,0,13,1,216,216").
  std::string Current() const {
    const std::size_t at = dump.find("\ncurrent ");
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + 9;
    return dump.substr(from, dump.find('\n', from) - from);
  }
};

// Runs qvhost with `CallDll Lintaro.dll <parameter>` (no parameter when empty) in a fresh work folder.
QvhostRun RunQvhost(const std::string& parameter) {
  qv::test::TempFolder folder;
  const std::string command = std::string(kCall) + (parameter.empty() ? "" : " " + parameter);
  const std::string shell = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (folder.path() / "work").string() +
                            "' --calls '" + (folder.path() / "calls.txt").string() + "' --log '" +
                            (folder.path() / "log.txt").string() + "' --dump '" +
                            (folder.path() / "dump.txt").string() + "' -EXEC:\"" + command + "\" > /dev/null 2>&1";
  QvhostRun run;
  const int status = std::system(shell.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(ReadBytes(folder.path() / "calls.txt"));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    run.calls.push_back({std::atoi(line.substr(0, first).c_str()), line.substr(second + 1)});
  }
  run.log = ReadBytes(folder.path() / "log.txt");
  run.dump = ReadBytes(folder.path() / "dump.txt");
  return run;
}

TEST(LintaroQvhost, ConstructionKeysAreSubstringsAndRunUnderTheHelpLineAttributes) {
  const QvhostRun before = RunQvhost("");
  ASSERT_EQ(before.exitCode, 0);
  EXPECT_TRUE(before.calls.empty()) << "no parameter: no host call";
  const std::string untouched = before.Current();

  struct Case {
    const char* parameter;
    std::vector<int> codes;
    std::vector<std::string> commands;
    bool attributesStay;
  } cases[] = {
      // "110" lies inside "101102"; "200" keeps the help-line attributes current.
      {"101102200", {36, 37, 6, 6, 6}, {"LinFree", "LinTanCC", "LinLPhi"}, true},
      {"120", {36, 37, 37}, {}, false},
      {"1200", {36, 37}, {}, true},
      {"Redraw", {36, 37, 6, 37}, {"Redraw"}, false},
      {"2111118", {36, 37, 6, 6, 37}, {"LinParl", "CirEEP"}, false},
  };
  for (const Case& c : cases) {
    const QvhostRun run = RunQvhost(c.parameter);
    ASSERT_EQ(run.exitCode, 0) << c.parameter;
    EXPECT_EQ(run.Codes(), c.codes) << c.parameter;
    EXPECT_EQ(run.ArgsOf(kCodeExecuteCommand), c.commands) << c.parameter;
    for (const std::string& mask : run.ArgsOf(kCodeSetCurrentAttributes)) EXPECT_EQ(mask, "mask=63") << c.parameter;
    EXPECT_EQ(run.Current(), c.attributesStay ? "a=8,0,13,1,216,216" : untouched) << c.parameter;
    for (const std::string& command : c.commands) {
      EXPECT_NE(run.log.find(command), std::string::npos) << c.parameter << ": the transcript names " << command;
    }
  }
}

class Lintaro : public qv::test::E2eHostTest {
 protected:
  int32_t Run(const std::string& parameter) {
    host().ClearCalls();
    return host().Execute(std::string(kCall) + " " + parameter);
  }

  // Loads a drawing in the host's text form: the head lines given, then the elements.
  void LoadDrawing(const std::string& head, const std::string& elements) {
    WriteWorkFile("lintaro.qvd", "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\n" + head +
                                     "elements\n" + elements);
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\lintaro.qvd"));
  }

  // The lines of the drawing in order, by their attribute text ("a=8,0,13,1,216,216").
  std::vector<std::string> LineAttributes() {
    std::vector<std::string> lines;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type != kTypeLine) return;
      const AttributeSet& a = e.attributes;
      lines.push_back("a=" + std::to_string(a.lineStyle) + "," + std::to_string(a.pen) + "," +
                      std::to_string(a.colour) + "," + std::to_string(a.width) + "," + std::to_string(a.layer) +
                      "," + std::to_string(a.group));
    });
    return lines;
  }
};

TEST_F(Lintaro, HelpLineSettingsComeFromTheProfileOrTheFileItNames) {
  struct Case {
    const char* moduleProfile;
    const char* sharedFile;
    const char* current;
  } cases[] = {
      {"", "", "a=8,0,13,1,216,216"},
      {"[Lintaronie]\r\nPen=0\r\nColor=abc\r\nLstyle=2x\r\nWidth= 3\r\nLayer=70000\r\nGruppe=-4\r\n", "",
       "a=2,255,0,3,4464,-4"},  // "0" gives pen 255; the fields keep their low bits
      {"[Standards]\r\nIni-File=C:\\QUORVIS\\geteilt.ini\r\n[Lintaronie]\r\nPen=5\r\n",
       "[Lintaronie]\r\nPen=3\r\nColor=4\r\n", "a=8,2,4,1,216,216"},
  };
  for (const Case& c : cases) {
    WriteWorkFile("Lintaro.ini", c.moduleProfile);
    WriteWorkFile("geteilt.ini", c.sharedFile);
    host().drawing().current = AttributeSet{1, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(Run("1200"), 0);
    const AttributeSet& a = host().drawing().current;
    const std::string current = "a=" + std::to_string(a.lineStyle) + "," + std::to_string(a.pen) + "," +
                                std::to_string(a.colour) + "," + std::to_string(a.width) + "," +
                                std::to_string(a.layer) + "," + std::to_string(a.group);
    EXPECT_EQ(current, c.current) << c.moduleProfile;
  }
}

TEST_F(Lintaro, DeleteTakesOnlyElementsWithAllSixHelpLineAttributes) {
  LoadDrawing("",
              "line a=8,0,13,1,216,216 x1=0 y1=0 x2=10 y2=0\n"     // a help line
              "line a=8,0,12,1,216,216 x1=0 y1=1 x2=10 y2=1\n"     // colour differs
              "line a=8,0,13,1,215,216 x1=0 y1=2 x2=10 y2=2\n"     // layer differs
              "line a=8,1,13,1,216,216 x1=0 y1=3 x2=10 y2=3\n"     // pen differs
              "circle a=8,0,13,1,216,216 cx=0 cy=0 r=5\n"          // a help circle
              "line a=8,0,13,1,216,216 x1=0 y1=4 x2=10 y2=4\n");  // a help line
  // A digit before "201" still deletes: the number is looked for anywhere.
  EXPECT_EQ(Run("12014"), 0);
  EXPECT_EQ(LineAttributes(),
            (std::vector<std::string>{"a=8,0,12,1,216,216", "a=8,0,13,1,215,216", "a=8,1,13,1,216,216"}));
  EXPECT_EQ(host().drawing().Size(), 3u) << "the help circle goes too";
  EXPECT_EQ(ArgsOf(kCodeForEachElement), (std::vector<std::string>{"mask=-1"}));
  EXPECT_TRUE(host().Called(kCodeFinishChanges));
  // The built-in texts, stored in OEM, reach the host as such and read as a person sees them.
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), (std::vector<std::string>{"Elemente löschen"}));
  EXPECT_EQ(ArgsOf(kCodeSetMouseTexts), (std::vector<std::string>{"left=Element wählen right=zurück mode=0"}));
}

TEST_F(Lintaro, LanguageFileTextsReplaceTheBuiltInOnes) {
  WriteWorkFile("Lintaro.ini", "[Standards]\r\nStrings=C:\\QUORVIS\\texte.txt\r\n");
  // The language file is ANSI, as every file of the suite; the host shows its texts in its own code page.
  WriteWorkFile("texte.txt", "[H201]\r\n1=Hilfslinien löschen\r\n3=Ende\r\n");
  Run("201");
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), (std::vector<std::string>{"Hilfslinien löschen"}));
  EXPECT_EQ(ArgsOf(kCodeSetMouseTexts), (std::vector<std::string>{"left=Element wählen right=Ende mode=0"}));
}

TEST_F(Lintaro, ConvertStopsAfterThe500thSelectedElement) {
  std::string lines;
  for (int i = 0; i < 600; ++i) lines += "line a=1,2,3,4,5,6 x1=0 y1=" + std::to_string(i) + " x2=10 y2=0\n";
  LoadDrawing("", lines);
  nlohmann::json handles = nlohmann::json::array();
  for (int32_t handle : host().drawing().Handles()) handles.push_back(handle);
  qv::UserScript::Instance().Load(nlohmann::json{{"steps", {{{"pick", {{"handles", handles}}}}}}});

  // "203" right behind "202" is never reached: the conversion runs.
  EXPECT_EQ(Run("202203"), 0);
  const std::vector<std::string> after = LineAttributes();
  ASSERT_EQ(after.size(), 600u);
  EXPECT_EQ(std::count(after.begin(), after.begin() + 500, "a=8,0,13,1,216,216"), 500);
  EXPECT_EQ(std::count(after.begin() + 500, after.end(), "a=1,2,3,4,5,6"), 100);
  EXPECT_EQ(ArgsOf(kCodeSetSelectionFilter), (std::vector<std::string>{"mask=-1 second=0"}));
  EXPECT_EQ(ArgsOf(kCodeUpdateElement).size(), 500u);
  EXPECT_TRUE(host().Called(kCodeSelectElements));
  EXPECT_TRUE(host().Called(kCodeFinishChanges));
  EXPECT_FALSE(host().Called(kCodeOpenLayerGroupTable));
  EXPECT_EQ(ArgsOf(kCodeShowPrompt), (std::vector<std::string>{"EDIT Lintaronien"}));

  // A cancelled selection converts nothing and still ends the batch.
  EXPECT_EQ(Run("202"), 0);
  EXPECT_FALSE(host().Called(kCodeUpdateElement));
  EXPECT_TRUE(host().Called(kCodeFinishChanges));
}

// A selected group keeps its information whole: the conversion changes only the six attributes, also for a
// block at the host's limit.
TEST_F(Lintaro, ConvertKeepsAGroupsInformationWhole) {
  const auto group = [](int32_t handle, int entries, std::size_t valueChars) {
    std::string text = "group #" + std::to_string(handle) + " a=1,2,3,4,5,6 \"G" + std::to_string(handle) + "\"\n";
    for (int i = 0; i < entries; ++i) {
      text += "  info \"Eintrag" + std::to_string(1000 + i) + ":" + std::string(valueChars, 'x') + "\"\n";
    }
    return text + "  line #" + std::to_string(handle + 1) + " a=1,2,3,4,5,6 x1=0 y1=0 x2=10 y2=0\nend #" +
           std::to_string(handle + 2) + " a=1,2,3,4,5,6\n";
  };
  // About 4,000 bytes; and 163 entries of 94 bytes, 15,322 of the host's 15,360.
  LoadDrawing("", group(1, 23, 160) + group(4, 163, 81));
  const std::vector<std::string> before = {host().drawing().Find(1)->info.begin(), host().drawing().Find(1)->info.end()};
  const std::vector<std::string> full = {host().drawing().Find(4)->info.begin(), host().drawing().Find(4)->info.end()};
  ASSERT_EQ(full.size(), 163u);
  qv::UserScript::Instance().Load(nlohmann::json{{"steps", {{{"pick", {{"handles", {1, 4}}}}}}}});
  EXPECT_EQ(Run("202"), 0);
  for (const auto& [handle, info] : {std::pair{1, before}, std::pair{4, full}}) {
    const qv::Element* header = host().drawing().Find(handle);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->info.size(), info.size()) << handle;
    EXPECT_TRUE(header->info == info) << handle;
    EXPECT_EQ(header->attributes.layer, 216) << handle << ": the help-line attributes";
  }
}

// A parameter run as a host command reaches the host whole, up to 255 characters; a longer one would be cut into
// another command: it is refused in the host's message box and nothing runs, the attributes untouched.
TEST_F(Lintaro, AHostCommandLongerThanTheParameterBufferIsRefusedNeverCut) {
  for (const std::size_t length : {254u, 255u, 256u, 400u}) {
    const std::string parameter = "MacIns C:\\QUORVIS\\" + std::string(length - 22, 'm') + ".mac";
    ASSERT_EQ(parameter.size(), length);
    EXPECT_EQ(Run(parameter), 0);
    if (length <= 255) {
      EXPECT_EQ(ArgsOf(kCodeExecuteCommand), std::vector<std::string>{parameter}) << length;
      EXPECT_TRUE(ArgsOf(kCodeMessageBox).empty()) << length;
      continue;
    }
    EXPECT_TRUE(ArgsOf(kCodeExecuteCommand).empty()) << length;
    EXPECT_FALSE(host().Called(kCodeSetCurrentAttributes)) << length;
    EXPECT_EQ(ArgsOf(kCodeMessageBox),
              std::vector<std::string>{"caption=Lintaro.dll text=Der Aufrufparameter ist zu lang: " +
                                       std::to_string(length) +
                                       " Zeichen, erlaubt sind 255.\nDer Befehl wird nicht ausgef\xFChrt."})
        << length;
  }
}

// A selected group whose block is larger than the host takes back with a record (another program's) would lose its
// end: it is left as it is and named once in the host's box; the other selected elements are converted. Up to the
// host's 15,360 bytes a group is converted with its block whole.
TEST_F(Lintaro, ConvertLeavesAGroupWhoseBlockTheHostWouldCutAsItIs) {
  for (const std::size_t bytes : {15360u, 15361u, 20000u}) {
    SCOPED_TRACE(bytes);
    const std::vector<std::string> block = qv::test::InfoEntriesOfBytes(bytes);
    std::string group = "group #1 a=1,2,3,4,5,6 \"G1\"\n";
    for (const std::string& entry : block) group += "  info \"" + entry + "\"\n";
    group += "  line #2 a=1,2,3,4,5,6 x1=0 y1=0 x2=10 y2=0\nend #3 a=1,2,3,4,5,6\n";
    LoadDrawing("", group + "line #4 a=1,2,3,4,5,6 x1=0 y1=5 x2=10 y2=5\n");
    qv::UserScript::Instance().Load(nlohmann::json{{"steps", {{{"pick", {{"handles", {1, 4}}}}}}}});
    EXPECT_EQ(Run("202"), 0);
    const bool left = bytes > 15360;
    const qv::Element* header = host().drawing().Find(1);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->info == block);
    EXPECT_EQ(header->attributes.layer, left ? 5 : 216);
    EXPECT_EQ(host().drawing().Find(4)->attributes.layer, 216) << "the line is converted";
    if (!left) {
      EXPECT_TRUE(ArgsOf(kCodeMessageBox).empty());
      continue;
    }
    EXPECT_EQ(ArgsOf(kCodeMessageBox),
              std::vector<std::string>{"caption=Lintaro text=Der Informationsblock von \"G1\" ist gr\xF6\xDF" "er als "
                                       "15360 Bytes und w\xFCrde gek\xFCrzt.\nSie bleiben, wie sie sind."});
  }
}

TEST_F(Lintaro, MissingLayerAndGroupEntriesAreAddedShownByShowAndHiddenByHide) {
  struct Case {
    const char* parameter;
    const char* flags;  // of both added entries
  } cases[] = {{"204", "1"}, {"203", "0"}};
  for (const Case& c : cases) {
    LoadDrawing("layer 3 1 \"Kontur\"\n", "");
    EXPECT_EQ(Run(c.parameter), 0);
    const std::string dump = host().Dump(false);
    // The layer table had entries: the new one goes behind them; the empty group table takes it as its first.
    EXPECT_NE(dump.find(std::string("layer 3 1 \"Kontur\"\nlayer 216 ") + c.flags + " \"QuorORNIVO-Lintaronien\"\n"),
              std::string::npos)
        << c.parameter << "\n" << dump;
    EXPECT_NE(dump.find(std::string("grouptable 216 ") + c.flags + " \"QuorORNIVO-Lintaronien\"\n"), std::string::npos)
        << c.parameter << "\n" << dump;
    EXPECT_EQ(ArgsOf(kCodeLayerGroupTableEntry),
              (std::vector<std::string>{"table=2 index=1 operation=2", "table=2 index=1 operation=5",
                                        "table=2 index=1 operation=7", "table=2 index=2 operation=14",
                                        "table=1 index=1 operation=2", "table=1 index=1 operation=7",
                                        "table=1 index=1 operation=13"}))
        << c.parameter;
    EXPECT_EQ(ArgsOf(kCodeCloseLayerGroupTables),
              (std::vector<std::string>{"layers=2 groups=0 which=1", "layers=0 groups=1 which=2"}))
        << c.parameter;
  }
}

TEST_F(Lintaro, HideClearsTheVisibleBitAndShowSetsTheFlagsToOne) {
  struct Case {
    const char* parameter;
    int layerFlags, groupFlags;  // before
    const char* layerAfter;
    const char* groupAfter;
  } cases[] = {
      {"203", 3, 1, "layer 216 2", "grouptable 216 0"},
      {"204", 6, 0, "layer 216 1", "grouptable 216 1"},
  };
  for (const Case& c : cases) {
    LoadDrawing("layer 1 1 \"Null\"\nlayer 216 " + std::to_string(c.layerFlags) + " \"Hilfe\"\nlayer 300 3 \"X\"\n" +
                    "grouptable 216 " + std::to_string(c.groupFlags) + " \"Hilfe\"\n",
                "");
    EXPECT_EQ(Run(c.parameter), 0);
    const std::string dump = host().Dump(false);
    EXPECT_NE(dump.find(std::string(c.layerAfter) + " \"Hilfe\"\nlayer 300 3 \"X\"\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find(std::string(c.groupAfter) + " \"Hilfe\"\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("QuorORNIVO"), std::string::npos) << "nothing added";
    EXPECT_TRUE(host().Called(kCodeLayerGroupTableEntry, "table=2 index=2 operation=12")) << c.parameter;
    EXPECT_TRUE(host().Called(kCodeLayerGroupTableEntry, "table=1 index=1 operation=12")) << c.parameter;
  }
}

}  // namespace
}  // namespace lintaro_test
