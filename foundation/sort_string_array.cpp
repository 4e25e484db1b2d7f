// The sorted string array: neighbour exchange without case, and the whole-array sort.
#include "foundation/sort_string_array.h"

#include <algorithm>

#include "platform/codepage.h"

CSortStringArray::CSortStringArray() = default;
CSortStringArray::~CSortStringArray() = default;

int CSortStringArray::CompareAndSwap(int i) {
  std::string& first = ElementAt(i);
  std::string& second = ElementAt(static_cast<INT_PTR>(i) + 1);
  if (qv::CompareNoCase(first, second) <= 0) return 0;
  first.swap(second);
  return 1;
}

// Repeated passes of neighbour exchanges that swap only a strictly greater text give exactly the order of a
// stable sort; the stable sort gives it without the quadratic number of passes over long filter lists.
void CSortStringArray::Sort() {
  if (GetSize() < 2) return;
  std::stable_sort(items_.begin(), items_.end(),
                   [](const std::string& a, const std::string& b) { return qv::CompareNoCase(a, b) < 0; });
}
