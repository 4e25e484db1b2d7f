// Fuzz target of what a run reads of another run's leftovers in a shared folder: a claim's lock file (its claimant and
// the record of its file, qv::FileClaim) and the file under the claimed name (qv::LeftByTheRun, qv::TornInForm). The
// input is the lock file up to its first NUL and the file under the name after it. Any of them answers without a
// fault, and nothing is taken for an ended run's that the rules do not prove: a lock file that names no ended process
// of this system proves nothing, a torn file is one that is not whole, and the file stays where the claim does.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_claim.h"
#include "platform/paths.h"
#include "platform/process_owner.h"
#include "platform/run_leftover.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::ByteReader reader(data, size);
  const std::string lockText(reader.Until('\0'));
  const std::string fileBytes(reader.Rest());
  qv::fuzz::FreshHost();
  const std::string file = qv::MapToFileSystem(qv::fuzz::WriteWorkFile("plan.DXF", fileBytes));
  qv::fuzz::WriteWorkFile(".PLAN.DXF.claim", lockText);
  // The owner counts only as a whole line: one cut short (its claimant ended writing it) may name another process.
  const std::size_t ownerEnd = lockText.find('\n');
  const std::string owner = ownerEnd == std::string::npos ? std::string() : lockText.substr(0, ownerEnd);
  const std::size_t recordEnd = ownerEnd == std::string::npos ? ownerEnd : lockText.find('\n', ownerEnd + 1);
  const std::string record =
      recordEnd == std::string::npos ? std::string() : lockText.substr(ownerEnd + 1, recordEnd - ownerEnd - 1);
  const qv::ResultForm forms[] = {qv::FormOfType("PNG"), qv::FormOfType("BMP"), qv::FormOfType("DXF"),
                                  qv::SectionListForm("Dateien"), qv::FormOfType("TIF")};
  {
    const qv::FileClaim claim("C:\\QUORVIS\\plan.DXF");
    QV_FUZZ_EXPECT(claim.Held());
    QV_FUZZ_EXPECT(claim.LeftByAnEndedClaimant() == qv::OwnerTextEnded(owner));
    for (const qv::ResultForm& form : forms) {
      QV_FUZZ_EXPECT(!claim.LeftFileThere(form) || claim.LeftByAnEndedClaimant());
    }
  }
  QV_FUZZ_EXPECT(std::filesystem::exists(file));
  for (const qv::ResultForm& form : forms) {
    const bool torn = qv::TornInForm(file, form);
    QV_FUZZ_EXPECT(!torn || (!fileBytes.empty() && qv::CheckResultBytes(fileBytes, form) != qv::ResultFileState::kWhole));
    QV_FUZZ_EXPECT(!torn || qv::LeftByTheRun(file, record, form));
    QV_FUZZ_EXPECT(qv::LeftByTheRun(file, qv::LeftFileRecord(file), form));
  }
  return 0;
}
