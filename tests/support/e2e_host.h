// Fixture of the end-to-end tests: the stand-in host in a fresh work folder seeded from the shipped data, with the
// built plug-ins linked, and the scripted user reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/temp_folder.h"

namespace qv::test {

class E2eHostTest : public ::testing::Test {
 protected:
  E2eHostTest() {
    UserScript::Instance().Reset();
    host_ = std::make_unique<TestHost>(TestHostOptions{work().string(), "", ""});
  }
  ~E2eHostTest() override {
    host_.reset();
    UserScript::Instance().Reset();
  }

  TestHost& host() { return *host_; }
  // Where "C:\QUORVIS" lies.
  std::filesystem::path work() const { return folder_.path() / "work"; }

  // A file of the work folder ("C:\QUORVIS\<name>") with exactly these bytes.
  void WriteWorkFile(const std::string& name, const std::string& bytes) { WriteBytes(work() / name, bytes); }
  std::string ReadWorkFile(const std::string& name) const { return ReadBytes(work() / name); }

  // A stand-in program of the work folder ("vodadoz/PartStart.exe") put where an office keeps it
  // ("Vodadoz Katalog (x86)/PartStart.exe", below the work folder): a link there, so that it runs from that folder
  // and writes what it records beside itself there.
  void PlaceProgram(const std::string& standIn, const std::string& place) {
    std::filesystem::create_directories((work() / place).parent_path());
    std::filesystem::create_symlink(std::filesystem::canonical(work() / standIn), work() / place);
  }

  // Every file below the work folder with its bytes, by its path from there ("prt/plan.prt"); the plug-ins and
  // programs linked in are left out. Taken before a run and after it, the two show each file the run wrote, made or
  // removed.
  std::map<std::string, std::string> WorkFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work())) {
      if (entry.is_symlink() || !entry.is_regular_file()) continue;
      files[std::filesystem::relative(entry.path(), work()).generic_string()] = ReadBytes(entry.path());
    }
    return files;
  }
  // What differs between two takes of WorkFiles: "made <file>", "removed <file>", "changed <file>".
  static std::vector<std::string> FileChanges(const std::map<std::string, std::string>& before,
                                              const std::map<std::string, std::string>& after) {
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : after) {
      const auto earlier = before.find(name);
      if (earlier == before.end()) {
        changes.push_back("made " + name);
      } else if (earlier->second != bytes) {
        changes.push_back("changed " + name);
      }
    }
    for (const auto& [name, bytes] : before) {
      if (after.count(name) == 0) changes.push_back("removed " + name);
    }
    return changes;
  }

  // The user's answers for this test.
  void Script(const char* json) { UserScript::Instance().Load(nlohmann::json::parse(json)); }

  // The arguments of the host calls of that code so far, in order.
  std::vector<std::string> ArgsOf(int code) {
    std::vector<std::string> args;
    for (const HostCall& call : host().Calls()) {
      if (call.code == code) args.push_back(call.args);
    }
    return args;
  }

 private:
  TempFolder folder_;
  std::unique_ptr<TestHost> host_;
};

}  // namespace qv::test
