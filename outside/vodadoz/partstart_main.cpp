// PartStart.exe, the stand-in of the catalogue's start program: reads "-prog", "-o", "-a", "-seltree" and
// "-poke" (and passes over the others), appends its arguments to "PartStart.log" beside itself, and writes the
// metafile: the bytes of "PartStart.met" beside itself when that file exists (a part, or any answer a test
// wants), else "000 No File" and CR LF. With "-a" the metafile is the "outfile=" line of the named file. A test may
// ask for a broken metafile (outside/result_fault/result_fault.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "outside/result_fault/result_fault.h"
#include "outside/vodadoz/attribute_file.h"
#include "platform/paths.h"
#include "platform/programs/process.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The "outfile=" line of the attribute file the re-edit wrote.
std::string OutfileOf(const std::string& attributeFile) {
  return vodadoz::OutfileLine(ReadAll(qv::MapToFileSystem(attributeFile)));
}

}  // namespace

int main(int argc, char** argv) {
  qv::ConfigurePathsFromEnvironment();
  const std::filesystem::path folder = std::filesystem::path(argv[0]).parent_path();
  std::string output, attributes, logLine;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    logLine += (i > 1 ? "|" : "") + word;
    if (i + 1 < argc && word == "-o") output = argv[i + 1];
    if (i + 1 < argc && word == "-a") attributes = argv[i + 1];
  }
  if (FILE* log = std::fopen((folder / "PartStart.log").c_str(), "ab")) {
    std::fprintf(log, "%s\r\n", logLine.c_str());
    std::fclose(log);
  }
  if (!attributes.empty()) output = OutfileOf(attributes);
  if (output.empty()) return 1;
  const std::filesystem::path answer = folder / "PartStart.met";
  const std::string bytes = std::filesystem::exists(answer) ? ReadAll(answer) : std::string("000 No File\r\n");
  const std::string path = qv::MapToFileSystem(output);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return outside::LeaveResult(path, out ? 0 : 1);
}
