// The host's converter plug-in: the current drawing saved as DXF (or a DWG placeholder) under a given name.
#include "testhost/converter_plugin.h"

#include <fstream>

#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "testhost/dxf_writer.h"

namespace qv {

namespace {

constexpr const char* kConverterName = "konvrix.dll";

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name after "/SaveAs": in double quotes, or up to the first blank.
std::string SaveAsName(const std::string& parameter) {
  const std::string text = Trim(parameter);
  const std::string option = "/SaveAs";
  if (text.size() < option.size() || !AnsiEqualNoCase(text.substr(0, option.size()), option)) return {};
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

}  // namespace

bool IsConverterPlugin(const std::string& libraryPath) {
  const std::size_t slash = libraryPath.find_last_of("\\/");
  return AnsiEqualNoCase(libraryPath.substr(slash == std::string::npos ? 0 : slash + 1), kConverterName);
}

int32_t RunConverterPlugin(const Drawing& drawing, const std::string& parameter) {
  const std::string name = SaveAsName(parameter);
  const std::string posix = name.empty() ? std::string() : MapToFileSystem(name);
  if (posix.empty()) {
    Events().Add("host", "konvrix.dll: no /SaveAs name in \"" + parameter + "\"");
    return 0;
  }
  const std::string extension = ExtensionOf(name);
  bool written = false;
  if (AnsiEqualNoCase(extension, "DXF")) {
    written = WriteDxfFile(drawing, posix);
  } else if (AnsiEqualNoCase(extension, "DWG")) {
    std::ofstream file(posix, std::ios::binary);
    file << "DWG placeholder of " << (drawing.fileName.empty() ? std::string("an unnamed drawing") : drawing.fileName)
         << "\r\n";
    written = static_cast<bool>(file.flush());
  } else {
    Events().Add("host", "konvrix.dll: no converter for \"" + extension + "\"");
    return 0;
  }
  Events().Add("host", std::string("konvrix.dll: ") + (written ? "wrote " : "could not write ") + name);
  return written ? 1 : 0;
}

}  // namespace qv
