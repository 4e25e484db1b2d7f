// A name made from another by its extension: the extension of the file name changes, or one is added; never a
// folder's characters.
#include <gtest/gtest.h>

#include "platform/file_extension.h"

namespace qv::test {
namespace file_extension_test {
namespace {

TEST(FileExtension, TheFileNamesExtensionChangesOrOneIsAdded) {
  struct Case {
    const char* path;
    const char* extension;  // of the path
    const char* made;       // with "DXF"
  } cases[] = {
      {"C:\\prt\\plan.prt", "prt", "C:\\prt\\plan.DXF"},
      {"C:\\prt\\plan.v2.Prt", "Prt", "C:\\prt\\plan.v2.DXF"},
      {"C:\\QUORVIS\\Zeichnungen.prt\\Plan", "", "C:\\QUORVIS\\Zeichnungen.prt\\Plan.DXF"},
      {"C:\\QUORVIS\\prt\\ab", "", "C:\\QUORVIS\\prt\\ab.DXF"},
      {"prt/a.b/c", "", "prt/a.b/c.DXF"},
      {"C:ab", "", "C:ab.DXF"},
      {"ab", "", "ab.DXF"},
      {"plan.", "", "plan.DXF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
    EXPECT_EQ(WithExtension(c.path, "DXF"), c.made) << c.path;
  }
}

}  // namespace
}  // namespace file_extension_test
}  // namespace qv::test
