// Perfomat.exe, the stand-in of the drilling manager: reads the tube-drilling recipe named on its command line and
// appends the recipe's path and the number of records read to "Perfomat.log" beside itself.
#include <cstdio>
#include <filesystem>
#include <string>

#include "outside/perfomat/recipe_records.h"
#include "platform/programs/process.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
  // Windows paths are mapped as the host that started us maps them.
  qv::ConfigurePathsFromEnvironment();
  const std::string recipe = argc > 1 ? argv[1] : "";
  int records = -1;
  if (FILE* file = recipe.empty() ? nullptr : qv::OpenFile(recipe, "r")) {
    records = perfomat::CountRecords(file);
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
