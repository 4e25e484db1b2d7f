// The numbers the numbering pass gives: the counter's, or the next free one by the step.
#include "mech/positions/position_numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/number_text.h"

namespace kelvrin {

int WrappingSum(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

void PositionNumbers::Hold(const std::string& pos, std::string_view key) {
  if (pos.empty()) return;
  HoldNumber(qv::Atof(pos.c_str()), key);
}

int PositionNumbers::Give(int counter, int step, std::string_view key) {
  int number = counter;
  // A step of 0 has no next number: every part without one takes the same, as it always did.
  if (step != 0) {
    // Of the next held_.size() + 1 numbers by the step one is free; where they all lie within the int range they
    // are distinct, and the search never comes round.
    const int64_t last = int64_t{counter} + (static_cast<int64_t>(held_.size()) + 1) * step;
    number = last >= INT_MIN && last <= INT_MAX ? NextFreeInRange(counter, step, key)
                                                : NextFreeWrapping(counter, step, key);
  }
  HoldNumber(number, key);
  return number;
}

int PositionNumbers::NextFreeInRange(int counter, int step, std::string_view key) {
  if (step != jumpStep_) {
    jumps_.clear();
    jumpStep_ = step;
  }
  // The first number by the step that no key holds, over the jumps; every number passed jumps to it from now on
  // (numbers are only ever added to the held ones, so a jump never passes a free number).
  std::vector<int64_t> passed;
  int64_t free = counter;
  while (Held(static_cast<double>(free))) {
    passed.push_back(free);
    const auto jump = jumps_.find(free);
    free = jump != jumps_.end() ? jump->second : free + step;
  }
  for (const int64_t number : passed) jumps_[number] = free;
  // Every number before it is held; one the key holds alone is free for the key, and the first such is its number.
  int64_t number = free;
  const auto own = firstHeldBy_.find(key);
  if (own != firstHeldBy_.end()) {
    for (const double held : own->second) {
      // Only a whole number within the int range is one the steps can come to.
      if (held != std::floor(held) || held < INT_MIN || held > INT_MAX || HeldByAnotherKey(held, key)) continue;
      const int64_t candidate = static_cast<int64_t>(held);
      const int64_t steps = (candidate - counter) / step;
      const bool onTheWay = (candidate - counter) % step == 0 && steps >= 0 && steps < (number - counter) / step;
      if (onTheWay) number = candidate;
    }
  }
  return static_cast<int>(number);
}

int PositionNumbers::NextFreeWrapping(int counter, int step, std::string_view key) const {
  int number = counter;
  // Unless the steps come round to the counter first (a damaged step near the ends of the int range): then the part
  // takes the counter's after all.
  for (std::size_t tried = 0; HeldByAnotherKey(number, key); ++tried) {
    if (tried > held_.size()) return counter;
    number = WrappingSum(number, step);
  }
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
  if (added) {
    firstHeldBy_[key].push_back(number);
  } else if (holders->second.key != key) {
    holders->second.more = true;
  }
}

}  // namespace kelvrin
