// The stand-in catalogue's part metafile: the no-part marker, names, values, cancel and the elements.
#include <gtest/gtest.h>

#include "outside/vodadoz/part_metafile.h"

TEST(PartMetafile, ReadsAPart) {
  const vodadoz::PartMetafile part = vodadoz::ReadPartMetafile(
      "metav2\r\nname=Schraube.mac\r\nvalue=ID-ANZ=1\r\nvalue=ID_1=A\r\nLINE 0,0,10,0\r\nCIRCLE 5,5,2\r\n"
      "ARC 0,0,1,0,90\r\nLINE 1,2\r\nLINE 1,2,3,nan\r\nSPLINE 1\r\n");
  EXPECT_FALSE(part.noPart);
  EXPECT_FALSE(part.cancel);
  EXPECT_EQ(part.name, "Schraube.mac");
  EXPECT_EQ(part.values, (std::vector<std::string>{"ID-ANZ=1", "ID_1=A"}));
  ASSERT_EQ(part.elements.size(), 3u) << "incomplete and non-finite records are passed over";
  EXPECT_EQ(part.elements[2].kind, vodadoz::MetaElement::kArc);
  // The ARC's fifth value, after its four others.
  EXPECT_DOUBLE_EQ(part.elements[2].v[4], 90.0);
}

TEST(PartMetafile, MarkerAndCancel) {
  // The no-part marker is found with or without a line end.
  EXPECT_TRUE(vodadoz::ReadPartMetafile("000 No File\r\n").noPart);
  EXPECT_TRUE(vodadoz::ReadPartMetafile("000 No File").noPart);
  // Empty input is not the marker.
  EXPECT_FALSE(vodadoz::ReadPartMetafile("").noPart);
  // A cancel=1 line sets cancel even after the header.
  EXPECT_TRUE(vodadoz::ReadPartMetafile("metav2\ncancel=1\n").cancel);
}
