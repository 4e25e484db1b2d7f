// Wellor.exe, the stand-in of the shaft-design program: appends its arguments to "Wellor.log" beside itself.
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  const std::filesystem::path log = std::filesystem::path(argv[0]).parent_path() / "Wellor.log";
  std::string line = "started";
  for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
  if (FILE* out = std::fopen(log.c_str(), "ab")) {
    std::fprintf(out, "%s\r\n", line.c_str());
    std::fclose(out);
  }
  return 0;
}
