// The stand-in of an outside program that is only started with a file or words (the 3D program "ntquor3d.exe",
// the ERP import program "HWPIMP.EXE", the basket program "warenkorb.exe"): appends its arguments, one line per start separated by "|", to a text file beside
// itself named after the program with ".txt" ("ntquor3d.txt").
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  const std::filesystem::path program(argv[0]);
  std::string stem = program.filename().string();
  if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
  const std::filesystem::path record = program.parent_path() / (stem + ".txt");
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? "|" : "") + std::string(argv[i]);
  FILE* out = std::fopen(record.c_str(), "ab");
  if (out == nullptr) return 1;
  std::fprintf(out, "%s\r\n", line.c_str());
  std::fclose(out);
  return 0;
}
