// The numbers the numbering pass gives, against the rule taken number by number: the counter's, unless a part of
// another key holds it, then the next by the step that none holds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "mech/positions/position_numbers.h"

namespace position_numbers_test {
namespace {

// The rule looked at number by number, as a user would count.
class CountedByHand {
 public:
  void Hold(double number, const std::string& key) {
    const auto [holders, added] = held_.try_emplace(number, std::vector<std::string>{key});
    if (!added) holders->second.push_back(key);
  }
  int Give(int counter, int step, const std::string& key) {
    int number = counter;
    for (std::size_t tried = 0; step != 0 && HeldByAnother(number, key); ++tried) {
      if (tried > held_.size()) {
        number = counter;
        break;
      }
      number = kelvrin::WrappingSum(number, step);
    }
    Hold(number, key);
    return number;
  }

 private:
  bool HeldByAnother(double number, const std::string& key) const {
    const auto holders = held_.find(number);
    if (holders == held_.end()) return false;
    for (const std::string& holder : holders->second) {
      if (holder != key) return true;
    }
    return false;
  }
  std::map<double, std::vector<std::string>> held_;
};

// Passes of parts in walk order, some holding numbers as the pass starts (of their own key or of one shared with
// other parts), the others given theirs by the counter; steps forward and back, small and near the ends of the range.
TEST(PositionNumbers, EveryPassGivesTheNumbersTheRuleGivesNumberByNumber) {
  struct Case {
    int start, step;
  } cases[] = {{1, 1}, {10, 5}, {100, -3}, {1, 2}, {INT_MAX - 20, 7}, {INT_MIN + 5, -1}, {0, INT_MAX}, {3, 0}};
  std::mt19937 random(20261215);
  for (const Case& c : cases) {
    for (int pass = 0; pass < 40; ++pass) {
      const int parts = 1 + static_cast<int>(random() % 60);
      const int keys = 1 + static_cast<int>(random() % parts);
      std::vector<std::string> keyOf;
      std::vector<std::string> pos;
      for (int k = 0; k < parts; ++k) {
        keyOf.push_back("key" + std::to_string(random() % keys));
        const int64_t near = int64_t{c.start} + int64_t{c.step} * static_cast<int64_t>(random() % (parts + 3));
        pos.push_back(random() % 2 != 0 || near < INT_MIN || near > INT_MAX ? "" : std::to_string(near));
      }
      kelvrin::PositionNumbers numbers;
      CountedByHand byHand;
      for (int k = 0; k < parts; ++k) {
        numbers.Hold(pos[k], keyOf[k]);
        if (!pos[k].empty()) byHand.Hold(std::stod(pos[k]), keyOf[k]);
      }
      int counter = c.start;
      for (int k = 0; k < parts; ++k, counter = kelvrin::WrappingSum(counter, c.step)) {
        if (!pos[k].empty()) continue;
        ASSERT_EQ(numbers.Give(counter, c.step, keyOf[k]), byHand.Give(counter, c.step, keyOf[k]))
            << "start " << c.start << " step " << c.step << " pass " << pass << " part " << k;
      }
    }
  }
}

}  // namespace
}  // namespace position_numbers_test
