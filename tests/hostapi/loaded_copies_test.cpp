// Two loaded libraries: each exports the entry under its plain name and keeps its own binding.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostapi/arg_block.h"
#include "hostapi/host_callback.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Seen {
  intptr_t context;
  int32_t code;
  std::string text;
};
std::vector<Seen> g_seen;

// The function has the host callback's signature and calling convention. It reads the command text
// only for code 6, whose first argument is a text pointer, and records an empty text for every
// other code.
int32_t QV_STDCALL Host(void* block, intptr_t context, int32_t code) {
  ArgReader reader(block);
  g_seen.push_back({context, code, code == 6 ? reader.Ptr<const char>() : ""});
  return 0;
}

class LoadedCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"First.dll", "Second.dll"}) {
      // Each library is loaded from its own copied file, so that dlopen gives two separate copies
      // with separate state. Opening the same path twice would return the same handle. RTLD_LOCAL
      // keeps one copy's symbols from serving the other.
      fs::copy_file(QV_PROBE_PLUGIN, folder_.path() / name, fs::copy_options::overwrite_existing);
      void* module = dlopen((folder_.path() / name).c_str(), RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(module, nullptr) << dlerror();
      modules_.push_back(module);
      // The entry is looked up under its plain exported name, not a decorated one.
      entries_.push_back(reinterpret_cast<EntryFunction>(dlsym(module, kEntryName)));
      ASSERT_NE(entries_.back(), nullptr) << kEntryName;
    }
    g_seen.clear();
  }
  void TearDown() override {
    for (void* module : modules_) dlclose(module);
  }

  // The strings own writable copies, because the record takes char pointers and a start may read
  // them into its own buffers.
  int32_t Run(EntryFunction entry, const char* parameter) {
    std::string path = "C:\\QUORVIS\\Probe.dll";
    std::string text = parameter;
    StartRequest request{path.data(), text.data()};
    return entry(kRequestStart, &request);
  }

  qv::test::TempFolder folder_;
  std::vector<void*> modules_;
  std::vector<EntryFunction> entries_;
};

TEST_F(LoadedCopies, EachLibraryCallsTheHostItWasBoundTo) {
  // Different entry addresses show that two separate copies are loaded.
  ASSERT_NE(entries_[0], entries_[1]);
  EXPECT_EQ(entries_[0](kRequestVersion, nullptr), 7);

  HostBinding first{&Host, 1};
  EXPECT_EQ(entries_[0](kRequestBind, &first), 1);
  // The second library is not bound yet: its host call goes nowhere.
  EXPECT_EQ(Run(entries_[1], "Redraw"), 20);
  EXPECT_TRUE(g_seen.empty());

  HostBinding second{&Host, 2};
  entries_[1](kRequestBind, &second);
  // Each library must report its own binding's context, 1 or 2, alongside the command text it
  // sent.
  Run(entries_[0], "RegenAll");
  Run(entries_[1], "AutoZoom");
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].context, 1);
  EXPECT_EQ(g_seen[0].text, "RegenAll");
  EXPECT_EQ(g_seen[1].context, 2);
  EXPECT_EQ(g_seen[1].text, "AutoZoom");
}

}  // namespace
