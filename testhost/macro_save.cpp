// A macro drawing made of copies of elements of the drawing.
#include "testhost/macro_save.h"

#include <cstdio>
#include <map>
#include <set>

#include "platform/event_log.h"
#include "platform/file_replace.h"
#include "testhost/drawing_text.h"

namespace qv {

Drawing MacroOf(const Drawing& source, const std::vector<int32_t>& handles) {
  Drawing macro;
  macro.scale = source.scale;
  macro.unit = source.unit;
  macro.current = source.current;
  const std::set<int32_t> listed(handles.begin(), handles.end());
  // Copied headers by their source handle, so that members land in their copied group.
  std::map<int32_t, int32_t> groups;
  auto included = [&](const Element& e) {
    for (const Element* at = &e; at != nullptr; at = at->parent != 0 ? source.Find(at->parent) : nullptr) {
      if (listed.count(at->handle) != 0) return true;
    }
    return false;
  };
  source.ForEach([&](const Element& original) {
    if (original.type == kTypeGroupEnd || !included(original)) return;
    const auto parent = groups.find(original.parent);
    const int32_t into = parent == groups.end() ? 0 : parent->second;
    Element copy = original;
    copy.handle = 0;
    copy.textBuffer.reset();
    if (const uint16_t block = copy.attributes.handleOrMask; block != 0) {
      if (const StoredParameterBlock* stored = source.FindParameterBlock(static_cast<int16_t>(block))) {
        macro.PutParameterBlock(static_cast<int16_t>(block), *stored);
      }
    }
    if (original.type == kTypeGroupHeader) {
      Element end;
      if (const Element* originalEnd = source.Find(original.groupEnd)) end = *originalEnd;
      end.handle = 0;
      end.textBuffer.reset();
      groups[original.handle] = macro.AddGroup(std::move(copy), std::move(end), into);
    } else {
      macro.Add(std::move(copy), into);
    }
  });
  return macro;
}

bool WriteDrawingFile(const Drawing& drawing, const std::string& windowsPath) {
  std::string text;
  try {
    text = WriteDrawingText(drawing);
  } catch (const std::exception&) {
    // A text the memory cannot hold is a failed save: the file is not touched.
    Events().Add("host", "cannot write " + windowsPath);
    return false;
  }
  // Written beside the file and renamed over it: a save that fails, or a host ended during it, leaves the old file.
  FileReplacement replacement(windowsPath, "wb");
  FILE* file = replacement.Stream();
  if (file != nullptr) std::fwrite(text.data(), 1, text.size(), file);
  if (!replacement.Commit()) {
    Events().Add("host", "cannot write " + windowsPath);
    return false;
  }
  return true;
}

}  // namespace qv
