// Fuzz target of the zip library's stand-in (ib-zip.dll): the input is an archive as any program may have written
// it, read for its member names as IB_PrfZipFiles lists them. Every name, stored again, must stay inside the
// archive's own folder: no drive, no leading separator, no ".." part, "/" between folders.
#include <string>
#include <vector>

#include "outside/ib_zip/zip_archive.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void ExpectContained(const std::string& stored) {
  QV_FUZZ_EXPECT(stored.find('\\') == std::string::npos);
  QV_FUZZ_EXPECT(stored.empty() || (stored.front() != '/' && stored.back() != '/'));
  const char first = stored.empty() ? '\0' : stored[0];
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  QV_FUZZ_EXPECT(stored.size() < 2 || stored[1] != ':' || !letter);
  const std::string framed = "/" + stored + "/";
  QV_FUZZ_EXPECT(framed.find("/../") == std::string::npos && framed.find("/./") == std::string::npos);
  QV_FUZZ_EXPECT(framed.find("//") == std::string::npos || stored.empty());
}

// A name read from an archive as a Windows path of the work folder, stored again.
void StoreAgain(std::string name) {
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  ExpectContained(ibzip::MemberName("C:\\QUORVIS\\" + name, "C:\\QUORVIS", true));
  ExpectContained(ibzip::MemberName(name, "C:\\QUORVIS", true));
  const std::string alone = ibzip::MemberName(name, "C:\\QUORVIS", false);
  QV_FUZZ_EXPECT(alone.find('/') == std::string::npos && alone != "..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The bytes as a path given to the library.
  StoreAgain(bytes);
  const auto names = ibzip::MemberNamesOfBytes(bytes);
  if (!names) return 0;
  for (const std::string& name : *names) StoreAgain(name);
  return 0;
}
