// Host commands: "CallDll" with its path quoted or not and matched without case, the drawing-file commands,
// and the commands that are only recorded.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "hostapi/binding.h"
#include "hostapi/host_codes.h"
#include "hostapi/host_functions.h"
#include "platform/event_log.h"
#include "platform/programs/process.h"
#include "tests/support/result_fault.h"
#include "test_support.h"

namespace qv::testing {
namespace {

class CommandsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    host.reset();
    host = std::make_unique<TestHost>(TestHostOptions{work.path(), QV_PROBE_PLUGIN_DIR, data.path()});
  }
  // The prompts the probe library showed, in order.
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const HostCall& call : host->Calls()) {
      if (call.code == 11) prompts.push_back(call.args);
    }
    return prompts;
  }
};

TEST_F(CommandsTest, CallDllStartsTheLibraryWithItsPathAndParameter) {
  struct Case {
    const char* command;
    const char* prompt;
  } cases[] = {
      {"CallDll C:\\QUORVIS\\Probe.dll 100", "C:\\QUORVIS\\Probe.dll|100|1"},
      {"CallDll \"C:\\QUORVIS\\Probe.dll\" 101", "C:\\QUORVIS\\Probe.dll|101|2"},
      {"calldll c:\\quorvis\\PROBE.DLL 102", "C:\\QUORVIS\\Probe.dll|102|3"},
      {"CallDll .\\probe.dll   103 und mehr ", "C:\\QUORVIS\\Probe.dll|103 und mehr|4"},
      {"CALLDLL Probe.dll", "C:\\QUORVIS\\Probe.dll|(null)|5"},
      {"CallDll \"Probe.dll\"", "C:\\QUORVIS\\Probe.dll|(null)|6"},
  };
  for (const Case& c : cases) {
    host->ClearCalls();
    EXPECT_EQ(host->Execute(c.command), 42) << c.command;
    EXPECT_EQ(Prompts(), std::vector<std::string>{c.prompt}) << c.command;
  }
  // One library for every spelling: it was loaded and bound once, so its run count went on.
  EXPECT_TRUE(host->Errors().empty());
}

TEST_F(CommandsTest, ALibraryRunsHostCommandsNested) {
  EXPECT_EQ(host->Execute("CallDll Probe.dll nested"), 42);
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"C:\\QUORVIS\\Probe.dll|nested|1", "C:\\QUORVIS\\Probe.dll|inner|2"}));
  EXPECT_TRUE(host->Called(6, "CallDll Probe.dll inner"));
}

TEST_F(CommandsTest, AMissingLibraryIsAFault) {
  EXPECT_EQ(host->Execute("CallDll C:\\QUORVIS\\Fehlt.dll 100"), -1);
  EXPECT_EQ(host->Execute("CallDll"), -1);
  EXPECT_EQ(host->Errors().size(), 2u);
}

TEST_F(CommandsTest, APosixPathIsRefusedWithAHint) {
  for (const char* command : {"CallDll /tmp/build/plugins/Probe.dll 100", "CallDll build/plugins/Probe.dll"}) {
    host->ClearCalls();
    EXPECT_EQ(host->Execute(command), -1) << command;
    EXPECT_TRUE(host->Calls().empty()) << command << ": nothing was loaded or run";
  }
  ASSERT_EQ(host->Errors().size(), 2u);
  EXPECT_NE(host->Errors()[0].find("e.g. CallDll C:\\QUORVIS\\"), std::string::npos) << host->Errors()[0];
}

// A drawing or macro file that cannot be loaded: given to the host it is a fault naming the file; sent by a library
// it is the library's answer (0) and the transcript names the file.
TEST_F(CommandsTest, AFileThatCannotBeLoadedIsNamed) {
  std::ofstream(work.path() + "/kaputt.prt") << "no drawing\n";
  std::filesystem::create_directories(work.path() + "/ordner.mac");
  struct Case {
    const char* command;
    const char* said;
  } cases[] = {
      {"PrtLoad C:\\QUORVIS\\fehlt.qvd", "cannot load C:\\QUORVIS\\fehlt.qvd: no such file"},
      {"MacLoad \"C:\\QUORVIS\\prt\\fehlt.prt\"", "cannot load C:\\QUORVIS\\prt\\fehlt.prt: no such file"},
      {"MacIns \"C:\\QUORVIS\\Zier.mac\",0,0.5", "cannot load C:\\QUORVIS\\Zier.mac: no such file"},
      {"PrtLoad C:\\QUORVIS\\kaputt.prt", "cannot load C:\\QUORVIS\\kaputt.prt: line 1"},
      {"MacIns C:\\QUORVIS\\ordner.mac", "cannot load C:\\QUORVIS\\ordner.mac: the file cannot be read"},
      {"PrtLoad", "cannot load: PrtLoad names no file"},
  };
  for (const Case& c : cases) {
    Events().Clear();
    host = std::make_unique<TestHost>(TestHostOptions{work.path(), QV_PROBE_PLUGIN_DIR, data.path()});
    EXPECT_EQ(host->Execute(std::string("CallDll Probe.dll run ") + c.command), 42) << c.command;
    EXPECT_EQ(Prompts().back(), "answer 0") << c.command;
    EXPECT_TRUE(host->Errors().empty()) << c.command << ": the library decides what follows";
    EXPECT_NE(Events().ToUtf8Text().find(c.said), std::string::npos) << Events().ToUtf8Text();

    EXPECT_EQ(host->Execute(c.command), 0) << c.command;
    ASSERT_EQ(host->Errors().size(), 1u) << c.command;
    EXPECT_EQ(host->Errors()[0].rfind(c.said, 0), 0u) << host->Errors()[0];
  }
}

// Through qvhost: a library that hands the host a prompt in UTF-8 form ends the run with a "fault:" line and exit 1.
// The probe shows its parameter as its prompt; "MaÃŸ" on the command line is "Ma" C3 9F in Windows ANSI.
TEST_F(CommandsTest, QvhostEndsARunWhoseLibraryHandsItUtf8) {
  // The fixture's host has given the work folder the probe library.
  const std::string run = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + work.path() + "' --log '" +
                          work.path() + "/log.txt' -EXEC:\"CallDll Probe.dll ";
  const std::string out = " > '" + work.path() + "/out.txt' 2>&1";
  int status = std::system((run + "Ma\xC3\x83\xC5\xB8\"" + out).c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  const std::string log = test::ReadBytes(work.path() + "/log.txt");
  EXPECT_NE(log.find("fault: UTF-8 handed to the host: "), std::string::npos) << log;
  EXPECT_NE(log.find("holds C3 9F"), std::string::npos) << log;
  EXPECT_NE(test::ReadBytes(work.path() + "/out.txt").find("qvhost: HostShowPrompt: UTF-8 handed to the host"),
            std::string::npos);
  // The same letter in Windows ANSI is the host's to convert: the run ends well.
  status = std::system((run + "Ma\xC3\x9F\"" + out).c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << test::ReadBytes(work.path() + "/out.txt");
}

TEST_F(CommandsTest, OnlyAnUnknownCommandGivenToTheHostCountsAsUnknown) {
  EXPECT_EQ(host->Execute("CallDll Probe.dll typo"), 42) << "the library's own command is its business";
  EXPECT_TRUE(host->Called(6, "CalDll Probe.dll inner"));
  EXPECT_TRUE(host->UnknownCommands().empty());
  EXPECT_EQ(host->Execute("CalDll Probe.dll"), 0);
  EXPECT_EQ(host->UnknownCommands(), std::vector<std::string>{"CalDll Probe.dll"});
}

TEST_F(CommandsTest, RecordedCommandsAndUnknownOnes) {
  EXPECT_EQ(host->Execute("RegenAll"), 1);
  EXPECT_EQ(host->Execute("AutoZoom"), 1);
  EXPECT_EQ(host->Execute("Exec wcg,C:\\Perfomat\\Perfomat.exe C:\\QUORVIS\\cam\\r.csv"), 0)
      << "recorded, no such program here";
  EXPECT_EQ(host->Execute("Frobnicate now"), 0);
  EXPECT_EQ(host->Commands().size(), 4u);
  EXPECT_EQ(host->Commands()[2], "Exec wcg,C:\\Perfomat\\Perfomat.exe C:\\QUORVIS\\cam\\r.csv");
  bool loggedUnknown = false;
  for (const Event& e : Events().All())
    loggedUnknown = loggedUnknown || e.text == "unknown host command: Frobnicate now";
  EXPECT_TRUE(loggedUnknown);
}

// "Exec" starts the stand-ins of the build's plug-in folder in the work folder, waits for "wcg" and "wg", and the
// host waits for the others before it ends.
class ExecTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    host.reset();
    ClearStartedPrograms();
    host = std::make_unique<TestHost>(TestHostOptions{work.path(), QV_TEST_PLUGIN_DIR, data.path()});
    std::ofstream(work.path() + "/Rezept 1.csv", std::ios::binary)
        << "RecipeStructure;STRUCTURE;\r\n               .Datensatz[0];STRUCTURE;\r\n"
           "               .Datensatz[1];STRUCTURE;\r\n";
  }
  std::string Log() const {
    std::ifstream in(work.path() + "/kelvrin/Perfomat/Perfomat.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(ExecTest, StartsTheDrillingManagerStandInWithItsArguments) {
  struct Case { const char* command; bool waits; } cases[] = {
      {"Exec wcg,.\\kelvrin\\Perfomat\\Perfomat.exe \"C:\\QUORVIS\\Rezept 1.csv\"", true},
      {"Exec  WG,\".\\KELVRIN\\perfomat\\Perfomat.exe\" \"C:\\QUORVIS\\Rezept 1.csv\"", true},
      {"Exec wc,.\\kelvrin\\Perfomat\\Perfomat.exe \"C:\\QUORVIS\\Rezept 1.csv\"", false},
  };
  std::string expected;
  for (const Case& c : cases) {
    EXPECT_EQ(host->Execute(c.command), 1) << c.command;
    expected += "C:\\QUORVIS\\Rezept 1.csv;2\r\n";
    if (c.waits) {
      EXPECT_EQ(Log(), expected) << "ended before the command returned: " << c.command;
    }
  }
  host.reset();  // the host waits for what it started
  EXPECT_EQ(Log(), expected);
  ASSERT_EQ(StartedPrograms().size(), 3u);
  for (const StartedProgram& program : StartedPrograms()) {
    EXPECT_TRUE(program.waited);
    EXPECT_EQ(program.exitCode, 0);
    EXPECT_EQ(program.arguments, std::vector<std::string>{"C:\\QUORVIS\\Rezept 1.csv"});
  }
}

// A waited program tells how it ended: 1 without an error, kExecProgramFailed with an error code or when it was
// ended (logged); a program that is not waited for answers 1 once started.
TEST_F(ExecTest, AWaitedProgramThatFailsOrIsEndedIsAnsweredSo) {
  const std::string start = ",.\\vodadoz\\PartStart.exe -o \"C:\\QUORVIS\\Teil.met\"";
  struct Case {
    const char* options;
    const char* fault;
    int32_t answer;
    const char* logged;  // "" when nothing is logged
  } cases[] = {
      {"wcg", "", 1, ""},
      {"wcg", "fails", kExecProgramFailed, " ended with exit code 3"},
      {"wg", "killed", kExecProgramFailed, " was ended"},
      {"wc", "fails", 1, ""},
  };
  for (const Case& c : cases) {
    Events().Clear();
    const test::ResultFaultAsked fault(c.fault);
    EXPECT_EQ(host->Execute(std::string("Exec ") + c.options + start), c.answer) << c.options << " " << c.fault;
    bool logged = false;
    for (const Event& e : Events().All()) logged |= e.text == std::string(".\\vodadoz\\PartStart.exe") + c.logged;
    EXPECT_EQ(logged, *c.logged != '\0') << c.options << " " << c.fault;
  }
}

TEST_F(ExecTest, OnlyTheStandInsRun) {
  // A program of the work folder itself is no stand-in, however executable.
  std::ofstream(work.path() + "/tool.sh") << "#!/bin/sh\ntouch ran\n";
  std::filesystem::permissions(work.path() + "/tool.sh", std::filesystem::perms::owner_all);
  EXPECT_EQ(host->Execute("Exec wcg,.\\tool.sh"), 0);
  EXPECT_EQ(host->Execute("Exec  wp,wordpad liste.txt"), 0);
  EXPECT_EQ(host->Execute("Exec wg,"), 0);
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/ran"));
  ASSERT_EQ(StartedPrograms().size(), 2u);
  EXPECT_FALSE(StartedPrograms()[1].started);
  EXPECT_EQ(StartedPrograms()[1].program, "wordpad");
  EXPECT_EQ(StartedPrograms()[1].arguments, std::vector<std::string>{"liste.txt"});
}

// The text editor is found by its bare name and records the file it was given; the host does not wait for it
// but before it ends.
TEST_F(ExecTest, NotepadOpensTheFileItIsGiven) {
  for (const char* command : {"Exec  wp,notepad C:\\QUORVIS\\liste.txt", "Exec  pw,notepad C:\\QUORVIS\\fehler.log"}) {
    EXPECT_EQ(host->Execute(command), 1) << command;
  }
  host.reset();
  // Both ran side by side: either may have written first.
  std::ifstream in(work.path() + "/notepad.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"C:\\QUORVIS\\fehler.log\r", "C:\\QUORVIS\\liste.txt\r"}));
  ASSERT_EQ(StartedPrograms().size(), 2u);
  for (const StartedProgram& program : StartedPrograms()) EXPECT_TRUE(program.started);
}

TEST_F(CommandsTest, ConstructionAndSnapCommandsAreRecorded) {
  const char* recorded[] = {"LinFree",  "LinTanCC", "LinTanPC", "LinTanC",  "LinPhi",          "LinVer",
                            "LinHor",   "LinHV",    "LinPhi05", "LinLPhi",  "LinParl",         "LinPerp",
                            "ParaProf", "CirRMpt",  "CirRPP",   "CirMpPt",  "CirPPP",          "CirEEP",
                            "PushFunc ModeEnt", "PushFunc ModeEpt", "PushFunc ModeFree", "PushFunc ModeMpt"};
  for (const char* command : recorded) EXPECT_EQ(host->Execute(command), 1) << command;
  EXPECT_EQ(host->Execute("PushFunc ModeNix"), 0) << "no such snap mode";
  EXPECT_EQ(host->Execute("PushFunc"), 0);
  EXPECT_EQ(host->UnknownCommands(), (std::vector<std::string>{"PushFunc ModeNix", "PushFunc"}));
  EXPECT_EQ(host->drawing().Size(), 0u) << "the user would draw; nothing is drawn";
}

TEST_F(CommandsTest, UndoRemovesWhatCode12CreatedLast) {
  BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(host.get()));
  LineData first{0, 0, 10, 0}, second{0, 0, 0, 10};
  const int32_t kept = HostCreateElement(kTypeLine, nullptr, &first, nullptr, nullptr, 0);
  const int32_t newest = HostCreateElement(kTypeLine, nullptr, &second, nullptr, nullptr, 0);
  Entries group;
  group.Open("Teil").Line(1, 1, 2, 2).Close();
  PlacementBlock placement{};
  placement.flags = kPlaceAtPoint;
  MacroHeaderData name{"Gruppe", 0, 0, nullptr};
  ASSERT_NE(HostInsertElementGroup(&name, group.entries.data(), 3, &placement, 0, 0), 0);
  EXPECT_EQ(host->Execute("Undo"), 1);
  EXPECT_EQ(host->drawing().Find(newest), nullptr) << "the group of code 47 is not what code 12 created";
  ASSERT_NE(host->drawing().Find(kept), nullptr);
  HostDeleteElement(kept);
  EXPECT_EQ(host->Execute("Undo"), 0) << "what code 12 created is gone";
  EXPECT_EQ(host->drawing().Size(), 5u) << "the group stays: its header and end around the sub-group";
}

TEST_F(CommandsTest, DrawingFileCommands) {
  BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(host.get()));
  DrawEveryKind(*host);
  const std::string drawing = host->Dump(false);
  const std::vector<int32_t> saved = host->drawing().Handles();
  EXPECT_EQ(host->Execute("PrtSave \"C:\\QUORVIS\\Tor 1.qvd\""), 1);
  EXPECT_EQ(host->Execute("PrtNew"), 1);
  EXPECT_EQ(host->drawing().Size(), 0u);
  EXPECT_EQ(host->Execute("PrtLoad \"c:\\quorvis\\TOR 1.QVD\""), 1);
  EXPECT_EQ(host->Dump(false), drawing);
  // Every loaded element has a new handle, none of the file's, and the group structure holds.
  const std::vector<int32_t> loaded = host->drawing().Handles();
  ASSERT_EQ(loaded.size(), saved.size());
  for (int32_t handle : loaded) {
    EXPECT_GT(handle, saved.back()) << handle;
    const Element& e = At(handle);
    if (e.parent != 0) {
      EXPECT_EQ(At(e.parent).type, kTypeGroupHeader);
    }
    if (e.type == kTypeGroupHeader) {
      EXPECT_EQ(At(e.groupEnd).parent, handle);
    }
  }
  const std::string withHandles = host->Dump();
  EXPECT_EQ(host->Execute("PrtLoad C:\\QUORVIS\\fehlt.qvd"), 0);
  EXPECT_EQ(host->Dump(), withHandles);
  // Loading again gives handles again new.
  EXPECT_EQ(host->Execute("PrtLoad \"C:\\QUORVIS\\Tor 1.qvd\""), 1);
  EXPECT_GT(host->drawing().Handles().front(), loaded.back());
  EXPECT_EQ(host->Dump(false), drawing);
}

// A save the file system refuses answers 0, also when only the close finds it out (a short file onto a full
// device), so that a library can tell its user; the drawing keeps its own file name.
TEST_F(CommandsTest, ASaveThatFailsAnswersZero) {
  BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(host.get()));
  DrawEveryKind(*host);
  ASSERT_EQ(host->Execute("PrtSave C:\\QUORVIS\\Tor.qvd"), 1);
  std::filesystem::create_symlink("/dev/full", work.path() + "/voll.qvd");
  std::filesystem::create_directory(work.path() + "/Ordner.qvd");
  for (const char* target : {"C:\\QUORVIS\\voll.qvd", "C:\\QUORVIS\\Ordner.qvd"}) {
    EXPECT_EQ(host->Execute(std::string("PrtSave ") + target), 0) << target;
    EXPECT_EQ(host->Execute(std::string("MacSave ") + target), 0) << target;
    int32_t handles[] = {host->drawing().Handles().front()};
    MacroHeaderData header{target, 0, 0, nullptr};
    PointXYZ reference{};
    EXPECT_EQ(HostSaveElementsAsMacro(&header, &reference, handles, 1, 0), 0) << target;
  }
  EXPECT_EQ(host->drawing().fileName, "C:\\QUORVIS\\Tor.qvd");
  EXPECT_NE(Events().ToUtf8Text().find("cannot write C:\\QUORVIS\\voll.qvd"), std::string::npos);
}

TEST_F(CommandsTest, MacInsInsertsAMacroFileAsAGroup) {
  BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(host.get()));
  DrawEveryKind(*host);
  ASSERT_EQ(host->Execute("MacSave C:\\QUORVIS\\Zierstab.mac"), 1);
  host->Execute("PrtNew");
  LineData line{0, 0, 1, 1};
  HostCreateElement(kTypeLine, nullptr, &line, nullptr, nullptr, 0);
  ParameterBlock block{};
  std::strcpy(block.text, "[OTHER]");
  block.lineCount = 1;
  HostRegisterParameterBlock(&block);

  ASSERT_EQ(host->Execute("MacIns C:\\QUORVIS\\Zierstab.mac"), 1);
  const std::vector<int32_t> order = host->drawing().Handles();
  const Element& header = At(order[1]);
  EXPECT_EQ(header.text, "Zierstab.mac");
  EXPECT_EQ(header.info, (std::vector<std::string>{"Zeichnung:Tor", "Kunde:M\x81ller"}));
  // The macro's parameter block is registered anew and its elements point at the new handle.
  EXPECT_EQ(host->drawing().FindParameterBlock(2)->lines[0], "[BM100]");
  EXPECT_EQ(At(order[2]).attributes.handleOrMask, 2);
  EXPECT_EQ(At(order[2]).parent, header.handle);
  EXPECT_EQ(At(order.back()).type, kTypeGroupEnd);
  EXPECT_EQ(host->Execute("MacIns C:\\QUORVIS\\fehlt.mac"), 0);
}

TEST_F(CommandsTest, MacInsReadsTheMacroFileAsItIsAtEveryInsertion) {
  const std::string file = work.path() + "/band.mac";
  // Each text as long as the one before: only the bytes tell them apart.
  const auto write = [&](const char* y) {
    std::ofstream(file, std::ios::binary) << "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=" << y
                                          << " x2=5 y2=0\n";
  };
  write("1");
  ASSERT_EQ(host->Execute("MacIns C:\\QUORVIS\\band.mac"), 1);
  write("2");
  ASSERT_EQ(host->Execute("MacIns C:\\QUORVIS\\band.mac"), 1);
  const std::string dump = host->Dump(false);
  EXPECT_NE(dump.find("y1=1 "), std::string::npos) << dump;
  EXPECT_NE(dump.find("y1=2 "), std::string::npos) << dump;

  std::ofstream(file, std::ios::binary) << "no drawing\n";
  EXPECT_EQ(host->Execute("MacIns C:\\QUORVIS\\band.mac"), 0);
  std::filesystem::remove(file);
  EXPECT_EQ(host->Execute("MacIns C:\\QUORVIS\\band.mac"), 0);
  ASSERT_EQ(host->Errors().size(), 2u);
  EXPECT_EQ(host->Errors()[0].rfind("cannot load C:\\QUORVIS\\band.mac: line 1", 0), 0u) << host->Errors()[0];
  EXPECT_EQ(host->Errors()[1].rfind("cannot load C:\\QUORVIS\\band.mac: no such file", 0), 0u) << host->Errors()[1];
  EXPECT_EQ(host->drawing().Size(), 2u * 3u) << dump;
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

TEST_F(CommandsTest, MacInsTakesTheScaleAfterTheSecondComma) {
  std::ofstream(work.path() + "/view.mac")
      << "quorvis-drawing 1\nelements\nline a=1,0,1,1,0,0 x1=0 y1=0 x2=100 y2=50\n";
  struct Case {
    const char* command;
    double scale;
  } cases[] = {
      {"MacIns \"C:\\QUORVIS\\view.mac\",0,0.100000", 0.1},
      {"MacIns C:\\QUORVIS\\view.mac,0,2.5", 2.5},
      {"MacIns C:\\QUORVIS\\view.mac", 1.0},
      {"MacIns \"C:\\QUORVIS\\view.mac\",0,abc", 1.0},
      {"MacIns \"C:\\QUORVIS\\view.mac\",0,0", 1.0},
      {"MacIns \"C:\\QUORVIS\\view.mac\",0,1e999", 1.0},
  };
  for (const Case& c : cases) {
    host->Execute("PrtNew");
    ASSERT_EQ(host->Execute(c.command), 1) << c.command;
    const Element& header = At(host->drawing().Handles()[0]);
    ASSERT_TRUE(header.placement.has_value()) << c.command;
    EXPECT_DOUBLE_EQ(header.placement->scale, c.scale) << c.command;
    EXPECT_DOUBLE_EQ(At(host->drawing().Handles()[1]).As<LineData>().x2, 100 * c.scale) << c.command;
  }
  EXPECT_EQ(host->Execute("MacIns \"NULL\",0,1.000000"), 0);
}

TEST_F(CommandsTest, ExitAsksTheHostToCloseAfterTheCommand) {
  EXPECT_FALSE(host->ExitRequested());
  EXPECT_EQ(host->Execute("Exit"), 1);
  EXPECT_TRUE(host->ExitRequested());
  EXPECT_TRUE(host->UnknownCommands().empty());
}

}  // namespace
}  // namespace qv::testing
