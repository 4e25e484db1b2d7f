// The numbers the numbering pass of the position dialog gives to parts that have none: the walk's counter, unless a
// part of another equal-part key holds that number, then the next number by the step that none holds. A number is
// held by the parts that carry it as the pass starts (locked parts, equal parts and balloons among them) and by the
// parts the pass has given it to. Numbers are compared as the dialog orders them and the parts list keeps one entry
// of each (`atof`): "03" holds 3.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  bool Held(double number) const { return held_.count(number) != 0; }
  bool HeldByAnotherKey(double number, std::string_view key) const;
  void HoldNumber(double number, std::string_view key);
  // The search by the step where none of its numbers can run past the ends of the int range: the held numbers
  // are passed over by the jumps earlier searches left, so that a pass giving numbers among many held ones costs
  // about a look per part, not a look per held number.
  int NextFreeInRange(int counter, int step, std::string_view key);
  // The search number by number, where the steps may come round past the ends of the range.
  int NextFreeWrapping(int counter, int step, std::string_view key) const;

  // A number's holders: the first key, and whether another key holds it too.
  struct Holders {
    std::string_view key;
    bool more = false;
  };
  std::map<double, Holders> held_;
  // The numbers each key was the first to hold; those it still holds alone are free for it.
  std::unordered_map<std::string_view, std::vector<double>> firstHeldBy_;
  // For a held number a search by `jumpStep_` came to: the number by that step from which to look on.
  std::unordered_map<int64_t, int64_t> jumps_;
  int jumpStep_ = 0;
};

}  // namespace kelvrin
