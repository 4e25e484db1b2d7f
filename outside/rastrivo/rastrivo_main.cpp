// Rastrivo2008.exe, the stand-in of the raster converter: started as
//   Rastrivo2008.exe "<work file>" <TOKEN> <format> <orientation> <top> <bottom> <left> <right>
// it writes "<work file less its extension>.<TOKEN>" beside its input: for PNG a real PNG of the input BMP, for
// the other tokens a small text naming its input and arguments. Each start appends its arguments, separated by
// "|", to "Rastrivo2008.txt" beside itself, as the argument recorder does. A test may ask for a broken result
// (outside/result_fault/result_fault.h).
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "outside/rastrivo/bmp_image.h"
#include "outside/result_fault/result_fault.h"
#include "platform/paths.h"
#include "platform/programs/process.h"
#include "platform/text_file.h"

namespace {

void RecordArguments(const char* program, int argc, char** argv) {
  const std::filesystem::path record = std::filesystem::path(program).parent_path() / "Rastrivo2008.txt";
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? "|" : "") + std::string(argv[i]);
  if (FILE* out = std::fopen(record.c_str(), "ab")) {
    std::fprintf(out, "%s\r\n", line.c_str());
    std::fclose(out);
  }
}

bool ReadWholeFile(const std::string& windowsPath, std::string& bytes) {
  FILE* in = qv::OpenFile(windowsPath, "rb");
  if (in == nullptr) return false;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  std::fclose(in);
  return true;
}

bool WritePng(FILE* out, const rastrivo::BmpImage& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, image.rgb.data() + static_cast<std::size_t>(y) * rowBytes);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  RecordArguments(argv[0], argc, argv);
  // Windows paths are mapped as the host that started us maps them.
  qv::ConfigurePathsFromEnvironment();
  if (argc < 3) return 2;
  const std::string input = argv[1];
  const std::string token = argv[2];
  const std::size_t dot = input.rfind('.');
  const std::size_t backslash = input.rfind('\\');
  const bool hasExtension = dot != std::string::npos && (backslash == std::string::npos || dot > backslash);
  const std::string output = (hasExtension ? input.substr(0, dot) : input) + "." + token;

  if (token == "PNG") {
    std::string bytes, error;
    rastrivo::BmpImage image;
    if (!ReadWholeFile(input, bytes) || !rastrivo::ReadBmp(bytes, image, error)) return 1;
    FILE* out = qv::OpenFile(output, "wb");
    if (out == nullptr) return 1;
    const bool written = WritePng(out, image);
    const bool closed = std::fclose(out) == 0;
    return outside::LeaveResult(qv::MapToFileSystem(output), written && closed ? 0 : 1);
  }
  FILE* out = qv::OpenFile(output, "wb");
  if (out == nullptr) return 1;
  std::fprintf(out, "Rastrivo2008 %s\r\n", token.c_str());
  std::fprintf(out, "input: %s\r\n", input.c_str());
  std::string arguments;
  for (int i = 3; i < argc; ++i) arguments += (i > 3 ? " " : "") + std::string(argv[i]);
  std::fprintf(out, "arguments: %s\r\n", arguments.c_str());
  return outside::LeaveResult(qv::MapToFileSystem(output), std::fclose(out) == 0 ? 0 : 1);
}
