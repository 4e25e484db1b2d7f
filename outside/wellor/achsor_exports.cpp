// Achsor.dll, the stand-in of the shaft-interface library: its ordinal-1 export "designs" a shaft. It writes the
// data file (the path given in the buffer, or ".\Wellor\welle\velmor.asc", named in the buffer) and the drawing
// file: a shaft of two parts, the first named by "REM Bezeichnung: Welle A" and holding a line, the second an
// arc. A file "Achsor.nein" beside the library plays a user who made no shaft (result 0, nothing written); a
// file "Achsor.zeichnung" beside it is the drawing file to write instead of the two parts, a file "Achsor.daten" the
// data file to write instead of the shaft's three values; a file "Achsor.ohnezeichnung" beside it plays a library
// that answers 1 with its data file but writes no drawing file.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kDefaultDataFile = ".\\Wellor\\welle\\velmor.asc";
constexpr std::size_t kBufferBytes = 256;

std::filesystem::path OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr) return {};
  return std::filesystem::path(info.dli_fname).parent_path();
}

bool WriteText(const std::string& windowsPath, const char* text) {
  const std::string posix = qv::MapToFileSystem(windowsPath);
  if (posix.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(posix).parent_path(), error);
  FILE* out = qv::OpenFile(windowsPath, "w");
  if (out == nullptr) return false;
  std::fputs(text, out);
  return std::fclose(out) == 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) uint8_t QvOrdinal1(char* dataFile, const char* drawingFile) {
  if (std::filesystem::exists(OwnFolder() / "Achsor.nein")) return 0;
  if (dataFile[0] == '\0') std::snprintf(dataFile, kBufferBytes, "%s", kDefaultDataFile);
  std::string drawing =
      "REM Welle aus Achsor\n"
      "MacroStart\n"
      "REM Bezeichnung: Welle A\n"
      "LINE    0,0,0,10,90\n"
      "MacroEND\n"
      "MacroStart\n"
      "ARC     5,5,0,2,0,180\n"
      "MacroEND\n";
  if (std::ifstream given(OwnFolder() / "Achsor.zeichnung", std::ios::binary); given) {
    drawing.assign(std::istreambuf_iterator<char>(given), std::istreambuf_iterator<char>());
  }
  std::string values =
      "Welle=Welle A\n"
      "Laenge=10\n"
      "Durchmesser=4\n";
  if (std::ifstream given(OwnFolder() / "Achsor.daten", std::ios::binary); given) {
    values.assign(std::istreambuf_iterator<char>(given), std::istreambuf_iterator<char>());
  }
  const bool withoutDrawing = std::filesystem::exists(OwnFolder() / "Achsor.ohnezeichnung");
  const bool written =
      WriteText(dataFile, values.c_str()) && (withoutDrawing || WriteText(drawingFile, drawing.c_str()));
  return written ? 1 : 0;
}
