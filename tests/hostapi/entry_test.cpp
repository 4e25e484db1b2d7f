// The entry: version, binding, start with the library's own copies of path and parameter, callbacks, release.
#include "hostapi/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "hostapi/host_codes.h"
#include "hostapi/host_functions.h"
#include "tests/hostapi/recording_host.h"

namespace entry_test {
namespace {

// What the worker of this test library saw, and what it answers.
struct WorkerCall {
  char* path;
  char* parameter;
  std::string pathText;
  std::string parameterText;
};
std::vector<WorkerCall> g_workerCalls;
std::function<int16_t()> g_workerAnswer;

class EntryTest : public ::testing::Test {
 protected:
  // Each test starts with no recorded worker calls and no answer, so the worker answers 0 unless
  // the test sets one.
  void SetUp() override {
    g_workerCalls.clear();
    g_workerAnswer = nullptr;
  }

  // The record is passed by address because a start rewrites its two pointers, and the tests read
  // them back afterwards.
  static int32_t Start(StartRequest& request) { return Quorvis_Entry(kRequestStart, &request); }
};

}  // namespace
}  // namespace entry_test

// The entry runs this function for a start request, so defining it here records exactly what the
// worker received.
int16_t ExecuteCallParameter(char* path, char* parameter) {
  // The texts are copied at once because the raw pointers are compared with the record later. A
  // null pointer becomes an empty string, since building a std::string from a null char pointer is
  // undefined.
  entry_test::g_workerCalls.push_back({path, parameter, path ? path : "", parameter ? parameter : ""});
  // With no answer set, the worker reports 0.
  return entry_test::g_workerAnswer ? entry_test::g_workerAnswer() : 0;
}

namespace entry_test {
namespace {

// The answer must not depend on the record, so both a null record and a non-null record must give
// 7.
TEST_F(EntryTest, VersionRequestAnswersSevenWithoutReadingTheRecord) {
  EXPECT_EQ(Quorvis_Entry(kRequestVersion, nullptr), 7);
  int record[2] = {1, 2};
  EXPECT_EQ(Quorvis_Entry(kRequestVersion, record), 7);
}

TEST_F(EntryTest, OtherRequestsAnswerMinusOneAndTouchNothing) {
  RecordingHost host;
  // None of these request values may answer anything but -1. None may write into the record, run
  // the worker or call the host.
  for (int32_t request : {0, 5, 6, 8, 99, -1, 0x10002}) {
    StartRequest record{nullptr, nullptr};
    EXPECT_EQ(Quorvis_Entry(request, &record), -1) << request;
    EXPECT_EQ(record.path, nullptr) << request;
  }
  EXPECT_TRUE(g_workerCalls.empty());
  EXPECT_TRUE(host.calls().empty());
}

// Each host's bindAnswer must be 1. After the second host is bound, the first host sees no new
// call, so a later binding replaces the earlier one rather than adding to it.
TEST_F(EntryTest, BindingAnswersOneAndLaterCallsUseTheNewPair) {
  RecordingHost first(11);
  EXPECT_EQ(first.bindAnswer(), 1);
  HostExecuteCommand("RegenAll");
  ASSERT_EQ(first.calls().size(), 1u);
  EXPECT_EQ(first.last().context, 11);
  EXPECT_EQ(first.last().code, kCodeExecuteCommand);

  RecordingHost second(22);
  EXPECT_EQ(second.bindAnswer(), 1);
  HostExecuteCommand("Redraw");
  EXPECT_EQ(first.calls().size(), 1u);
  ASSERT_EQ(second.calls().size(), 1u);
  EXPECT_EQ(second.last().context, 22);
}

// A binding with a null callback is still accepted with 1. Host calls then yield 0 instead of the
// recording host's 9, and that host records nothing.
TEST_F(EntryTest, BindingWithoutACallbackLeavesHostCallsAtZero) {
  RecordingHost host;
  host.answer = [](const RecordedCall&) { return 9; };
  HostBinding empty{nullptr, 5};
  EXPECT_EQ(Quorvis_Entry(kRequestBind, &empty), 1);
  EXPECT_EQ(HostIs2DMode(), 0);
  EXPECT_TRUE(host.calls().empty());
}

TEST_F(EntryTest, StartRunsTheWorkerWithTheLibrarysCopies) {
  char path[] = "C:\\QUORVIS\\Strevo.dll";
  char parameter[] = "100";
  StartRequest request{path, parameter};
  g_workerAnswer = [] { return int16_t{5}; };
  // The worker's 16-bit answer 5 is what the start request returns.
  EXPECT_EQ(Start(request), 5);

  ASSERT_EQ(g_workerCalls.size(), 1u);
  // The call is copied so its pointers stay available after the second start below.
  const WorkerCall call = g_workerCalls[0];
  EXPECT_EQ(call.pathText, path);
  EXPECT_EQ(call.parameterText, "100");
  // The record now points at the library's buffers, which the worker received, not at the host's texts.
  EXPECT_NE(request.path, path);
  EXPECT_NE(request.parameter, parameter);
  EXPECT_EQ(request.path, call.path);
  EXPECT_EQ(request.parameter, call.parameter);

  // The buffers are the library's own and stay the same from one start to the next.
  char otherPath[] = "C:\\QUORVIS\\Kelvrin.dll";
  char otherParameter[] = "2000";
  StartRequest again{otherPath, otherParameter};
  Start(again);
  EXPECT_EQ(again.path, call.path);
  EXPECT_EQ(again.parameter, call.parameter);
  EXPECT_STREQ(again.path, otherPath);
}

// A missing parameter reaches the worker as null rather than as an empty buffer. The record keeps
// the null, while its path is still rewritten to the library's buffer.
TEST_F(EntryTest, StartWithoutParameterPassesNull) {
  char path[] = "C:\\QUORVIS\\Strevo.dll";
  StartRequest request{path, nullptr};
  Start(request);
  ASSERT_EQ(g_workerCalls.size(), 1u);
  EXPECT_EQ(g_workerCalls[0].parameter, nullptr);
  EXPECT_EQ(request.parameter, nullptr);
  EXPECT_EQ(request.path, g_workerCalls[0].path);
}

// A path or call parameter the library's buffers cannot hold whole is never cut into another command or settings
// file: the start is said once in the host's message box, captioned with the library's file name, and nothing runs.
// Up to 255 characters arrive whole.
TEST_F(EntryTest, TextsBeyondTheBuffersAreRefusedNeverCut) {
  // Each case gives a path length, a parameter length and the expected box text.
  struct Case {
    std::size_t pathLength;
    std::size_t parameterLength;
    const char* said;  // null: the worker runs
  } cases[] = {
      {254, 254, nullptr},
      {255, 255, nullptr},
      {256, 3, "Der Pfad der Bibliothek ist zu lang: 256 Zeichen, erlaubt sind 255."},
      {20, 256, "Der Aufrufparameter ist zu lang: 256 Zeichen, erlaubt sind 255."},
      {20, 400, "Der Aufrufparameter ist zu lang: 400 Zeichen, erlaubt sind 255."},
  };
  for (const Case& c : cases) {
    // A fresh host per case keeps each case's message boxes apart.
    RecordingHost host;
    std::vector<std::string> boxes;  // caption and text of each message box, read while the host has them
    // The message box packs its pointer arguments first, so the caption sits at offset 0 and the
    // text one pointer width later.
    host.answer = [&](const RecordedCall& call) {
      if (call.code == kCodeMessageBox) {
        boxes.push_back(std::string(call.At<const char*>(0)) + "|" + call.At<const char*>(sizeof(void*)));
      }
      return 0;
    };
    g_workerCalls.clear();
    // The fixed parts "C:\Q\" and "\Lib.dll" are 5 and 8 characters, 13 in all. For 256, that
    // gives 243 'p's plus 13, which is 256.
    std::string path = "C:\\Q\\" + std::string(c.pathLength - 13, 'p') + "\\Lib.dll";
    std::string parameter(c.parameterLength, 'q');
    // A distinct last character makes any loss at the end of the parameter show in the comparison.
    parameter.back() = 'Q';
    ASSERT_EQ(path.size(), c.pathLength);
    StartRequest request{path.data(), parameter.data()};
    const int32_t answer = Start(request);
    // Both texts fit, so the worker must get both whole and no box may appear.
    if (c.said == nullptr) {
      ASSERT_EQ(g_workerCalls.size(), 1u) << c.pathLength << " " << c.parameterLength;
      EXPECT_EQ(g_workerCalls[0].pathText, path);
      EXPECT_EQ(g_workerCalls[0].parameterText, parameter);
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    // When refused, the start answers 0, runs nothing and leaves the record pointing at the host's
    // own texts. Exactly one box appears, captioned with the file name after the path's last
    // backslash.
    EXPECT_TRUE(g_workerCalls.empty()) << c.pathLength << " " << c.parameterLength;
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(request.path, path.data()) << "the record keeps the host's texts";
    EXPECT_EQ(request.parameter, parameter.data());
    EXPECT_EQ(boxes, std::vector<std::string>{std::string("Lib.dll|") + c.said +
                                              "\nDer Befehl wird nicht ausgef\x81hrt."});  // OEM 850: "ausgeführt"
  }
  // 256 bytes hold 255 characters plus the terminating NUL, which is why 255 passes and 256 is
  // refused.
  static_assert(kRequestBufferBytes == 256);
}

// The worker's int16_t -2 must reach the 32-bit answer as -2, not as 0xfffe.
TEST_F(EntryTest, StartAnswersTheWorkersSixteenBitsSignExtended) {
  char path[] = "x";
  StartRequest request{path, nullptr};
  g_workerAnswer = [] { return int16_t{-2}; };
  EXPECT_EQ(Start(request), -2);
}

// Both a record with a null path and a null record answer 0 without running the worker.
TEST_F(EntryTest, StartWithoutPathDoesNotRunTheWorker) {
  StartRequest request{nullptr, nullptr};
  EXPECT_EQ(Start(request), 0);
  EXPECT_EQ(Quorvis_Entry(kRequestStart, nullptr), 0);
  EXPECT_TRUE(g_workerCalls.empty());
}

// A std::exception from the worker and a thrown int from a callback are both caught inside the
// entry, and each gives the answer 0.
TEST_F(EntryTest, AnExceptionNeverLeavesTheEntry) {
  char path[] = "x";
  StartRequest request{path, nullptr};
  g_workerAnswer = []() -> int16_t { throw std::runtime_error("command failed"); };
  EXPECT_EQ(Start(request), 0);

  CallbackRequest callback{[](void*) -> int32_t { throw 1; }, nullptr};
  EXPECT_EQ(Quorvis_Entry(kRequestCallback, &callback), 0);
}

// The callback returns the int its argument points to, so each case chooses the callback's 32-bit
// result.
int32_t EchoCallback(void* value) { return *static_cast<int32_t*>(value); }

TEST_F(EntryTest, CallbackRequestAnswersTheLowSixteenBitsSignExtended) {
  struct Case {
    int32_t result;
    int32_t answer;
  } cases[] = {{2, 2}, {0x10002, 2}, {0xfffe, -2}, {0x18000, -32768}, {0x7fff, 32767}, {-1, -1}, {0, 0}};
  for (Case c : cases) {
    int32_t value = c.result;
    CallbackRequest request{&EchoCallback, &value};
    EXPECT_EQ(Quorvis_Entry(kRequestCallback, &request), c.answer) << std::hex << c.result;
  }
}

// Both a null function and a null record answer 0 without calling anything.
TEST_F(EntryTest, CallbackRequestWithoutFunctionAnswersZero) {
  CallbackRequest request{nullptr, nullptr};
  EXPECT_EQ(Quorvis_Entry(kRequestCallback, &request), 0);
  EXPECT_EQ(Quorvis_Entry(kRequestCallback, nullptr), 0);
}

// A host call made by the worker during a start reaches the bound host. The host's 1 for the input
// text becomes the worker's answer and so the start's answer.
TEST_F(EntryTest, HostCallsFromInsideACommandReachTheBoundHost) {
  RecordingHost host;
  host.answer = [](const RecordedCall& call) { return call.code == kCodeInputText ? 1 : 0; };
  g_workerAnswer = [] {
    char text[25] = "";
    return static_cast<int16_t>(HostInputText("Name:", text, sizeof text));
  };
  char path[] = "x";
  StartRequest request{path, nullptr};
  EXPECT_EQ(Start(request), 1);
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_EQ(host.last().code, kCodeInputText);
}

}  // namespace
}  // namespace entry_test
