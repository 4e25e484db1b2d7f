// The tree of the structure view (command 115) from the sections of "Macros.txt": each section's parent item and
// picture. No host, no dialog.
#pragma once

#include <string>
#include <vector>

namespace kelvrin {

// The pictures of the tree's items, as the image list holds them (icons 230 to 233).
enum TreePicture : int {
  kPositionedAssembly = 0,
  kPositionedPart = 1,
  kAssemblyWithoutPosition = 2,
  kPartWithoutPosition = 3,
};
constexpr int kFirstTreeIcon = 230;

struct TreeSection {
  int level = 1;        // "Ebene"
  std::string pos;      // "Pos"
  std::string askPos;   // "?Pos"
};

struct TreeNodePlan {
  int parent;   // index into the sections (from 0) of the parent item, -1 for the root
  int picture;  // TreePicture
};

// An assembly when the next section's level is greater (after the last comes level 1); positioned when "Pos" is
// not empty, or "?Pos" is not. The parent: level 1 the root; a level above the previous section's the previous
// section; otherwise the nearest earlier section whose level is one less, else the root.
std::vector<TreeNodePlan> PlanStructureTree(const std::vector<TreeSection>& sections);

// The sections a deleted part takes with it: itself and the sections after it of a greater level (its members),
// as indices from 0.
std::vector<int> SectionsOfDeletedPart(const std::vector<TreeSection>& sections, int part);

}  // namespace kelvrin
