// Command 127: drawing-name text with a live preview at the cursor.
#include "mech/dateinamen_einfuegen.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/ini_texts.h"
#include "foundation/language_text.h"
#include "hostapi/host_functions.h"
#include "mech/kelvrin_strings.h"
#include "platform/codepage.h"
#include "platform/profile.h"

namespace {
// The text buffer of the record and the host's text input.
constexpr int16_t kTextChars = 255;
}  // namespace

int32_t DrawDateinamenPreview(void* data) {
  HostDrawPreview(kTypeTextLine, data, 0, kTypeTextLine);
  return 0;
}

int16_t RunDateinamenEinfuegenCommand() {
  const std::string strings = KelvrinStringsFile();
  IniToHostPrompt("Dateinamen einfügen", "127", "0", strings.c_str());

  auto text = std::make_unique<TextData>();
  std::memset(text.get(), 0, sizeof(TextData));
  HostGetDrawingFileName(text->buffer);
  const std::string prompt = qv::ReadHostLanguageText(strings, "127", "1", "Text eingeben", kTextChars + 1);
  if (static_cast<int16_t>(HostInputText(prompt.c_str(), text->buffer, kTextChars)) == 0) return 1;

  text->text = text->buffer;
  HostLayoutText(kTypeTextLine, 1, text.get());
  // A host that takes ANSI texts gets the typed text back from the OEM code page of the input.
  if (text->oemText == 0) {
    const std::string ansi = qv::OemToAnsi(text->buffer);
    const std::size_t length = std::min<std::size_t>(ansi.size(), kTextChars);
    std::memcpy(text->buffer, ansi.data(), length);
    text->buffer[length] = '\0';
    text->text = text->buffer;
  }
  HostLayoutText(kTypeTextLine, 1, text.get());

  IniToHostPrompt("Text setzen", "127", "2", strings.c_str());
  char left[kButtonTextBytes] = "Punkt setzen";
  char right[kButtonTextBytes] = "zurück";
  IniToHostButtonTexts(left, right, "127", "3", "4", strings.c_str());
  // The point goes straight into the record's x and y, where the preview draws the text and where it is stored.
  auto* point = reinterpret_cast<PointXY*>(reinterpret_cast<char*>(text.get()) + offsetof(TextData, x));
  if (static_cast<int16_t>(HostInputPointWithPreview(point, 0, &DrawDateinamenPreview, text.get())) == 0) return 1;

  HostCreateElement(kTypeTextLine, nullptr, text.get(), nullptr, nullptr, 0);
  HostFinishChanges();
  return 1;
}
