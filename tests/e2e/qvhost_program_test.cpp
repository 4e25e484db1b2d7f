// The qvhost program as a newcomer runs it: a fresh work folder, host commands on the command line, and the log,
// text form and picture of the drawing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace qvhost_program_test {
namespace {

using qv::test::ReadBytes;
using qv::test::WriteBytes;

// Each test gets a fresh TempFolder, and Run and RunBare both write into it. A test that calls
// them several times therefore overwrites out.txt and err.txt and must read them right after each
// call.
class QvhostProgram : public ::testing::Test {
 protected:
  // Runs qvhost with the given options and host commands in a new work folder; answers its exit code.
  int Run(const std::string& arguments) {
    // Every run writes the log, the text form and the SVG under root_. The caller's arguments go
    // after these options and carry their own shell quoting; stdout and stderr share out.txt.
    const std::string command = std::string("'") + QV_QVHOST_PATH + "' --workdir '" + (root_ / "work").string() +
                                "' --log '" + (root_ / "log.txt").string() + "' --dump '" +
                                (root_ / "drawing.txt").string() + "' --svg '" + (root_ / "drawing.svg").string() +
                                "' " + arguments + " > '" + (root_ / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system answers a wait status; WEXITSTATUS means something only when WIFEXITED holds, so
    // a run ended by a signal gives -1, which matches none of the expected codes 0, 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Runs qvhost as a person types it: in the folder "cwd" (made empty), with the temporary folders below "tmp",
  // standard output into out.txt and errors into err.txt; answers its exit code.
  int RunBare(const std::string& arguments) {
    std::filesystem::create_directories(root_ / "cwd");
    std::filesystem::create_directories(root_ / "tmp");
    // No --workdir is passed here, so qvhost makes its own folder below TMPDIR, and relative paths
    // in the arguments resolve against cwd. Errors are kept apart from stdout so that tests can
    // count the lines in err.txt.
    const std::string command = "cd '" + (root_ / "cwd").string() + "' && TMPDIR='" + (root_ / "tmp").string() +
                                "' '" + QV_QVHOST_PATH + "' " + arguments + " > '" + (root_ / "out.txt").string() +
                                "' 2> '" + (root_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // std::filesystem::is_empty throws if the folder does not exist; callers use it only after
  // RunBare has created cwd and tmp.
  bool IsEmpty(const std::filesystem::path& folder) const { return std::filesystem::is_empty(folder); }

  qv::test::TempFolder folder_;
  // Refers to folder_.path(), so it must be declared after folder_; members are initialized in
  // declaration order.
  const std::filesystem::path& root_ = folder_.path();
};

TEST_F(QvhostProgram, CallDllWithoutParameterLogsTheUsageMessage) {
  // With no parameter number after the library, Strevo answers with its usage message.
  ASSERT_EQ(Run(R"(-EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 0) << ReadBytes(root_ / "out.txt");
  const std::string log = ReadBytes(root_ / "log.txt");
  EXPECT_NE(log.find("CallDll C:\\QUORVIS\\Strevo.dll"), std::string::npos) << log;
  // The literal is written in UTF-8 bytes, so a match shows that the log holds UTF-8 text.
  EXPECT_NE(log.find("[Strevo] Aufrufparameter f\xC3\xBCr Strevo-DLL:"), std::string::npos) << "UTF-8 in the log";
  EXPECT_NE(log.find("CallDll Strevo.dll <Parameternummer>"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::exists(root_ / "work" / "Strevo.ini")) << "the work folder is seeded from data/";
}

TEST_F(QvhostProgram, TheReadmeDemoDrawsTheStraightGrid) {
  const std::string script = std::string(QV_TEST_SOURCE_DIR) + "/tools/demo_user.json";
  ASSERT_EQ(Run("--user '" + script + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100")"), 0)
      << ReadBytes(root_ / "out.txt");
  const std::string drawing = ReadBytes(root_ / "drawing.txt");
  EXPECT_NE(drawing.find("\"Gitterfeld\""), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("\"[BM100]\""), std::string::npos);
  // The first grid line starts at the point the demo script gives.
  EXPECT_NE(drawing.find("x1=0 y1=0 x2=1000 y2=0"), std::string::npos) << "placed at the user's point";
  EXPECT_NE(drawing.find("info \"Bezeichnung:VK 12\""), std::string::npos) << "the shipped bar profile";
  const std::string svg = ReadBytes(root_ / "drawing.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("<title>Gitterfeld</title>"), std::string::npos);
  // "Verdecken" (on in the shipped settings): each part's closed outline is a hiding area that keeps its contour,
  // drawn once each.
  std::size_t outlines = 0;
  // Each polyline line is cut at its next newline and must say closed=1; on a last line with no
  // newline, find gives npos and substr takes the rest of the text.
  for (std::size_t at = drawing.find("polyline "); at != std::string::npos; at = drawing.find("polyline ", at + 1)) {
    ++outlines;
    EXPECT_NE(drawing.substr(at, drawing.find('\n', at) - at).find("closed=1"), std::string::npos);
  }
  EXPECT_GE(outlines, 5u) << "the bars and the four members";
  std::size_t areas = 0;
  for (std::size_t at = svg.find("<path class=\"hiding-area\""); at != std::string::npos;
       at = svg.find("<path class=\"hiding-area\"", at + 1)) {
    ++areas;
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    EXPECT_NE(tag.find("fill=\"white\""), std::string::npos) << tag;
    EXPECT_EQ(tag.find("stroke=\"none\""), std::string::npos) << "its contour drawn: " << tag;
  }
  // One hiding area per closed outline: any extra or missing area makes the counts differ.
  EXPECT_EQ(areas, outlines);
}

TEST_F(QvhostProgram, TheSketchWithHidingAreaFillAndHatchRendersAsAPicture) {
  WriteBytes(root_ / "sketch.json", R"({"steps": [
      {"dialog": 4027, "actions": [{"check": 4015, "value": true}, {"check": 4031, "value": true},
                                   {"check": 4032, "value": true}, {"ok": true}]},
      {"point": [0, 0]}, {"point": [60, 30]}, {"point": [200, 100]}]})");
  ASSERT_EQ(Run("--user '" + (root_ / "sketch.json").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 500")"), 0)
      << ReadBytes(root_ / "out.txt");
  const std::string svg = ReadBytes(root_ / "drawing.svg");
  EXPECT_NE(svg.find("<title>Baugruppe</title>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"hiding-area\""), std::string::npos);
  EXPECT_NE(svg.find("class=\"fill\""), std::string::npos);
  EXPECT_NE(svg.find("<title>TYP1</title>"), std::string::npos) << "the hatch as lines";
  // A common renderer draws it (rsvg-convert, Debian librsvg2-bin, installed by tools/setup.sh).
  const std::string png = (root_ / "drawing.png").string();
  // std::system answers 0 only when rsvg-convert is found and exits with 0.
  ASSERT_EQ(std::system(("rsvg-convert '" + (root_ / "drawing.svg").string() + "' -o '" + png + "'").c_str()), 0);
  const std::string picture = ReadBytes(png);
  ASSERT_GT(picture.size(), 1000u) << "a picture with something on it";
  // A PNG file starts with one byte and then the letters "PNG", so the letters sit at offsets 1 to
  // 3.
  EXPECT_EQ(picture.substr(1, 3), "PNG");
}

TEST_F(QvhostProgram, AnUnreadableScriptIsRefusedWithAnError) {
  WriteBytes(root_ / "bad.json", "{ not json");
  // Only a non-zero exit is required; the message is not checked.
  EXPECT_NE(Run("--user '" + (root_ / "bad.json").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 0);
}

TEST_F(QvhostProgram, AScriptThatFitsNoDialogFailsTheRunLoudly) {
  // The library's entry catches what a command throws; the host still reports the script's fault.
  WriteBytes(root_ / "wrong.json", R"({"steps": [{"dialog": 4027, "actions": [{"click": 9999}]}]})");
  // Control 9999 is clicked in dialog 4027; the run must still end non-zero, and the output must
  // name the id.
  EXPECT_NE(Run("--user '" + (root_ / "wrong.json").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 500")"), 0);
  const std::string output = ReadBytes(root_ / "out.txt");
  EXPECT_NE(output.find("9999"), std::string::npos) << output;
}

TEST_F(QvhostProgram, TheTerminalShowsTheUsageMessageLineByLineAndTheTemporaryFolderGoes) {
  // RunBare is used so that the default work folder below TMPDIR is exercised.
  ASSERT_EQ(RunBare(R"(-EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 0) << ReadBytes(root_ / "err.txt");
  const std::string out = ReadBytes(root_ / "out.txt");
  EXPECT_NE(out.find("host command: CallDll C:\\QUORVIS\\Strevo.dll\n"), std::string::npos) << out;
  EXPECT_NE(out.find("message box: [Strevo] Aufrufparameter f\xC3\xBCr Strevo-DLL:\n"), std::string::npos) << out;
  // The message's line breaks must arrive as real newlines, with each option line indented by two
  // blanks.
  EXPECT_NE(out.find("\n  90= Optionen\n"), std::string::npos) << "real line breaks, not \\n:\n" << out;
  EXPECT_NE(out.find("\n  CallDll Strevo.dll <Parameternummer>\n"), std::string::npos) << out;
  EXPECT_NE(out.find("-> OK"), std::string::npos) << "the button pressed";
  EXPECT_NE(out.find("work folder: " + (root_ / "tmp").string() + "/qvhost-"), std::string::npos) << out;
  EXPECT_TRUE(IsEmpty(root_ / "cwd")) << "the folder the person works in stays as it was";
  EXPECT_TRUE(IsEmpty(root_ / "tmp")) << "the temporary work folder is removed";
}

TEST_F(QvhostProgram, KeepKeepsTheTemporaryFolderAndQuietShowsNothing) {
  // --quiet leaves stdout empty, while the kept folder's path still goes to stderr.
  ASSERT_EQ(RunBare(R"(--keep --quiet -EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 0);
  EXPECT_EQ(ReadBytes(root_ / "out.txt"), "");
  EXPECT_NE(ReadBytes(root_ / "err.txt").find("work folder kept: "), std::string::npos);
  // The kept folder stays below tmp; the fixture's TempFolder is new for each test.
  EXPECT_FALSE(IsEmpty(root_ / "tmp"));
  EXPECT_TRUE(IsEmpty(root_ / "cwd"));
}

TEST_F(QvhostProgram, MistakesExitNonZeroWithOneLineNamingThem) {
  qv::test::WriteBytes(root_ / "afile", "x");
  // Status 2 is for a mistake on the command line itself (unknown command, none given, an unquoted
  // command split by the shell into several arguments), and status 1 is for a command that cannot
  // be carried out. Each case's text must appear in err.txt.
  struct Case {
    std::string arguments;
    int status;
    std::string said;
  } cases[] = {
      {R"(-EXEC:"CalDll C:\QUORVIS\Strevo.dll")", 2, "qvhost: unknown host command: CalDll C:\\QUORVIS\\Strevo.dll\n"},
      {R"(--svg x.svg)", 2, "no host command given"},
      {R"(-EXEC:CallDll C:\QUORVIS\Strevo.dll 500)", 2, "quote the whole host command"},
      {R"(-EXEC:"CallDll C:\QUORVIS\Fehlt.dll 500")", 1, "cannot load C:\\QUORVIS\\Fehlt.dll"},
      // A library named where the README's pattern would put it, which lies in a folder of its own.
      {R"(-EXEC:"CallDll C:\QUORVIS\Gradivo.dll 200")", 1,
       "; a library of that name is C:\\QUORVIS\\Gradivokop\\Gradivo.dll\n"},
      {R"(-EXEC:"CallDll ruvarodazizoru.dll 100")", 1,
       "; a library of that name is C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll\n"},
      {R"(-EXEC:"CallDll /usr/lib/Strevo.dll 500")", 1, "CallDll takes a Windows path"},
      {"--workdir '" + (root_ / "afile" / "work").string() + R"(' -EXEC:"CallDll Strevo.dll")", 1,
       "cannot make the work folder"},
  };
  // Every case also leaves cwd empty, so a failed run writes nothing into the folder it was
  // started in.
  for (const Case& c : cases) {
    EXPECT_EQ(RunBare(c.arguments), c.status) << c.arguments;
    const std::string err = ReadBytes(root_ / "err.txt");
    EXPECT_NE(err.find(c.said), std::string::npos) << c.arguments << "\n" << err;
    EXPECT_TRUE(IsEmpty(root_ / "cwd")) << c.arguments;
    // Only the case with no host command must also print the usage.
    if (c.arguments == "--svg x.svg") {
      EXPECT_NE(err.find("usage: qvhost"), std::string::npos) << "with the usage";
    }
  }
}

// Each argument is single-quoted as a whole for the shell, so the double quotes of the MacIns case
// reach qvhost as part of the command.
TEST_F(QvhostProgram, AHostCommandNamingAMissingFileIsOneLineNamingIt) {
  struct Case {
    const char* argument;
    const char* file;
  } cases[] = {
      {R"('-EXEC:PrtLoad C:\QUORVIS\parts.qvd')", R"(C:\QUORVIS\parts.qvd)"},
      {R"('-EXEC:MacIns "C:\QUORVIS\Mac\fehlt.mac",0,1.0')", R"(C:\QUORVIS\Mac\fehlt.mac)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunBare(c.argument), 1) << c.argument;
    // err.txt must be exactly this one line, with the "qvhost: " prefix; the transcript carries
    // the "host: " form checked next.
    EXPECT_EQ(ReadBytes(root_ / "err.txt"), std::string("qvhost: cannot load ") + c.file + ": no such file\n");
    EXPECT_NE(ReadBytes(root_ / "out.txt").find(std::string("host: cannot load ") + c.file), std::string::npos)
        << "in the transcript too";
  }
}

TEST_F(QvhostProgram, AWorkFolderThatCannotBeSeededSaysSoAndRunsNothing) {
  // A file where the libraries' folder "kelvrin" would be: the component database cannot be given to the folder.
  WriteBytes(root_ / "blocked" / "kelvrin", "not a folder");
  const std::string work = (root_ / "blocked").string();
  EXPECT_EQ(RunBare("--workdir '" + work + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 1);
  const std::string err = ReadBytes(root_ / "err.txt");
  // rfind with position 0 tests whether err begins with the text; the next check requires exactly
  // one newline, so the whole error is a single line.
  EXPECT_EQ(err.rfind("qvhost: cannot seed the work folder " + work + ": cannot link kelvrin/", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // With no "host command:" line in stdout, seeding failed before any command ran.
  EXPECT_EQ(ReadBytes(root_ / "out.txt").find("host command:"), std::string::npos) << "no command ran";
}

TEST_F(QvhostProgram, AScriptFaultIsOneReadableLineOnStandardError) {
  // The usage message box has only OK: "yes" fits no button of it.
  WriteBytes(root_ / "yes.json", R"({"steps": [{"message": "yes"}]})");
  // The script's "yes" answer fits no button of the usage box, so the run ends with 1.
  EXPECT_EQ(RunBare("--user '" + (root_ / "yes.json").string() + R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll")"), 1);
  const std::string err = ReadBytes(root_ / "err.txt");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("Aufrufparameter f\xC3\xBCr Strevo-DLL:"), std::string::npos) << "converted to UTF-8 once:\n" << err;
  const std::string out = ReadBytes(root_ / "out.txt");
  // These bytes are what UTF-8 text converted a second time would look like, so finding none shows
  // a single conversion.
  EXPECT_EQ(out.find("\xC3\x83\xC2\xBC"), std::string::npos) << "no text converted twice:\n" << out;
  EXPECT_NE(out.find("Aufrufparameter f\xC3\xBCr Strevo-DLL:"), std::string::npos) << out;
}

TEST_F(QvhostProgram, AStepLeftUntakenFailsTheRunNamingItAndTheDialogsThatOpened) {
  // A step for another dialog: the grid's dialog opens, finds no step for it and is cancelled.
  WriteBytes(root_ / "other.json", R"({"steps": [{"dialog": 4999, "actions": [{"ok": true}]}, {"point": [0, 0]}]})");
  // --workdir work and --log log.txt are relative, so both land in cwd; this is why the log is
  // read from root_/cwd/log.txt.
  EXPECT_EQ(RunBare("--workdir work --log log.txt --user '" + (root_ / "other.json").string() +
                    R"(' -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100")"),
            1);
  const std::string err = ReadBytes(root_ / "err.txt");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Steps are counted from 1, and the error names both the untaken step and the dialog that opened
  // instead.
  EXPECT_NE(err.find("step 1 (dialog 4999) not taken"), std::string::npos) << err;
  EXPECT_NE(err.find("4000 \"Gitter grade\""), std::string::npos) << "the dialog that opened meanwhile:\n" << err;
  const std::string log = ReadBytes(root_ / "cwd" / "log.txt");
  EXPECT_NE(log.find("no step for dialog 4000 \"Gitter grade\": cancelled"), std::string::npos) << log;

  // Every step taken, and a dialog opening once more with none left: cancelled, as a command's repeat ends.
  EXPECT_EQ(RunBare("--workdir work --user '" + std::string(QV_TEST_SOURCE_DIR) +
                    R"(/tools/dadodaridi_user.json' --quiet -EXEC:"CallDll C:\QUORVIS\Dadodaridi.dll")"),
            0)
      << ReadBytes(root_ / "err.txt");
}

TEST_F(QvhostProgram, AnOutputFileThatCannotBeMadeStopsTheRunBeforeTheFirstCommand) {
  // cwd is removed before each option; RunBare creates it again, so the folder "missing" never
  // exists and the output file cannot be made.
  for (const std::string option : {"--log", "--svg", "--dump", "--calls"}) {
    std::filesystem::remove_all(root_ / "cwd");
    EXPECT_EQ(RunBare("--workdir work " + option +
                      R"( missing/out.txt -EXEC:"CallDll C:\QUORVIS\Strevo.dll 100")"),
              1)
        << option;
    const std::string err = ReadBytes(root_ / "err.txt");
    EXPECT_NE(err.find("qvhost: cannot write missing/out.txt"), std::string::npos) << option << ": " << err;
    // An empty stdout shows that the run stopped before the first command.
    EXPECT_EQ(ReadBytes(root_ / "out.txt"), "") << option << ": no command ran";
  }
}

TEST_F(QvhostProgram, TheHelpExampleDraws) {
  // --help exits with 0 and writes its usage to stdout.
  ASSERT_EQ(RunBare("--help"), 0);
  const std::string help = ReadBytes(root_ / "out.txt");
  const std::string example = "qvhost --svg sketch.svg -EXEC:\"CallDll C:\\QUORVIS\\Strevo.dll 500\"";
  ASSERT_NE(help.find(example), std::string::npos) << help;
  // "qvhost " is 7 characters, so substr(7) leaves the example's arguments; the relative
  // sketch.svg is written into cwd.
  ASSERT_EQ(RunBare(example.substr(7)), 0) << ReadBytes(root_ / "err.txt");
  EXPECT_NE(ReadBytes(root_ / "cwd" / "sketch.svg").find("<line"), std::string::npos);
}

// The issue's own steps: one huge coordinate once crashed the host inside dxflib; now the conversion fails with a
// line naming the element, and no DXF file is left.
TEST_F(QvhostProgram, ConvertingADrawingWithAHugeCoordinateFailsWithALineNamingTheElement) {
  // The work folder is made first because big.qvd is written into it, and the command loads it as
  // C:\QUORVIS\big.qvd.
  std::filesystem::create_directories(root_ / "work");
  WriteBytes(root_ / "work" / "big.qvd", "quorvis-drawing 1\nelements\nline #1 a=1,0,1,1,0,0 x1=0 y1=0 x2=1e240 y2=0\n");
  // qvhost still exits with 0; the failed conversion is reported only in the log.
  ASSERT_EQ(Run(R"(-EXEC:"PrtLoad C:\QUORVIS\big.qvd" -EXEC:"LoadDll .\convert\konvrix.dll /SaveAs \"x.dxf\"")"), 0)
      << ReadBytes(root_ / "out.txt");
  const std::string log = ReadBytes(root_ / "log.txt");
  EXPECT_NE(log.find("konvrix.dll: cannot write x.dxf: line #"), std::string::npos) << log;
  // The coordinate appears in the message as 1e+240.
  EXPECT_NE(log.find(" holds 1e+240, a number DXF cannot hold"), std::string::npos) << log;
  // A failed conversion leaves no x.dxf behind.
  EXPECT_FALSE(std::filesystem::exists(root_ / "work" / "x.dxf"));
}

}  // namespace
}  // namespace qvhost_program_test
