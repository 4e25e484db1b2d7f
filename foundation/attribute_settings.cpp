// Attribute sets kept in settings sections.
#include "foundation/attribute_settings.h"

#include <cstdio>
#include <cstdlib>

#include "platform/profile.h"

namespace {

// Each key is read as a text of at most 127 characters before it is converted.
constexpr int kValueChars = 127;

// A decimal integer as atoi reads it; strtol keeps a value beyond the range of int defined.
long ReadNumber(const char* section, const char* key, const char* def, const char* file) {
  char text[kValueChars + 1];
  GetPrivateProfileStringA(section, key, def, text, sizeof text, file);
  return std::strtol(text, nullptr, 10);
}

void WriteNumber(const char* section, const char* key, int value, const char* file) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", value);
  WritePrivateProfileStringA(section, key, text, file);
}

}  // namespace

int ReadAttributeSet(AttributeSet* set, const char* section, const char* file) {
  set->colour = static_cast<uint8_t>(ReadNumber(section, "Color", "1", file));
  set->lineStyle = static_cast<uint8_t>(ReadNumber(section, "Lstyle", "1", file));
  set->width = static_cast<uint8_t>(ReadNumber(section, "Width", "1", file));
  set->pen = static_cast<uint8_t>(static_cast<unsigned long>(ReadNumber(section, "Pen", "1", file)) - 1);
  set->layer = static_cast<int16_t>(ReadNumber(section, "Layer", "0", file));
  set->group = static_cast<int16_t>(ReadNumber(section, "Gruppe", "0", file));
  return 0;
}

int WriteAttributeSet(const AttributeSet* set, const char* section, const char* file) {
  // The six keys reach the file in one write: a file that takes no more keeps the whole set as it was.
  qv::ProfileWriteBatch batch(file != nullptr ? file : "");
  WriteNumber(section, "Color", set->colour, file);
  WriteNumber(section, "Lstyle", set->lineStyle, file);
  WriteNumber(section, "Width", set->width, file);
  WriteNumber(section, "Pen", set->pen + 1, file);
  WriteNumber(section, "Layer", static_cast<uint16_t>(set->layer), file);
  WriteNumber(section, "Gruppe", static_cast<uint16_t>(set->group), file);
  return 0;
}
