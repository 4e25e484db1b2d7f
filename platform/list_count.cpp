// The refusal of a list count beyond its bound.
#include "platform/list_count.h"

#include "platform/message_box.h"
#include "platform/profile.h"

namespace qv {

bool ListCountFits(const std::string& file, const std::string& section, const std::string& key, int bound) {
  const int count = static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, file.c_str()));
  if (count <= bound) return true;
  // Umlauts as byte escapes (code page 1252): this file is built into the fuzz targets, whose compiler keeps UTF-8.
  const std::string text = "Die Einstellungsdatei " + file + " ist besch\xE4" "digt:\n[" + section + "] \"" + key +
                           "\" = " + std::to_string(count) + " liegt \xFC" "ber der Grenze " + std::to_string(bound) + ".";
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
  return false;
}

}  // namespace qv
