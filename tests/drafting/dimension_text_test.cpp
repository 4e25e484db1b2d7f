// The dimension text rules of Dimvor: the characters the prefix and suffix counts keep, the text replaced with its
// fit texts behind it, and the text's direction taken from its run vector.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "drafting/dimvor/dimension_text.h"
#include "drafting/dimvor/text_direction.h"

namespace {

using dimvor::DimensionTextBuffer;

// A dimension whose strings stand in a buffer as the host hands them.
struct HostDimension {
  DimensionData data{};
  char strings[dimvor::kDimensionTextBytes + 1] = {};

  explicit HostDimension(const std::string& bytes) {
    std::memcpy(strings, bytes.data(), bytes.size());
    data.text = strings;
  }
};

TEST(DimensionText, CountsLargerThanTheTextAreClamped) {
  struct Case {
    const char* text;
    uint8_t prefix, suffix;
    const char* keptPrefix;
    const char* keptSuffix;
  } cases[] = {
      {"M12x1.5 ", 1, 5, "M", "x1.5 "},
      {"M12x1.5 ", 2, 0, "M", ""},  // one character, whatever the count
      {"12345", 200, 200, "1", "12345"},
      {"", 1, 3, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dimvor::KeptPrefix(c.text, c.prefix), c.keptPrefix) << c.text;
    EXPECT_EQ(dimvor::KeptSuffix(c.text, c.suffix), c.keptSuffix) << c.text;
  }
}

TEST(DimensionText, ReplacingKeepsTheFitTexts) {
  HostDimension dimension(std::string("20\0+0.1\0-0.2", 12));
  DimensionTextBuffer buffer{};
  ASSERT_TRUE(dimvor::ReplaceDimensionText(dimension.data, "(20)", buffer));
  EXPECT_EQ(dimension.data.text, buffer.bytes);
  EXPECT_EQ(std::string(buffer.bytes, 16), std::string("(20)\0+0.1\0-0.2\0\0", 16));

  // The buffer the dimension already points at may be the one written.
  ASSERT_TRUE(dimvor::ReplaceDimensionText(dimension.data, "[(20)]", buffer));
  EXPECT_EQ(std::string(buffer.bytes, 17), std::string("[(20)]\0+0.1\0-0.2\0", 17));
}

TEST(DimensionText, ATextTooLongForTheHostsBufferChangesNothing) {
  HostDimension dimension("25");
  DimensionTextBuffer buffer{};
  EXPECT_FALSE(dimvor::ReplaceDimensionText(dimension.data, std::string(300, 'x'), buffer));
  EXPECT_FALSE(dimvor::ReplaceDimensionText(dimension.data, std::string(255, 'x'), buffer));
  EXPECT_EQ(dimension.data.text, dimension.strings);
  EXPECT_STREQ(dimension.strings, "25");

  EXPECT_TRUE(dimvor::ReplaceDimensionText(dimension.data, std::string(254, 'x'), buffer));
  EXPECT_EQ(dimvor::DimensionTextOf(dimension.data), std::string(254, 'x'));

  // With fit texts behind it the room is less.
  HostDimension fitted(std::string("25\0H7", 5));
  EXPECT_FALSE(dimvor::ReplaceDimensionText(fitted.data, std::string(251, 'x'), buffer));
  EXPECT_TRUE(dimvor::ReplaceDimensionText(fitted.data, std::string(250, 'x'), buffer));
}

TEST(DimensionText, ATextWithoutBufferReadsEmpty) {
  DimensionData dimension{};
  EXPECT_EQ(dimvor::DimensionTextOf(dimension), "");
  DimensionTextBuffer buffer{};
  ASSERT_TRUE(dimvor::ReplaceDimensionText(dimension, "(12)", buffer));
  EXPECT_STREQ(dimension.text, "(12)");
}

TEST(TextDirection, IsTheArcTangentOfTheRunVector) {
  constexpr double kDegree = std::numbers::pi / 180;
  struct Case {
    double runX, runY;
    double degrees;
  } cases[] = {
      {5, 0, 0}, {-5, 0, 0},  // a text running to the left moves like one running to the right
      {0, 5, 90}, {0, -5, -90}, {3, 3, 45}, {-3, 3, -45},
  };
  for (const Case& c : cases) {
    DimensionData dimension{};
    dimension.runX = c.runX;
    dimension.runY = c.runY;
    const auto direction = dimvor::TextDirectionOf(dimension);
    ASSERT_TRUE(direction.has_value());
    EXPECT_NEAR(direction->angle, c.degrees * kDegree, 1e-12) << c.runX << "," << c.runY;
    EXPECT_NEAR(direction->along.x, std::cos(c.degrees * kDegree), 1e-12);
    EXPECT_NEAR(direction->across.x, -std::sin(c.degrees * kDegree), 1e-12);
    EXPECT_NEAR(direction->across.y, std::cos(c.degrees * kDegree), 1e-12);
  }
  EXPECT_FALSE(dimvor::TextDirectionOf(DimensionData{}).has_value()) << "no run: no direction";
}

}  // namespace
