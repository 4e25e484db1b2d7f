// The structure view's tree from the sections of "Macros.txt": parents by level, pictures by the next level and
// the position keys, and what a deleted part takes with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "mech/structure/structure_tree.h"

namespace {

using kelvrin::TreeSection;

std::vector<TreeSection> Levels(std::initializer_list<int> levels) {
  std::vector<TreeSection> sections;
  for (int level : levels) sections.push_back({level, "", ""});
  return sections;
}

TEST(StructureTree, ParentsFollowTheLevels) {
  struct Case {
    std::vector<int> levels;
    std::vector<int> parents;
  } cases[] = {
      {{1, 2, 2, 3, 1}, {-1, 0, 0, 2, -1}},
      {{1, 3, 2}, {-1, 0, 0}},        // a jump down takes the previous; back up to the nearest level one less
      {{2, 2, 1}, {-1, -1, -1}},      // no section one level up: the root
      {{1, 2, 3, 2}, {-1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<TreeSection> sections;
    for (int level : c.levels) sections.push_back({level, "", ""});
    std::vector<int> parents;
    for (const auto& node : kelvrin::PlanStructureTree(sections)) parents.push_back(node.parent);
    EXPECT_EQ(parents, c.parents) << ::testing::PrintToString(c.levels);
  }
}

TEST(StructureTree, PicturesShowAssembliesAndPositions) {
  std::vector<TreeSection> sections = Levels({1, 2, 2, 3, 1});
  sections[0].pos = "1";
  sections[3].askPos = "4";  // "Pos" empty, "?Pos" 4: positioned
  std::vector<int> pictures;
  for (const auto& node : kelvrin::PlanStructureTree(sections)) pictures.push_back(node.picture);
  EXPECT_EQ(pictures, (std::vector<int>{kelvrin::kPositionedAssembly, kelvrin::kPartWithoutPosition,
                                        kelvrin::kAssemblyWithoutPosition, kelvrin::kPositionedPart,
                                        kelvrin::kPartWithoutPosition}));
}

TEST(StructureTree, ADeletedPartTakesItsMembers) {
  const std::vector<TreeSection> sections = Levels({1, 2, 3, 2, 1});
  EXPECT_EQ(kelvrin::SectionsOfDeletedPart(sections, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(kelvrin::SectionsOfDeletedPart(sections, 0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(kelvrin::SectionsOfDeletedPart(sections, 4), (std::vector<int>{4}));
  EXPECT_TRUE(kelvrin::SectionsOfDeletedPart(sections, 9).empty());
}

}  // namespace
