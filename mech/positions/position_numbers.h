// The numbers the numbering pass of the position dialog gives to parts that have none: the walk's counter, unless a
// part of another equal-part key holds that number, then the next number by the step that none holds. A number is
// held by the parts that carry it as the pass starts (locked parts, equal parts and balloons among them) and by the
// parts the pass has given it to. Numbers are compared as the dialog orders them and the parts list keeps one entry
// of each (`atof`): "03" holds 3.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kelvrin {

// The sum of two ints as 32-bit numbers that wrap at the ends of the range, as the positions did on the host's
// platform, without the undefined overflow of signed arithmetic (a start or step near the ends of the range, as a
// damaged setting has).
int WrappingSum(int a, int b);

class PositionNumbers {
 public:
  // A part of this equal-part key carries this "POS"; an empty one holds nothing. The key's text must outlive the
  // object.
  void Hold(const std::string& pos, std::string_view key);
  // The number for a part of this key that has none, the counter standing at `counter`; held by the key from then on.
  int Give(int counter, int step, std::string_view key);

 private:
  bool HeldByAnotherKey(double number, std::string_view key) const;
  void HoldNumber(double number, std::string_view key);

  // A number's holders: the first key, and whether another key holds it too.
  struct Holders {
    std::string_view key;
    bool more = false;
  };
  std::map<double, Holders> held_;
};

}  // namespace kelvrin
