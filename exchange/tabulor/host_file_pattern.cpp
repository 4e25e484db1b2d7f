// A file pattern from the host's settings file, read as text line by line.
#include "exchange/tabulor/host_file_pattern.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text_file.h"

namespace tabulor {
namespace {

// Lines are read in pieces of at most this many characters, as the host's own reader takes them.
constexpr int kLineBytes = 255;

void CopyOut(const std::string& text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int ReadHostFilePattern(const char* key, const char* defaultPattern, char* buffer, std::size_t size,
                        const char* hostSettingsPath) {
  FILE* file = qv::OpenFile(hostSettingsPath, "r");
  if (file == nullptr) {
    CopyOut(defaultPattern, buffer, size);
    return kPatternUnreadable;
  }
  char line[kLineBytes];
  int result = kPatternDefault;
  std::string pattern = defaultPattern;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strstr(line, key) == nullptr) continue;
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    text = text.size() > 4 ? text.substr(4) : "";
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) text.resize(slash);
    pattern = Trimmed(text);
    result = kPatternFound;
    break;
  }
  std::fclose(file);
  CopyOut(pattern, buffer, size);
  return result;
}

}  // namespace tabulor
