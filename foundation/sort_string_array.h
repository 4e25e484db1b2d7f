// CSortStringArray: an array of texts that sorts itself in place without regard to case. Linked by the
// bill of materials and by the component database.
#pragma once

#include "platform/object.h"

class CSortStringArray : public CStringArray {
 public:
  CSortStringArray();
  ~CSortStringArray() override;

  // Compares the texts at i and i + 1 without regard to case (as the framework's text class does) and exchanges
  // them when the first is greater: 1, else 0. An index outside the array throws std::invalid_argument.
  int CompareAndSwap(int i);
  // Ascending without regard to case; texts equal without case keep their order.
  void Sort();
};
