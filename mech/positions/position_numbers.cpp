// The numbers the numbering pass gives: the counter's, or the next free one by the step.
#include "mech/positions/position_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kelvrin {

int WrappingSum(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

void PositionNumbers::Hold(const std::string& pos, std::string_view key) {
  if (pos.empty()) return;
  HoldNumber(std::atof(pos.c_str()), key);
}

int PositionNumbers::Give(int counter, int step, std::string_view key) {
  int number = counter;
  // A step of 0 has no next number: every part without one takes the same, as it always did.
  if (step != 0) {
    // Of the next held_.size() + 1 numbers by the step one is free, unless the steps come round to the counter
    // first (a damaged step near the ends of the int range): then the part takes the counter's after all.
    for (std::size_t tried = 0; HeldByAnotherKey(number, key); ++tried) {
      if (tried > held_.size()) {
        number = counter;
        break;
      }
      number = WrappingSum(number, step);
    }
  }
  HoldNumber(number, key);
  return number;
}

bool PositionNumbers::HeldByAnotherKey(double number, std::string_view key) const {
  const auto holders = held_.find(number);
  return holders != held_.end() && (holders->second.more || holders->second.key != key);
}

void PositionNumbers::HoldNumber(double number, std::string_view key) {
  // A text that reads as no number ("nan") equals none and holds none.
  if (std::isnan(number)) return;
  const auto [holders, added] = held_.try_emplace(number, Holders{key});
  if (!added && holders->second.key != key) holders->second.more = true;
}

}  // namespace kelvrin
