// The host's converter plug-in: the current drawing saved as DXF (or a DWG placeholder) under a given name, or a
// DXF file read as the current drawing.
#include "testhost/converter_plugin.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "testhost/dxf_reader.h"
#include "testhost/dxf_writer.h"

namespace qv {

namespace {

constexpr const char* kConverterName = "konvrix.dll";

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

constexpr const char* kSaveAs = "/SaveAs";
constexpr const char* kReadAsMac = "/ReadAsMac";

// The name after the option when the parameter starts with it: in double quotes, or up to the first blank.
std::optional<std::string> NameAfter(const std::string& parameter, const std::string& option) {
  const std::string text = Trim(parameter);
  if (text.size() < option.size() || !AnsiEqualNoCase(text.substr(0, option.size()), option)) return std::nullopt;
  const std::string rest = Trim(text.substr(option.size()));
  if (!rest.empty() && rest[0] == '"') {
    const std::size_t close = rest.find('"', 1);
    return close == std::string::npos ? std::string() : rest.substr(1, close - 1);
  }
  return rest.substr(0, rest.find(' '));
}

std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of('\\');
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : path.substr(dot + 1);
}

// A host killed while the converter writes (a crash, the task manager), for the tests of what such a run leaves:
// where the environment variable KONVRIX_KILLED_AFTER holds a byte count, the file written is cut to that many bytes
// and the process ends at once, as by SIGKILL.
void DieHalfWayWhenAsked(const std::string& posix) {
  const char* bytes = std::getenv("KONVRIX_KILLED_AFTER");
  if (bytes == nullptr) return;
  std::error_code error;
  std::filesystem::resize_file(posix, std::strtoull(bytes, nullptr, 10), error);
  std::raise(SIGKILL);
}

}  // namespace

bool IsConverterPlugin(const std::string& libraryPath) {
  const std::size_t slash = libraryPath.find_last_of("\\/");
  return AnsiEqualNoCase(libraryPath.substr(slash == std::string::npos ? 0 : slash + 1), kConverterName);
}

namespace {

// The DXF file as the drawing: the elements replace the drawing's, which keeps its scale, unit, current attributes
// and mode, and takes the file's name.
int32_t ReadAsMacro(Drawing& drawing, const std::string& name) {
  const std::string posix = name.empty() ? std::string() : MapToFileSystem(name);
  Drawing loaded;
  loaded.current = drawing.current;
  const DxfReadResult result = posix.empty() ? DxfReadResult{} : ReadDxfFile(posix, loaded);
  if (!result.read) {
    Events().Add("host", "konvrix.dll: cannot read \"" + name + "\"");
    return 0;
  }
  drawing.Clear();
  loaded.ForEach([&drawing](const Element& e) {
    Element copy = e;
    copy.handle = 0;
    drawing.Add(std::move(copy));
  });
  drawing.fileName = name;
  Events().Add("host", "konvrix.dll: read " + name + " (" + std::to_string(result.added) + " elements, " +
                           std::to_string(result.passedOver) + " passed over)");
  for (const std::string& block : result.blocksPassedOver) {
    Events().Add("host", "konvrix.dll: insert of block \"" + block + "\" passed over");
  }
  return 1;
}

}  // namespace

int32_t RunConverterPlugin(Drawing& drawing, const std::string& parameter) {
  if (const auto macro = NameAfter(parameter, kReadAsMac)) return ReadAsMacro(drawing, *macro);
  const std::string name = NameAfter(parameter, kSaveAs).value_or("");
  const std::string posix = name.empty() ? std::string() : MapToFileSystem(name);
  if (posix.empty()) {
    Events().Add("host", "konvrix.dll: no /SaveAs name in \"" + parameter + "\"");
    return 0;
  }
  const std::string extension = ExtensionOf(name);
  bool written = false;
  if (AnsiEqualNoCase(extension, "DXF")) {
    const DxfWriteResult result = WriteDxfFile(drawing, posix);
    if (!result.refusal.empty()) {
      Events().Add("host", "konvrix.dll: cannot write " + name + ": " + result.refusal + ", a number DXF cannot hold");
      return 0;
    }
    written = result.written;
  } else if (AnsiEqualNoCase(extension, "DWG")) {
    std::ofstream file(posix, std::ios::binary);
    file << "DWG placeholder of " << (drawing.fileName.empty() ? std::string("an unnamed drawing") : drawing.fileName)
         << "\r\n";
    written = static_cast<bool>(file.flush());
  } else {
    Events().Add("host", "konvrix.dll: no converter for \"" + extension + "\"");
    return 0;
  }
  if (written) DieHalfWayWhenAsked(posix);
  Events().Add("host", std::string("konvrix.dll: ") + (written ? "wrote " : "could not write ") + name);
  return written ? 1 : 0;
}

}  // namespace qv
