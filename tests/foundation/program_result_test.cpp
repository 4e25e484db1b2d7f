// The one check of an outside program's result: the host's word on how the program ended comes first, then the file
// it left, and the words for a result that is not taken name the program and, where it is at fault, the file.
#include "foundation/program_result.h"

#include <gtest/gtest.h>

#include <string>

#include "hostapi/host_codes.h"
#include "tests/platform/windows_drive.h"

namespace program_result_test {
namespace {

using qv::ProgramResult;

TEST(ProgramResult, TheHostsWordComesBeforeTheFile) {
  qv::test::WindowsDrive drive;
  qv::test::WriteBytes(drive.work() / "liste.inf", "[Dateien]\r\nAnz=0\r\n");
  qv::test::WriteBytes(drive.work() / "halb.inf", "[Dateien]\r\nAn");
  const qv::ResultForm list = qv::SectionListForm("Dateien");
  struct Case {
    int32_t answer;
    const char* file;
    ProgramResult result;
  } cases[] = {
      {1, "C:\\QUORVIS\\liste.inf", ProgramResult::kWhole},
      {0, "C:\\QUORVIS\\liste.inf", ProgramResult::kNotStarted},
      {kExecProgramFailed, "C:\\QUORVIS\\liste.inf", ProgramResult::kFailed},
      {1, "C:\\QUORVIS\\halb.inf", ProgramResult::kIncomplete},
      {kExecProgramFailed, "C:\\QUORVIS\\fehlt.inf", ProgramResult::kFailed},
      {1, "C:\\QUORVIS\\fehlt.inf", ProgramResult::kMissing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::CheckProgramResult(c.answer, c.file, list), c.result) << c.answer << " " << c.file;
  }
}

TEST(ProgramResult, TheWordsNameTheProgramAndTheFileAtFault) {
  const std::string program = "C:\\Gradivo\\Gradivo.exe";
  const std::string file = "C:\\Gradivo\\InOut\\quorvis_dxf.inf";
  EXPECT_EQ(qv::ProgramResultText(ProgramResult::kFailed, program, file),
            "Das Programm \"C:\\Gradivo\\Gradivo.exe\" wurde mit einem Fehler beendet.");
  EXPECT_EQ(qv::ProgramResultText(ProgramResult::kEmpty, program, file),
            "Das Programm \"C:\\Gradivo\\Gradivo.exe\" hat eine leere Datei hinterlassen:\n" + file);
  EXPECT_EQ(qv::ProgramResultText(ProgramResult::kIncomplete, program, file),
            "Das Programm \"C:\\Gradivo\\Gradivo.exe\" hat die Datei nicht vollständig geschrieben:\n" + file);
  EXPECT_EQ(qv::ProgramResultText(ProgramResult::kMissing, program, file), "") << "each library says it its way";
}

}  // namespace
}  // namespace program_result_test
