// Paths between double quotes: the names offices give their folders and files go into a host command and into a
// command line as one argument each, as the host and the system take them apart; a path with a quote or a control
// character is refused; a drawing path that fills the host's answer counts as cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/command_paths.h"
#include "foundation/drawing_path.h"
#include "platform/command_line.h"
#include "testhost/host_command_line.h"

namespace command_paths_test {
namespace {

// Names of folders and files as offices have them (code page 1252).
const std::vector<std::string> kOfficeNames = {
    "C:\\Program Files (x86)\\Wellor\\Wellor.exe",
    "C:\\QUORVIS\\Daten (neu)\\Vodadoz.met",
    "C:\\QUORVIS\\Projekte\\M\xFCller & S\xF6hne\\Tor 1000 x 800.qvd",
    "Eigene Dateien\\Kanten (M\xFCller).txt",
    "C:\\QUORVIS\\O'Brien's Teile\\Liste;1.txt",
    "C:\\QUORVIS\\ohne_leerzeichen.txt",
};

TEST(CommandPaths, AnOfficeNameIsOneArgumentOfAHostCommandAndOfACommandLine) {
  for (const std::string& name : kOfficeNames) {
    ASSERT_TRUE(qv::FitsBetweenQuotes(name)) << name;
    const qv::ExecLine exec = qv::ParseExecLine("wcg," + qv::QuotedPath(name) + " -o " + qv::QuotedPath(name));
    EXPECT_EQ(exec.options, "wcg");
    EXPECT_EQ(exec.program, name);
    EXPECT_EQ(exec.arguments, (std::vector<std::string>{"-o", name})) << name;
    EXPECT_EQ(qv::SplitPath(qv::QuotedPath(name) + " ").first, name) << "PrtLoad, CallDll";
    EXPECT_EQ(qv::ParseMacroInsertion(qv::QuotedPath(name) + ",0,0.5").path, name) << "MacIns";
    EXPECT_EQ(qv::SplitCommandLine(qv::QuotedPath(name) + " -EXEC:\"CallDll x.dll 201\" " + qv::QuotedPath(name)),
              (std::vector<std::string>{name, "-EXEC:CallDll x.dll 201", name}));
  }
}

TEST(CommandPaths, AQuoteOrAControlCharacterCannotStandBetweenQuotes) {
  for (const char* refused : {"C:\\a\"b.csv", "C:\\a\rb.csv", "C:\\a\nPrtNew.prt", "C:\\a\tb.dxf", "\x7F"}) {
    EXPECT_FALSE(qv::FitsBetweenQuotes(refused)) << refused;
  }
  EXPECT_TRUE(qv::FitsBetweenQuotes(""));
}

TEST(CommandPaths, TheProgramNotStartedIsNamed) {
  EXPECT_EQ(qv::ProgramNotStartedText("C:\\Program Files (x86)\\Wellor\\Wellor.exe"),
            "Das Programm \"C:\\Program Files (x86)\\Wellor\\Wellor.exe\" kann nicht gestartet werden.");
}

TEST(DrawingPath, APathThatFillsTheHostsAnswerMayBeCut) {
  struct Case {
    std::size_t length;
    bool mayBeCut;
  } cases[] = {{0, false}, {40, false}, {qv::kHostDrawingPathBytes - 2, false}, {qv::kHostDrawingPathBytes - 1, true},
               {qv::kHostDrawingPathBytes, true}};
  for (const Case& c : cases) EXPECT_EQ(qv::DrawingPathMayBeCut(std::string(c.length, 'a')), c.mayBeCut) << c.length;
}

}  // namespace
}  // namespace command_paths_test
