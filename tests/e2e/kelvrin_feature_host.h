// The stand-in host with Kelvrin.dll for the tests of the machine features: a command called, the groups placed
// in the text form, the host calls by code, the settings written; every scripted step taken at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/profile.h"
#include "tests/support/e2e_host.h"

namespace kelvrin_test {

class KelvrinFeatureTest : public qv::test::E2eHostTest {
 protected:
  static constexpr const char* kSettings = "C:\\QUORVIS\\Kelvrin.ini";

  // Every scripted step was taken and no expectation of a dialog step failed.
  void TearDown() override {
    EXPECT_TRUE(host().Errors().empty()) << host().Errors().front();
    EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
  }

  int32_t Run(const char* command) { return host().Execute(std::string("CallDll C:\\QUORVIS\\Kelvrin.dll ") + command); }
  // The groups of the drawing in the text form, without the head lines.
  std::string Groups() {
    const std::string dump = host().Dump(false);
    const auto at = dump.find("group ");
    return at == std::string::npos ? std::string() : dump.substr(at);
  }
  int CallsOf(int code) {
    int n = 0;
    for (const qv::HostCall& call : host().Calls()) n += call.code == code ? 1 : 0;
    return n;
  }
  // A value of a settings file, "-" when it has none.
  static std::string Value(const char* file, const std::string& section, const std::string& key) {
    char text[256] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "-", text, sizeof text, file);
    return text;
  }
  static std::string Setting(const char* section, const char* key) { return Value(kSettings, section, key); }
};

}  // namespace kelvrin_test
