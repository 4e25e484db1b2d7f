// The help-line attribute set of [Lintaronie] and the language texts of Lintaro.
#include "drafting/lintaro/help_line_settings.h"

#include "foundation/language_text.h"
#include "foundation/module_profile.h"
#include "hostapi/host_functions.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace lintaro {
namespace {

constexpr const char* kSection = "Lintaronie";
// A value of [Lintaronie] is read up to this many characters.
constexpr int kValueChars = 128;
// Language texts are read up to this many characters.
constexpr int kTextChars = 255;

// Built-in mouse-button texts in the OEM code page (850): "Element wählen", "zurück".
constexpr const char* kSelectText = "Element w\x84hlen";
constexpr const char* kBackText = "zur\x81" "ck";
// Mouse-button texts outside a point input carry no mode.
constexpr int16_t kPlainMouseTexts = 0;

AttributeSet g_helpLines{};

// The value's leading integer, as the C library converts a text (0 without digits).
int ReadNumber(const std::string& file, const char* key, const char* defaultText) {
  char value[kValueChars + 1];
  const DWORD length = GetPrivateProfileStringA(kSection, key, defaultText, value, sizeof value, file.c_str());
  return qv::LeadingIntOrZero(std::string_view(value, length));
}

}  // namespace

HelpLineSettings ReadHelpLineSettings(const char* modulePath) {
  const std::string profile = SettingsFileOf(modulePath);
  HelpLineSettings settings;
  AttributeSet& a = settings.attributes;
  a.group = static_cast<int16_t>(ReadNumber(profile, "Gruppe", "216"));
  a.layer = static_cast<int16_t>(ReadNumber(profile, "Layer", "216"));
  // The settings count pens from 1, the record from 0: "0" gives 255.
  a.pen = static_cast<uint8_t>(int64_t{ReadNumber(profile, "Pen", "1")} - 1);
  a.width = static_cast<uint8_t>(ReadNumber(profile, "Width", "1"));
  a.lineStyle = static_cast<uint8_t>(ReadNumber(profile, "Lstyle", "8"));
  a.colour = static_cast<uint8_t>(ReadNumber(profile, "Color", "13"));
  settings.languageFile = LanguageFileOf(profile);
  return settings;
}

const AttributeSet& HelpLines() { return g_helpLines; }

void SetHelpLines(const AttributeSet& attributes) { g_helpLines = attributes; }

bool IsHelpLine(const AttributeSet& a) {
  const AttributeSet& h = g_helpLines;
  return a.layer == h.layer && a.group == h.group && a.lineStyle == h.lineStyle && a.pen == h.pen &&
         a.width == h.width && a.colour == h.colour;
}

void TakeHelpLineAttributes(AttributeSet& a) {
  const AttributeSet& h = g_helpLines;
  a.lineStyle = h.lineStyle;
  a.pen = h.pen;
  a.colour = h.colour;
  a.width = h.width;
  a.layer = h.layer;
  a.group = h.group;
}

std::string LanguageText(const std::string& languageFile, const char* section, const char* key,
                         const char* oemDefault) {
  return qv::ReadHostLanguageText(languageFile, section, key, oemDefault, kTextChars + 1);
}

void ShowSelectionTexts(const HelpLineSettings& settings, const char* section, const char* oemPrompt) {
  const std::string prompt = LanguageText(settings.languageFile, section, "1", oemPrompt);
  const std::string left = LanguageText(settings.languageFile, section, "2", kSelectText);
  const std::string right = LanguageText(settings.languageFile, section, "3", kBackText);
  HostShowPrompt(prompt.c_str());
  HostSetMouseTexts(left.c_str(), right.c_str(), kPlainMouseTexts);
}

}  // namespace lintaro
