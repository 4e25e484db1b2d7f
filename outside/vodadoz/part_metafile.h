// The part metafile ("metav2") as the stand-in catalogue writes it and the stand-in import plug-in reads it:
//   metav2
//   name=<group name>
//   value=<key>=<value>        one line of the part's parameter block after its tag
//   cancel=1                   the user cancelled a re-edit: nothing is inserted
//   LINE x1,y1,x2,y2 / CIRCLE cx,cy,r / ARC cx,cy,r,start,end (degrees)
// Lines end in CR LF or LF; anything else is passed over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vodadoz {

struct MetaElement {
  enum Kind { kLine, kCircle, kArc } kind = kLine;
  double v[5] = {0, 0, 0, 0, 0};
};

struct PartMetafile {
  bool noPart = false;  // the first line is the marker "000 No File"
  bool cancel = false;
  std::string name;
  std::vector<std::string> values;
  std::vector<MetaElement> elements;
};

// A part holds at most this many elements and values; further ones are passed over.
constexpr std::size_t kMaxMetaElements = 10000;
constexpr std::size_t kMaxMetaValues = 1000;
// Longer names and values are cut.
constexpr std::size_t kMaxMetaText = 254;

PartMetafile ReadPartMetafile(const std::string& bytes);

}  // namespace vodadoz
