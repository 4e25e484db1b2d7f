// The stand-in host with Dimvor.dll: a drawing of the test's elements, the library called with a parameter, the
// host calls of the run by code.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "hostapi/host_codes.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"

namespace qv::test {

inline constexpr const char* kCall = "CallDll C:\\QUORVIS\\Dimvor.dll";
inline constexpr double kEps = 1e-9;

class DimvorHost : public qv::test::E2eHostTest {
 protected:
  int32_t Run(const std::string& parameter) {
    host().ClearCalls();
    return host().Execute(std::string(kCall) + " " + parameter);
  }

  void LoadDrawing(const std::string& elements) {
    WriteWorkFile("dimvor.qvd", "quorvis-drawing 1\nscale 1\nunit 1\ncurrent a=1,0,1,1,0,0\nelements\n" + elements);
    ASSERT_TRUE(host().Load("C:\\QUORVIS\\dimvor.qvd"));
  }

  // Every element of the drawing selected at once, then the further steps.
  void SelectAll(const std::string& before = "", const std::string& after = "") {
    std::string handles;
    for (int32_t handle : host().drawing().Handles()) handles += (handles.empty() ? "" : ",") + std::to_string(handle);
    Script(("{\"steps\":[" + before + "{\"pick\":{\"handles\":[" + handles + "]}}" + after + "]}").c_str());
  }

  std::vector<const qv::Element*> OfType(int16_t type) {
    std::vector<const qv::Element*> found;
    host().drawing().ForEach([&](const qv::Element& e) {
      if (e.type == type) found.push_back(&e);
    });
    return found;
  }
  const qv::Element& FirstDimension() {
    for (int16_t type = kTypeDimHorizontal; type <= kTypeDimRadius; ++type) {
      if (!OfType(type).empty()) return *OfType(type).front();
    }
    throw std::runtime_error("no dimension");
  }
  static PointXY TextAt(const qv::Element& e) { return {e.DoubleAt(88), e.DoubleAt(96)}; }
};

#define EXPECT_POINT(p, ex, ey)          \
  do {                                   \
    EXPECT_NEAR((p).x, (ex), kEps) << #p; \
    EXPECT_NEAR((p).y, (ey), kEps) << #p; \
  } while (0)

}  // namespace qv::test
