// vodadoz.dll, the stand-in of the catalogue's import plug-in: the host runs it with "CallDll" after a catalogue
// program made a part. It reads Kelvrin's [VODADOZ] "Metadatei", "Applikenn" and "EDIT" from "Kelvrin.ini" in the
// folder above its own, reads the part metafile and inserts the part as one group whose elements carry a
// parameter block that starts with the tag ("[109]") and holds the part's values. A metafile that says
// "cancel=1" plays a user who cancelled: "EDIT" becomes 2 and nothing is inserted.
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/entry.h"
#include "hostapi/host_functions.h"
#include "outside/vodadoz/part_metafile.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace {

constexpr int kValueBytes = 256;
// Placed as given: absolute geometry at the origin.
constexpr int32_t kPlaceAbsolute = 218;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

std::string ParentFolder(const std::string& path) {
  const auto cut = path.find_last_of('\\');
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string Setting(const std::string& profile, const char* key) {
  char value[kValueBytes] = {};
  GetPrivateProfileStringA("VODADOZ", key, "", value, kValueBytes, profile.c_str());
  return value;
}

void InsertPart(const vodadoz::PartMetafile& part, const std::string& tag) {
  std::vector<std::string> lines{tag};
  lines.insert(lines.end(), part.values.begin(), part.values.end());
  auto block = std::make_unique<ParameterBlock>();
  std::size_t used = 0;
  uint16_t count = 0;
  for (const std::string& line : lines) {
    if (used + line.size() + 1 > sizeof(block->text)) break;
    std::memcpy(block->text + used, line.c_str(), line.size() + 1);
    used += line.size() + 1;
    ++count;
  }
  block->lineCount = count;
  const auto handle = static_cast<uint16_t>(HostRegisterParameterBlock(block.get()));
  AttributeSet set{1, 0, 0, 1, 0, 0, handle};

  std::vector<LineData> lineData;
  std::vector<CircleData> circleData;
  std::vector<ArcData> arcData;
  lineData.reserve(part.elements.size());
  circleData.reserve(part.elements.size());
  arcData.reserve(part.elements.size());
  std::vector<ElementEntry> entries;
  for (const vodadoz::MetaElement& e : part.elements) {
    switch (e.kind) {
      case vodadoz::MetaElement::kLine:
        lineData.push_back({e.v[0], e.v[1], e.v[2], e.v[3]});
        entries.push_back({&set, &lineData.back(), 0, kTypeLine});
        break;
      case vodadoz::MetaElement::kCircle:
        circleData.push_back({e.v[0], e.v[1], e.v[2]});
        entries.push_back({&set, &circleData.back(), 0, kTypeCircle});
        break;
      case vodadoz::MetaElement::kArc:
        arcData.push_back({e.v[0], e.v[1], e.v[2], e.v[3] * kDegrees, e.v[4] * kDegrees});
        entries.push_back({&set, &arcData.back(), 0, kTypeArc});
        break;
    }
  }
  const std::string name = part.name.empty() ? "Vodadoz.mac" : part.name;
  MacroHeaderData header{name.c_str(), 0, 0, nullptr};
  PlacementBlock placement{};
  placement.scale = 1.0;
  placement.flags = kPlaceAbsolute;
  HostInsertElementGroup(&header, entries.data(), static_cast<int32_t>(entries.size()), &placement, 0, 0);
  HostFinishChanges();
}

}  // namespace

int16_t ExecuteCallParameter(char* path, char* /*parameter*/) {
  const std::string profile = ParentFolder(ParentFolder(path)) + "\\Kelvrin.ini";
  const std::string metafile = Setting(profile, "Metadatei");
  const std::string tag = Setting(profile, "Applikenn");
  const std::string edit = Setting(profile, "EDIT");
  std::ifstream in(qv::MapToFileSystem(metafile), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const vodadoz::PartMetafile part = vodadoz::ReadPartMetafile(bytes);
  qv::Events().Add("stand-in", "vodadoz.dll imports " + metafile + " as " + tag + " EDIT " + edit);
  if (part.cancel) {
    WritePrivateProfileStringA("VODADOZ", "EDIT", "2", profile.c_str());
    return 0;
  }
  InsertPart(part, tag);
  return 0;
}
