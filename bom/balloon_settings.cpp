// The position-balloon keys of [Einstellungen] in the running library's module profile.
#include "bom/balloon_settings.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/settings_save.h"
#include "platform/app.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace qv::bom {
namespace {

// Every text of the section is read with a buffer of this many bytes.
constexpr int kValueBytes = 255;

// The profile name is looked up anew for every read and write. With no application object it is
// empty.
std::string ModuleProfile() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->profileName : std::string();
}

// Every real key defaults to the text "5". The buffer holds at most 254 characters and the
// terminator.
double ReadReal(const char* key) {
  char buffer[kValueBytes] = {};
  GetPrivateProfileStringA(kBalloonSection, key, "5", buffer, sizeof buffer, ModuleProfile().c_str());
  return qv::Atof(buffer);
}

int ReadInt(const std::string& key, int def) {
  return static_cast<int>(GetPrivateProfileIntA(kBalloonSection, key.c_str(), def, ModuleProfile().c_str()));
}

// Text-set keys end in "2" and line-set keys are plain, so "Pen2" belongs to the text and "Pen" to
// the line.
const char* Suffix(BalloonSet set) { return set == BalloonSet::Text ? "2" : ""; }

}  // namespace

int CircleChoice() { return ReadInt("PosiKreis", 1); }
void WriteCircleChoice(int choice) { WriteBalloonKey("PosiKreis", std::to_string(choice)); }
double CircleRadius() { return ReadReal("PosiKreisRadius"); }
double ReferenceRadius() { return ReadReal("BezugsKreisRadius"); }
int FootCircle() { return ReadInt("FussKreis", 1); }
double NumberTextHeight() { return ReadReal("PosNrTexthoehe"); }

// The set is appended to the key: BalloonKey("2", "Pen") gives "Pen2", and an empty set gives the
// plain key.
std::string BalloonKey(const std::string& set, const char* key) { return key + set; }

// Each of the six keys falls back to 1 on its own.
BalloonAttributeValues ReadBalloonAttributes(BalloonSet set) {
  const std::string s = Suffix(set);
  BalloonAttributeValues v;
  v.group = ReadInt(BalloonKey(s, "Group"), 1);
  v.layer = ReadInt(BalloonKey(s, "Layer"), 1);
  v.pen = ReadInt(BalloonKey(s, "Pen"), 1);
  v.width = ReadInt(BalloonKey(s, "Width"), 1);
  v.style = ReadInt(BalloonKey(s, "Style"), 1);
  v.colour = ReadInt(BalloonKey(s, "Color"), 1);
  return v;
}

// The byte fields keep only the low 8 bits, so a stored 256 arrives as 0; layer and group keep the
// low 16 bits.
AttributeSet BalloonAttributes(BalloonSet set) {
  const BalloonAttributeValues v = ReadBalloonAttributes(set);
  AttributeSet a{};
  a.lineStyle = static_cast<uint8_t>(v.style);
  a.pen = static_cast<uint8_t>(v.pen);
  a.colour = static_cast<uint8_t>(v.colour);
  a.width = static_cast<uint8_t>(v.width);
  a.layer = static_cast<int16_t>(v.layer);
  a.group = static_cast<int16_t>(v.group);
  a.handleOrMask = 0;
  return a;
}

void WriteBalloonKey(const char* key, const std::string& value) {
  WritePrivateProfileStringA(kBalloonSection, key, value.c_str(), ModuleProfile().c_str());
}

// Only the options values shift the pens to 1-based, so a stored pen 0 shows as 1.
BalloonOptionValues ReadBalloonOptions() {
  BalloonOptionValues v;
  v.circleRadius = CircleRadius();
  v.referenceRadius = ReferenceRadius();
  v.textHeight = NumberTextHeight();
  v.text = ReadBalloonAttributes(BalloonSet::Text);
  v.line = ReadBalloonAttributes(BalloonSet::Line);
  v.text.pen += 1;
  v.line.pen += 1;
  return v;
}

bool WriteBalloonOptions(const BalloonOptionValues& values, int footCircle, bool withTextHeight) {
  // The save object exists before any key is written, and its Commit at the end gives the result.
  SettingsSave save(ModuleProfile(), SettingsWording::Options);
  const auto writeSet = [](const char* suffix, const BalloonAttributeValues& a) {
    WriteBalloonKey(BalloonKey(suffix, "Group").c_str(), std::to_string(a.group));
    WriteBalloonKey(BalloonKey(suffix, "Layer").c_str(), std::to_string(a.layer));
    // Subtracting 1 undoes the +1 of ReadBalloonOptions, so a shown pen 3 is stored as 2 and a
    // read-write round trip keeps the stored value.
    WriteBalloonKey(BalloonKey(suffix, "Pen").c_str(), std::to_string(a.pen - 1));
    WriteBalloonKey(BalloonKey(suffix, "Width").c_str(), std::to_string(a.width));
    WriteBalloonKey(BalloonKey(suffix, "Style").c_str(), std::to_string(a.style));
    WriteBalloonKey(BalloonKey(suffix, "Color").c_str(), std::to_string(a.colour));
  };
  // "%f" writes six decimals: 5 becomes "5.000000".
  const auto real = [](double value) { return qv::Printf("%f", value); };
  writeSet("2", values.text);
  writeSet("", values.line);
  WriteBalloonKey("PosiKreisRadius", real(values.circleRadius));
  WriteBalloonKey("BezugsKreisRadius", real(values.referenceRadius));
  // Without withTextHeight the stored "PosNrTexthoehe" stays as it was.
  if (withTextHeight) WriteBalloonKey("PosNrTexthoehe", real(values.textHeight));
  // The foot circle comes in as its own argument because BalloonOptionValues has no field for it.
  WriteBalloonKey("FussKreis", std::to_string(footCircle));
  return save.Commit();
}

}  // namespace qv::bom
