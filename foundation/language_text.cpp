// The reading of language and settings texts, and their crossing into the host's code page.
#include "foundation/language_text.h"

#include <vector>

#include "platform/codepage.h"
#include "platform/profile.h"

namespace qv {
namespace {

// Stands for a missing key: no file writes a control character as a text.
constexpr const char* kMissing = "\x01";

}  // namespace

std::string LanguageLineBreaks(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += stored[i];
    }
  }
  return text;
}

std::string ReadLanguageText(const std::string& file, const char* section, const char* key, const char* defaultText,
                             int bufferBytes) {
  std::vector<char> text(static_cast<std::size_t>(bufferBytes > 0 ? bufferBytes : 1), '\0');
  const DWORD length = GetPrivateProfileStringA(section, key, defaultText, text.data(),
                                                static_cast<DWORD>(text.size()), file.c_str());
  return LanguageLineBreaks(std::string_view(text.data(), length));
}

std::string ReadHostLanguageText(const std::string& file, const char* section, const char* key,
                                 const char* oemDefault, int bufferBytes) {
  const std::string text = ReadLanguageText(file, section, key, kMissing, bufferBytes);
  if (text == kMissing) return oemDefault != nullptr ? oemDefault : "";
  return AnsiToOem(text);
}

}  // namespace qv
