// For the length of a scope, the stand-ins started ask to leave a broken result (outside/result_fault/result_fault.h:
// "half", "killed", "empty", "headless", "fails"; "blankfirst", "unended", "ctrlz", which are whole).
#pragma once

#include <cstdlib>

#include "outside/result_fault/result_fault.h"

namespace qv::test {

class ResultFaultAsked {
 public:
  explicit ResultFaultAsked(const char* fault) { setenv(outside::kResultFaultVariable, fault, 1); }
  ~ResultFaultAsked() { unsetenv(outside::kResultFaultVariable); }
  ResultFaultAsked(const ResultFaultAsked&) = delete;
  ResultFaultAsked& operator=(const ResultFaultAsked&) = delete;
};

}  // namespace qv::test
