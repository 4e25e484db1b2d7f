// Strevo.dll loaded by the stand-in host: the entry's requests and the command dispatch as the host sees them.
#include <gtest/gtest.h>

#include <string>

#include "hostapi/host_callback.h"
#include "platform/event_log.h"
#include "platform/heap.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "testhost/test_host.h"
#include "tests/support/e2e_host.h"

namespace strevo_entry_test {
namespace {

// Path the tests load Strevo.dll from; the start requests below copy the same text into char
// arrays of their own.
constexpr const char* kLibrary = "C:\\QUORVIS\\Strevo.dll";

// The usage text as the user reads it (the library's own text is code page 1252).
const std::string kUsage =
    "Aufrufparameter f\xFCr Strevo-DLL:\n\n90= Optionen\n91= Stahlprofile editieren\n100= Gitter Grade\n"
    "101= Gitter mit Stichbogen\n102= Gitter mit Schweifbogen\n\n200= Doppeltor gerade\n"
    "201= Doppeltor mit Stichbogen\n202= Doppeltor mit Schweifbogen\n\n300= freies Gitterfeld\n\n"
    "400= Polygonprofil\n\nAufruf in Quorvis:\nCallDll Strevo.dll <Parameternummer>\n";

class StrevoEntry : public qv::test::E2eHostTest {
 protected:
  // Boxes are cleared for each test so that MessageBoxes() holds only the boxes opened by that
  // test's own calls.
  StrevoEntry() { qv::ClearMessageBoxes(); }
};

TEST_F(StrevoEntry, WithoutParameterShowsTheUsageWithTheApplicationAsCaption) {
  host().Execute(std::string("CallDll ") + kLibrary);
  ASSERT_EQ(qv::MessageBoxes().size(), 1u);
  EXPECT_EQ(qv::MessageBoxes()[0].caption, "Strevo");
  EXPECT_EQ(qv::MessageBoxes()[0].text, kUsage);
  // Only the low four bits, the button set, are compared, so icon or modality flags in the type do
  // not matter; MB_OK is 0.
  EXPECT_EQ(qv::MessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
}

TEST_F(StrevoEntry, TextsThatAreNoCommandDoNothingButCompactTheHeap) {
  // The quoted forms carry leading or trailing blanks, or an empty text, through the host's
  // command line; none matches a command text exactly.
  for (const char* parameter : {"\" 100\"", "\"100 \"", "\"\"", "99", "abc"}) {
    const int before = qv::HeapCompactions();
    EXPECT_EQ(host().Execute(std::string("CallDll ") + kLibrary + " " + parameter), 0) << parameter;
    // Each rejected parameter compacts the heap exactly once and returns 0.
    EXPECT_EQ(qv::HeapCompactions(), before + 1) << parameter;
  }
  EXPECT_TRUE(qv::MessageBoxes().empty());
  EXPECT_EQ(host().drawing().Size(), 0u);
  EXPECT_TRUE(host().Errors().empty());
}

int CountEvents(const char* kind) {
  int n = 0;
  // Adding the comparison's bool counts one for each event whose kind matches.
  for (const qv::Event& event : qv::Events().All()) n += event.kind == kind;
  return n;
}

// The host trims its command lines, so the exact texts go straight to the entry of the library the host loaded
// and bound (the same module).
TEST_F(StrevoEntry, TheParameterIsComparedAsExactText) {
  // Once the host has bound the library, LoadLibraryA returns that same module with its reference
  // count raised, so the entry below talks to the bound library, and FreeLibrary at the end drops
  // only this extra reference.
  ASSERT_EQ(host().BindLibrary(kLibrary), 1);
  HMODULE module = LoadLibraryA(kLibrary);
  ASSERT_NE(module, nullptr) << qv::LastLoaderError();
  auto entry = reinterpret_cast<EntryFunction>(GetProcAddress(module, kEntryName));
  ASSERT_NE(entry, nullptr);
  // With no steps every dialog is cancelled, so a command ends right after its first dialog, which
  // keeps each dialog count at 0 or 1.
  Script(R"({"steps": []})");  // every dialog is cancelled

  struct Case {
    const char* parameter;
    int dialogs;     // dialogs the command opened
    bool compacted;  // heap compacted at the end
  } cases[] = {
      {"90", 1, false},  {"91", 1, false},   {"500", 1, true}, {"", 0, true},     {" 100", 0, true},
      {"100 ", 0, true}, {"500 ", 0, true},  {" 90", 0, true}, {"090", 0, true}, {"9", 0, true},
  };
  // For example, "90" opens one dialog and leaves the heap alone, "500" opens one and compacts,
  // and " 90", "090" or "9" open nothing and only compact.
  for (const Case& c : cases) {
    qv::Events().Clear();
    const int before = qv::HeapCompactions();
    char path[] = "C:\\QUORVIS\\Strevo.dll";
    // The std::string gives the request a writable buffer that lives for this call.
    std::string parameter = c.parameter;
    StartRequest start{path, parameter.data()};
    EXPECT_EQ(entry(kRequestStart, &start), 0) << '"' << c.parameter << '"';
    EXPECT_EQ(CountEvents("dialog opened"), c.dialogs) << '"' << c.parameter << '"';
    EXPECT_EQ(qv::HeapCompactions(), before + (c.compacted ? 1 : 0)) << '"' << c.parameter << '"';
  }
  EXPECT_TRUE(qv::MessageBoxes().empty()) << "only a missing parameter shows the usage";
  EXPECT_TRUE(host().Errors().empty());
  FreeLibrary(module);
}

// Returns the pointer's value as a number: with 0x10002 the entry answers 2, which is 0x10002 &
// 0xFFFF.
int32_t AnswerWide(void* value) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(value)); }

int g_hostCalls = 0;
int32_t QV_STDCALL CountingHost(void*, intptr_t, int32_t) {
  ++g_hostCalls;
  return 1;
}

TEST_F(StrevoEntry, AnswersTheRequestsOfTheProtocol) {
  HMODULE module = LoadLibraryA(kLibrary);
  ASSERT_NE(module, nullptr) << qv::LastLoaderError();
  auto entry = reinterpret_cast<EntryFunction>(GetProcAddress(module, kEntryName));
  ASSERT_NE(entry, nullptr);

  EXPECT_EQ(entry(kRequestVersion, nullptr), 7);

  CallbackRequest call{&AnswerWide, reinterpret_cast<void*>(intptr_t{0x10002})};
  EXPECT_EQ(entry(kRequestCallback, &call), 2) << "only the low 16 bits carry the answer";

  // A second release also answers -1, so repeating the request is harmless.
  EXPECT_EQ(entry(kRequestRelease, nullptr), -1);
  EXPECT_EQ(entry(kRequestRelease, nullptr), -1) << "nothing left to free the second time";
  // Request codes other than the known ones all answer -1.
  for (int32_t other : {0, 5, 6, 8, 1000}) EXPECT_EQ(entry(other, nullptr), -1) << other;

  HostBinding binding{&CountingHost, 42};
  EXPECT_EQ(entry(kRequestBind, &binding), 1);
  FreeLibrary(module);
}

// Before the host binds, every host call answers 0: the options dialog's pen picker then leaves the pen alone
// and OK writes it back unchanged.
TEST_F(StrevoEntry, HostCallsBeforeBindingYieldZero) {
  HMODULE module = LoadLibraryA(kLibrary);
  ASSERT_NE(module, nullptr) << qv::LastLoaderError();
  auto entry = reinterpret_cast<EntryFunction>(GetProcAddress(module, kEntryName));
  ASSERT_NE(entry, nullptr);

  // Clicks control 4026 in dialog 4011 and then OK, and the pen step offers pen 9; an unbound
  // library never asks the host, so that pen is never taken.
  Script(R"({"steps": [{"dialog": 4011, "actions": [{"click": 4026}, {"ok": true}]}, {"pen": 9}]})");
  // The defaults differ ("1" here, "?" below), so the comparison passes only if the key exists
  // after the call with the value it had before.
  const std::string penBefore =
      qv::ReadProfileString("C:\\QUORVIS\\Strevo.ini", "VODADOZ-VOLLLINIE-DICK", "Pen", "1");
  char path[] = "C:\\QUORVIS\\Strevo.dll";
  char parameter[] = "90";
  StartRequest start{path, parameter};
  EXPECT_EQ(entry(kRequestStart, &start), 0);
  EXPECT_TRUE(host().Calls().empty()) << "an unbound library never reaches the host";
  EXPECT_EQ(qv::ReadProfileString("C:\\QUORVIS\\Strevo.ini", "VODADOZ-VOLLLINIE-DICK", "Pen", "?"), penBefore);
  FreeLibrary(module);
}

}  // namespace
}  // namespace strevo_entry_test
