// Perfomat.exe, the stand-in of the drilling manager: reads the tube-drilling recipe named on its command line and
// appends the recipe's path and the number of records read to "Perfomat.log" beside itself.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/process.h"
#include "platform/text_file.h"

namespace {

// A record of the recipe starts with its structure line: "               .Datensatz[<i>];STRUCTURE;".
bool StartsRecord(const std::string& line) {
  const auto start = line.find_first_not_of(' ');
  return start != std::string::npos && line.compare(start, 11, ".Datensatz[") == 0 &&
         line.find("];STRUCTURE;") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  // Windows paths are mapped as the host that started us maps them.
  qv::ConfigurePathsFromEnvironment();
  const std::string recipe = argc > 1 ? argv[1] : "";
  int records = -1;
  if (FILE* file = recipe.empty() ? nullptr : qv::OpenFile(recipe, "r")) {
    records = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, file) != nullptr) {
      if (StartsRecord(line)) ++records;
    }
    std::fclose(file);
  }
  const std::filesystem::path log = std::filesystem::path(argv[0]).parent_path() / "Perfomat.log";
  if (FILE* out = std::fopen(log.c_str(), "ab")) {
    if (records < 0) {
      std::fprintf(out, "%s;nicht lesbar\r\n", recipe.c_str());
    } else {
      std::fprintf(out, "%s;%d\r\n", recipe.c_str(), records);
    }
    std::fclose(out);
  }
  return records < 0 ? 1 : 0;
}
