// The profile table at the sizes real catalogues reach: the picker opening on it (every record read through the
// profile functions, every number through the host) and the editor opening on it and writing it back on OK.
// Goals: 10,000 records into the picker under 50 ms; the editor's OK on 10,000 records under 100 ms (the
// difference of EditorOpensAndWritesOnOk and EditorOpensAndCancels).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "foundation/profil_bestimmung.h"
#include "hostapi/binding.h"
#include "metal/profil_edit.h"
#include "platform/app.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"

namespace {

namespace fs = std::filesystem;

// A stand-in host in a temporary work folder with a settings file naming the table ".\Profile.dat".
class Surroundings {
 public:
  Surroundings() {
    std::string pattern = (fs::temp_directory_path() / "qvbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    fs::create_directories(root_ / "data");
    host_ = std::make_unique<qv::TestHost>(qv::TestHostOptions{(root_ / "work").string(), "", (root_ / "data").string()});
    BindHost(&qv::TestHost::Callback, reinterpret_cast<intptr_t>(host_.get()));
    app_.profileName = "C:\\QUORVIS\\Bench.ini";
    Write("Bench.ini", "[Standards]\r\nStahlprofile1=.\\Profile.dat\r\n");
  }
  ~Surroundings() {
    BindHost(&NullHostCallback, 0);
    host_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A table of that many records of the shipped kind. The file is made a moment before it is used, as a
  // catalogue on disk is: the settings cache reads a file changed within the last tick of the clock again.
  void WriteTable(int records) {
    std::string text = "[Profile]\r\nAnz=" + std::to_string(records) + "\r\n";
    for (int i = 1; i <= records; ++i) {
      const int h = 20 + i % 200;
      text += std::to_string(i) + "=RR " + std::to_string(h) + "x" + std::to_string(h / 2) + "x" +
              std::to_string(2 + i % 4) + ".0;RR;" + std::to_string(h / 2) + ";" + std::to_string(h) + ";" +
              std::to_string(2 + i % 4) + ";3.303;RR-" + std::to_string(i) + ";6;3;0;EN 10219;\r\n";
    }
    Write("Profile.dat", text);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }

  // What one run leaves behind that the next does not need.
  void Tidy() {
    host_->ClearCalls();
    qv::Events().Clear();
    qv::ClearMessageBoxes();
  }

 private:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream out(root_ / "work" / name, std::ios::binary);
    out << bytes;
  }

  fs::path root_;
  std::unique_ptr<qv::TestHost> host_;
  CWinApp app_{"Bench"};
  AfxModuleScope scope_{&app_};
};

void PickerOpens(benchmark::State& state) {
  Surroundings s;
  const int records = static_cast<int>(state.range(0));
  s.WriteTable(records);
  for (auto _ : state) {
    qv::UserScript::Instance().Reset();  // the default user accepts the dialog
    CProfilbestimmung picker;
    picker.DoModal();
    if (picker.profileTable.GetSize() != records) state.SkipWithError("the table was not loaded");
    s.Tidy();
  }
  state.counters["records"] = records;
}

void EditorOk(benchmark::State& state, bool ok) {
  Surroundings s;
  const int records = static_cast<int>(state.range(0));
  s.WriteTable(records);
  const auto script = nlohmann::json::parse(ok ? R"({"steps": [{"dialog": 4012, "actions": [{"ok": true}]}]})"
                                               : R"({"steps": [{"dialog": 4012, "actions": [{"cancel": true}]}]})");
  for (auto _ : state) {
    qv::UserScript::Instance().Load(script);
    RunProfilEdit();
    if (!qv::MessageBoxes().empty()) state.SkipWithError("the editor showed a message");
    state.PauseTiming();
    s.Tidy();
    // The next run opens a file written a moment ago, as no user does: let the file system's clock move on.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    state.ResumeTiming();
  }
  state.counters["records"] = records;
}

void EditorOpensAndCancels(benchmark::State& state) { EditorOk(state, false); }
void EditorOpensAndWritesOnOk(benchmark::State& state) { EditorOk(state, true); }

}  // namespace

BENCHMARK(PickerOpens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorOpensAndCancels)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorOpensAndWritesOnOk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
