// Fixture of the stand-in host's tests: a host in a fresh work folder, bound as the host of this test program's
// host API layer, with a scripted user that is reset after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "testhost/test_host.h"
#include "tests/support/temp_folder.h"

namespace qv::testing {

// A fresh folder below the system's temporary folder, removed with the object; its path as the host takes it.
class TempFolder {
 public:
  std::string path() const { return folder_.path().string(); }

 private:
  test::TempFolder folder_;
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The user's answers for this test.
  void Script(const nlohmann::json& steps);
  Element& At(int32_t handle);
  // The element types in drawing order, for comparing structure.
  std::vector<int16_t> Types() const;

  TempFolder work;
  TempFolder data;
  std::unique_ptr<TestHost> host;
};

// Builders of element data as a library hands it over.
struct Entries {
  std::vector<ElementEntry> entries;
  std::vector<std::unique_ptr<LineData>> lines;
  std::vector<std::unique_ptr<MacroHeaderData>> headers;
  std::vector<std::unique_ptr<std::string>> texts;

  Entries& Line(double x1, double y1, double x2, double y2, AttributeSet* attributes = nullptr);
  Entries& Open(const std::string& name, const std::vector<std::string>& info = {}, AttributeSet* attributes = nullptr);
  Entries& Close(AttributeSet* attributes = nullptr);
};

// Through the bound host: one element of every kind the suite draws, a group "Gitterfeld" with a sub-group and
// information, a parameter block, file information and a layer. Texts hold umlauts and characters to escape.
void DrawEveryKind(TestHost& host);

// An information text of entries back to back.
std::string InfoText(const std::vector<std::string>& entries);

}  // namespace qv::testing
