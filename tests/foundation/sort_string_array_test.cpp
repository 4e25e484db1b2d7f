// The sorted string array: order without case, stable for texts equal without case, neighbour exchange.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/sort_string_array.h"

namespace {

// Adds the texts in order, sorts them and copies them back out, so each case compares whole
// sequences, order included.
std::vector<std::string> Sorted(const std::vector<std::string>& texts) {
  CSortStringArray array;
  for (const std::string& text : texts) array.Add(text);
  array.Sort();
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(array[i]);
  return out;
}

// In the "b A a C" case, "A" and "a" are equal without case and keep their input order. "^M8^"
// before "^M8X^" shows that letters compare as lower case: 'x' (0x78) is above '^' (0x5E), while
// 'X' (0x58) would sort below it.
TEST(SortStringArray, AscendingWithoutCaseAndStable) {
  using List = std::vector<std::string>;
  struct Case {
    List in, out;
  } cases[] = {
      {{}, {}},
      {{"x"}, {"x"}},
      {{"b", "A", "a", "C"}, {"A", "a", "b", "C"}},
      {{"a", "b", "c"}, {"a", "b", "c"}},
      {{"^M8X^", "^M8^"}, {"^M8^", "^M8X^"}},
      {{"m6", "M6", "M5"}, {"M5", "m6", "M6"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sorted(c.in), c.out);
}

TEST(SortStringArray, CompareAndSwapExchangesOnlyAGreaterFirstText) {
  CSortStringArray array;
  array.Add("b");
  array.Add("A");
  array.Add("a");
  // CompareAndSwap(0) compares index 0 with index 1. "b" is greater than "A" without case, so the
  // two are exchanged, giving A, b, a, and the call returns 1.
  EXPECT_EQ(array.CompareAndSwap(0), 1);
  EXPECT_EQ(array[0], "A");
  EXPECT_EQ(array.CompareAndSwap(0), 0);
  EXPECT_EQ(array.CompareAndSwap(1), 1);  // "b" before "a"
  // Index 2 is the last of the three entries and has no right neighbour, so it is refused, as -1
  // is.
  EXPECT_THROW(array.CompareAndSwap(2), std::invalid_argument);
  EXPECT_THROW(array.CompareAndSwap(-1), std::invalid_argument);
}

}  // namespace
