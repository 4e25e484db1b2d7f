// A library's surroundings for the input, dialog and settings functions: a stand-in host bound in a fresh work
// folder, an application object whose settings file is "C:\QUORVIS\Test.ini", and the default user.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/binding.h"
#include "platform/app.h"
#include "platform/dialog/device_context.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/temp_folder.h"

namespace qv::test {

// A host call as code and argument text.
using Call = std::pair<int32_t, std::string>;

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    // An empty data folder: the work folder holds only what a test puts there (and the linked libraries).
    std::filesystem::create_directories(root() / "data");
    host_ = std::make_unique<TestHost>(TestHostOptions{work().string(), "", (root() / "data").string()});
    BindHost(&TestHost::Callback, reinterpret_cast<intptr_t>(host_.get()));
    app_.profileName = "C:\\QUORVIS\\Test.ini";
    app_.helpFilePath = "C:\\QUORVIS\\Strevo.hlp";
    UserScript::Instance().Reset();
    ClearMessageBoxes();
    ClearHelpRequests();
    ClearDrawingJournal();
    Events().Clear();
  }

  ~UiFixture() override {
    UserScript::Instance().Reset();
    BindHost(&NullHostCallback, 0);
    host_.reset();
  }

  TestHost& host() { return *host_; }
  std::filesystem::path work() const { return root() / "work"; }

  // A file of the work folder ("C:\QUORVIS\<name>") with exactly these bytes.
  void WriteWorkFile(const std::string& name, const std::string& bytes) { WriteBytes(work() / name, bytes); }
  std::string ReadWorkFile(const std::string& name) const { return ReadBytes(work() / name); }

  void Script(const char* json) { UserScript::Instance().Load(nlohmann::json::parse(json)); }

  // Host calls since the last ClearCalls, in order.
  std::vector<Call> CallList() const {
    std::vector<Call> calls;
    for (const HostCall& call : host_->Calls()) calls.emplace_back(call.code, call.args);
    return calls;
  }

  // Host codes called since the last ClearCalls, in order.
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> codes;
    for (const HostCall& call : host_->Calls()) codes.push_back(call.code);
    return codes;
  }

 private:
  const std::filesystem::path& root() const { return folder_.path(); }

  TempFolder folder_;
  std::unique_ptr<TestHost> host_;
  CWinApp app_{"Test"};
  AfxModuleScope scope_{&app_};
};

}  // namespace qv::test
