// The list-form keys of [OVPartlist-Eintraege].
#include "bom/list_form_settings.h"

#include <cstdlib>

#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace qv::bom {
namespace {

constexpr const char* kSection = "OVPartlist-Eintraege";
constexpr const char* kDefaultForm = "A4 hochkant";
// GetPrivateProfileStringA truncates to the buffer, so a value keeps at most 254 characters plus
// its terminator.
constexpr int kValueBytes = 255;

// The profile file's name is taken from the application on every call; without an application
// object it is empty.
std::string ModuleProfile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

std::string Read(const std::string& key, const char* def) {
  char buffer[kValueBytes] = {};
  GetPrivateProfileStringA(kSection, key.c_str(), def, buffer, sizeof buffer, ModuleProfile().c_str());
  return buffer;
}

// A missing or non-numeric value reads as 0 through atoi and atof.
int ReadInt(const std::string& key) { return std::atoi(Read(key, "").c_str()); }
double ReadDouble(const std::string& key) { return qv::Atof(Read(key, "").c_str()); }

}  // namespace

std::vector<std::string> SheetFormNames() {
  std::vector<std::string> names;
  // A missing or zero "Anz" gives no names; a numbered key that is missing gives an empty name.
  const int count = ReadInt("Anz");
  for (int i = 1; i <= count; ++i) names.push_back(Read(std::to_string(i), ""));
  return names;
}

std::vector<std::string> StackedFormNames() {
  std::vector<std::string> names;
  const int count = ReadInt("AnzAuf");
  for (int i = 1; i <= count; ++i) names.push_back(Read("Auf_" + std::to_string(i), ""));
  return names;
}

// "A4 hochkant" is returned only when the key is missing.
std::string LastSheetForm() { return Read("Profil", kDefaultForm); }
std::string LastStackedForm() { return Read("Profil_Auf", kDefaultForm); }

// The form name is the key's prefix: form "A4 quer" reads "A4 quer_MAC".
std::string SheetFormMacro(const std::string& form) { return Read(form + "_MAC", ""); }
// The integer is narrowed to 16 bits.
int16_t FormRows(const std::string& form) { return static_cast<int16_t>(ReadInt(form + "_Zeilen")); }
double SheetFormDistance(const std::string& form) { return ReadDouble(form + "_Versatzx"); }
std::string StackedHeaderMacro(const std::string& form) { return Read(form + "_1_MAC", ""); }
std::string StackedRowMacro(const std::string& form) { return Read(form + "_2_MAC", ""); }
double StackedRowDistance(const std::string& form) { return ReadDouble(form + "_Versatzy"); }

// The default "0" makes a missing key read as false.
bool ListsOnlyLevel1() { return std::atoi(Read("Level", "0").c_str()) != 0; }
bool ListsOnlyBalloons() { return std::atoi(Read("OnlyPosNum", "0").c_str()) != 0; }

void WriteListFormSetting(const char* key, const std::string& value) {
  WritePrivateProfileStringA(kSection, key, value.c_str(), ModuleProfile().c_str());
}

void WriteListFormSettings(std::initializer_list<std::pair<const char*, std::string>> values) {
  const std::string profile = ModuleProfile();
  // The RememberedEntries object stays alive across every write in the loop, for a profile named
  // once for all keys.
  const RememberedEntries save(profile);
  for (const auto& [key, value] : values) WritePrivateProfileStringA(kSection, key, value.c_str(), profile.c_str());
}

std::string TitleTextSetting(TitleText title) { return Read(TitleKey(title), ""); }
void WriteTitleText(TitleText title, const std::string& value) { WriteListFormSetting(TitleKey(title), value); }

}  // namespace qv::bom
