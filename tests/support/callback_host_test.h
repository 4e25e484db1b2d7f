// Fixture base for tests that answer the host calls themselves: binds the fixture's static Callback for each test.
#pragma once

#include <gtest/gtest.h>

#include "hostapi/binding.h"

namespace qv::test {

// Fixture derives from CallbackHostTest<Fixture> and declares, public,
//   static int32_t QV_STDCALL Callback(void* block, intptr_t context, int32_t code);
// which reaches the running test's fixture through current_.
template <class Fixture>
class CallbackHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    current_ = static_cast<Fixture*>(this);
    BindHost(&Fixture::Callback, 0);
  }
  void TearDown() override {
    BindHost(&NullHostCallback, 0);
    current_ = nullptr;
  }

  static inline Fixture* current_ = nullptr;
};

}  // namespace qv::test
