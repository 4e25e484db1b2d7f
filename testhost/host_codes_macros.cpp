// Host codes of macro files and the state of groups and elements: elements saved as a macro file, a group tied
// to its macro file, shown and hidden elements, and the host's 2D mode.
#include <cstring>

#include "hostapi/host_codes.h"
#include "platform/paths.h"
#include "testhost/element_records.h"
#include "testhost/host_codes.h"
#include "testhost/macro_save.h"
#include "testhost/quoted_text.h"

namespace qv {
namespace {

// Mode values of the visibility call; any other mode leaves every element unchanged.
constexpr int32_t kShowElements = 8;
constexpr int32_t kHideElements = 9;

// A bare file name lies in the host's work folder.
std::string MacroPath(const std::string& name) {
  // A name holding a backslash or a colon is used as given; "door.mac" becomes the work folder, a
  // backslash, then "door.mac".
  if (name.find_first_of("\\:") != std::string::npos) return name;
  return Paths().workFolder + "\\" + name;
}

std::vector<int32_t> Listed(const int32_t* handles, int32_t count) {
  std::vector<int32_t> listed;
  // A null list yields no handles whatever the count, and so does a count of zero or less.
  for (int32_t i = 0; handles != nullptr && i < count; ++i) listed.push_back(handles[i]);
  return listed;
}

}  // namespace

int32_t HostCodes::SaveElementsAsMacro(TestHost& host, ArgReader& args) {
  const MacroHeaderData* header = args.Ptr<const MacroHeaderData>();
  const PointXYZ* reference = args.Ptr<const PointXYZ>();
  const int32_t* handles = args.Ptr<const int32_t>();
  const int32_t count = args.I32();
  const std::string name = header != nullptr ? BoundedText(header->name) : std::string();
  Record(host, kCodeSaveElementsAsMacro,
         "file=" + name + " count=" + std::to_string(count) +
             (reference != nullptr ? " x=" + FormatNumber(reference->x) + " y=" + FormatNumber(reference->y) +
                                         " z=" + FormatNumber(reference->z)
                                   : std::string()));
  // An empty file name writes nothing and returns 0, after the call has been recorded.
  if (name.empty()) return 0;
  Drawing macro = MacroOf(host.drawing(), Listed(handles, count));
  // header cannot be null here, because a null header leaves the name empty and returns above.
  macro.fileInfo = ReadInfoEntries(header->infoText, header->infoCount);
  if (reference != nullptr) macro.reference = *reference;
  return WriteDrawingFile(macro, MacroPath(name)) ? 1 : 0;
}

int32_t HostCodes::SaveElementsAsDrawingFile(TestHost& host, ArgReader& args) {
  const char* path = args.Ptr<const char>();
  // The three arguments between the path and the handles are read only to keep the reader in step.
  args.I32();
  args.I16();
  args.I16();
  const int32_t* handles = args.Ptr<const int32_t>();
  const int32_t count = args.I32();
  const std::string name = BoundedText(path);
  Record(host, kCodeSaveElementsAsDrawingFile, "file=" + name + " count=" + std::to_string(count));
  if (name.empty()) return 0;
  return WriteDrawingFile(MacroOf(host.drawing(), Listed(handles, count)), MacroPath(name)) ? 1 : 0;
}

// The drawing as a macro file beside its own file, with the extension ".mac": 0 when written.
int32_t HostCodes::SaveDrawingAsMacro(TestHost& host, ArgReader&) {
  const std::string& file = host.drawing().fileName;
  Record(host, kCodeSaveDrawingAsMacro, "file=" + file);
  // The return codes are reversed from the other savers: 0 means written, and 1 means a failed
  // write or a drawing with no file name.
  if (file.empty()) return 1;
  const std::size_t dot = file.rfind('.');
  // A dot counts as an extension only when no backslash follows it, so "C:\\a.b\\plan" becomes
  // "C:\\a.b\\plan.mac" while "plan.x" becomes "plan.mac".
  const bool hasExtension = dot != std::string::npos && file.find('\\', dot) == std::string::npos;
  const std::string target = (hasExtension ? file.substr(0, dot) : file) + ".mac";
  Drawing macro = host.drawing();
  // Only the copy's file name is cleared, so the written macro carries no file name while the
  // host's drawing is left untouched.
  macro.fileName.clear();
  return WriteDrawingFile(macro, target) ? 0 : 1;
}

int32_t HostCodes::Set2DMode(TestHost& host, ArgReader& args) {
  const int16_t on = args.I16();
  Record(host, kCodeSet2DMode, "on=" + std::to_string(on));
  host.drawing().mode2d = on != 0;
  return 0;
}

int32_t HostCodes::IsMacroExclusive(TestHost& host, ArgReader& args) {
  const int32_t handle = args.I32();
  Record(host, kCodeIsMacroExclusive, "handle=" + std::to_string(handle));
  const Element* element = host.drawing().Find(handle);
  // Only a group header marked exclusive gives 1; a missing handle or any other element gives 0.
  return element != nullptr && element->type == kTypeGroupHeader && element->exclusive ? 1 : 0;
}

int32_t HostCodes::SetElementsVisibility(TestHost& host, ArgReader& args) {
  const int32_t* handles = args.Ptr<const int32_t>();
  const int32_t count = args.I32();
  const int32_t mode = args.I32();
  Record(host, kCodeSetElementsVisibility, "count=" + std::to_string(count) + " mode=" + std::to_string(mode));
  if (mode != kShowElements && mode != kHideElements) return 0;
  Drawing& drawing = host.drawing();
  for (int32_t i = 0; handles != nullptr && i < count; ++i) {
    const Element* element = drawing.Find(handles[i]);
    if (element == nullptr) continue;
    // A group header shows or hides its whole group.
    const int32_t last = element->type == kTypeGroupHeader ? element->groupEnd : element->handle;
    // The walk follows drawing order from the element and sets each hidden flag until the last
    // handle is reached: the element alone for a plain element, or everything up to the group end
    // for a header.
    const Drawing::Order order = drawing.OrderFrom(element->handle);
    for (std::size_t k = order.first; k < order.handles->size(); ++k) {
      const int32_t handle = (*order.handles)[k];
      if (Element* e = drawing.Find(handle)) e->hidden = mode == kHideElements;
      // If the last handle never appears after the start, the walk runs on to the end of the
      // order.
      if (handle == last) break;
    }
  }
  return 0;
}

int32_t HostCodes::Is2DMode(TestHost& host, ArgReader&) {
  Record(host, kCodeIs2DMode, "");
  return host.drawing().mode2d ? 1 : 0;
}

}  // namespace qv
