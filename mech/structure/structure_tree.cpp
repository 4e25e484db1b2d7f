// The parent and picture rules of the structure view's tree.
#include "mech/structure/structure_tree.h"

namespace kelvrin {

std::vector<TreeNodePlan> PlanStructureTree(const std::vector<TreeSection>& sections) {
  std::vector<TreeNodePlan> plan;
  plan.reserve(sections.size());
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const TreeSection& s = sections[k];
    // After the last section, level 1 is assumed, so the last section is an assembly only if its
    // level is below 1.
    const int nextLevel = k + 1 < sections.size() ? sections[k + 1].level : 1;
    const bool assembly = nextLevel > s.level;
    const bool positioned = !s.pos.empty() || !s.askPos.empty();
    const int picture = assembly ? (positioned ? kPositionedAssembly : kAssemblyWithoutPosition)
                                 : (positioned ? kPositionedPart : kPartWithoutPosition);
    int parent = -1;
    // A first section with a level above 1 has no previous section and stays at the root.
    if (s.level != 1 && k > 0) {
      if (s.level > sections[k - 1].level) {
        parent = static_cast<int>(k) - 1;
      } else {
        // For levels 1, 2, 3, 2, the fourth section scans back past level 3 to section 0, its
        // parent.
        for (int j = static_cast<int>(k) - 1; j >= 0; --j) {
          if (sections[static_cast<std::size_t>(j)].level == s.level - 1) {
            parent = j;
            break;
          }
        }
      }
    }
    plan.push_back({parent, picture});
  }
  return plan;
}

std::vector<int> SectionsOfDeletedPart(const std::vector<TreeSection>& sections, int part) {
  std::vector<int> gone;
  // A part outside the sections gives an empty list.
  if (part < 0 || part >= static_cast<int>(sections.size())) return gone;
  gone.push_back(part);
  const int level = sections[static_cast<std::size_t>(part)].level;
  // The members end at the first section of the same or a lower level: for levels 1, 2, 3, 2,
  // deleting index 1 gives {1, 2}.
  for (std::size_t k = static_cast<std::size_t>(part) + 1; k < sections.size() && sections[k].level > level; ++k) {
    gone.push_back(static_cast<int>(k));
  }
  return gone;
}

}  // namespace kelvrin
