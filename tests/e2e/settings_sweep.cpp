// The sweep of damaged settings: every numeric key of the settings files the built libraries ship, set in turn to
// values a damaged file or a slip of the hand gives, under a command that reads it, run through the stand-in host
// with the default user. Each run must end within its bound, with no crash and no sanitizer report.
//
// Which command reads which key is not kept by hand: one run of every command with the shipped settings records
// the profile reads (qv::SetProfileReadRecorder), so a library is swept once it ships its settings. A library's
// shipped files are its own "<name>.ini" and every file of the shipped data/ that its commands read. That run also
// reads every caption and label of the dialogs it opens (qv::SetDialogShownRecorder): with the shipped settings and
// language files each shows words, never a key number or nothing (tests/support/dialog_words.h).
//
// Workers are forked processes, each with its own host in its own work folder, running a share of the runs one
// after the other (the libraries stay loaded, as in a session; the settings files and the drawing are restored
// before each run). The parent enforces the bound per run: a worker that overruns it is ended, and one that ends
// during a run (a crash, a sanitizer report) fails that run; a new worker takes over the rest of the share.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/codepage.h"
#include "platform/dialog/dialog_shown.h"
#include "platform/event_log.h"
#include "platform/ini_document.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"
#include "tests/support/dialog_words.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A value set in a shipped file (relative to data/).
struct Setting {
  std::string file;
  std::string section;
  std::string key;
  std::string value;
};

// The libraries with the command numbers they answer (empty: called without a parameter). A library in a
// sub-folder of the plug-in folder ships its "<name>.ini" in the same sub-folder of data/. Presets are set in the
// shipped files before every run of the entry, so that a path the shipped settings leave untaken (a run without
// its dialog) is swept too; a library may be listed once per set of presets. Each run starts on the drawing its
// host command gives: a new one, or a shipped one for a library that works on what is drawn. Libraries whose
// commands read none of the shipped files (Lintaro, Dimvor, Bundrel) are not listed.
struct Library {
  const char* name;
  const char* folder;  // "" or a sub-folder, e.g. "kelvrin"
  std::vector<std::string> commands;
  std::vector<Setting> presets;
  const char* drawing = "PrtNew";

  // The plug-in and its settings file, without the extension, relative to the plug-in folder and to data/.
  std::string Path() const { return std::string(folder) + (*folder != '\0' ? "/" : "") + name; }
  std::string Label() const {
    std::string label = name;
    for (const Setting& preset : presets) label += " " + preset.key + "=" + preset.value;
    return label;
  }
};

constexpr const char* kMuster = "PrtLoad C:\\QUORVIS\\prt\\muster.prt";
constexpr const char* kBaugruppen = "PrtLoad C:\\QUORVIS\\prt\\baugruppen.prt";

const Setting kPictavoDpi{"Pictavo.ini", "Graphik", "DPI", "50"};
const Setting kPictavoAuto{"Pictavo.ini", "Graphik", "Auto", "1"};
const Setting kPictavoPng{"Pictavo.ini", "Graphik", "Typ", "4"};

std::vector<Library> Libraries() {
  std::vector<std::string> kelvrin;
  for (int n = 100; n <= 134; ++n) kelvrin.push_back(std::to_string(n));
  return {
      {"Strevo", "", {"90", "91", "100", "101", "102", "200", "201", "202", "300", "400", "500"}, {}},
      {"Pormeda", "", {"100", "101", "102", "103", "104", "105", "106"}, {}},
      {"Dadodaridi", "", {""}, {}},
      {"Rurirudova", "", {"100"}, {}},
      {"Kelvrin", "", kelvrin, {}},
      // The image export of the sample drawing: once through its dialog, once in Auto mode, which takes the
      // settings as they are, into PNG, so that the converter runs too. At 50 dpi (but where the resolution is the
      // key swept) an A0 raster takes well under a second.
      {"Pictavo", "", {""}, {kPictavoDpi}, kMuster},
      {"Pictavo", "", {""}, {kPictavoDpi, kPictavoAuto, kPictavoPng}, kMuster},
      // The stair coupling's setup; the stair commands need the stair program and its dialogs.
      {"Gradivo", "Gradivokop", {"110"}, {}},
      // The component browser (the insertion from the basket reads the basket program's file, the update of the
      // information blocks the database only).
      {"Ruvarodazizoru", "kelvrin", {"100"}, {}},
      // The spreadsheet transfer of three assemblies by the sample profile, into the spreadsheet stand-in.
      {"Tabulor", "", {""}, {}, kBaugruppen},
  };
}

// The values each key is set to in turn.
const std::vector<std::string> kValues = {"0", "-1", "2147483647", "-2147483648", "1e300", "abc", ""};

// The commands swept per key: every key is swept, under the first of the commands that read it.
constexpr std::size_t kCommandsPerKey = 1;

// The bound of one run. Most runs take well under a second; a damaged size may make a gate of the most bars its
// leaves hold (2 x 10,000), which takes some seconds, more under the sanitizers on a loaded machine.
constexpr auto kRunBound = std::chrono::seconds(60);
// A run slower than this (ms) is named in the output.
constexpr long kSlowRun = 2000;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == '\0';
}

// The host of a worker: a work folder of its own, the shipped files as they were seeded.
class SweepHost {
 public:
  SweepHost()
      : host_(qv::TestHostOptions{(folder_.path() / "work").string(), QV_TEST_PLUGIN_DIR,
                                  std::string(QV_TEST_SOURCE_DIR) + "/data"}) {
    work_ = fs::weakly_canonical(folder_.path() / "work");
    for (const auto& entry : fs::recursive_directory_iterator(data_)) {
      if (entry.is_regular_file()) pristine_[fs::relative(entry.path(), data_).string()] = ReadAll(entry.path());
    }
  }

  // The shipped file (relative to data/, compared without case) behind a path the libraries read, or "".
  std::string ShippedFile(const std::string& path) const {
    const std::string relative = Lower(fs::relative(fs::weakly_canonical(path), work_).string());
    for (const auto& [name, bytes] : pristine_) {
      if (Lower(name) == relative) return name;
    }
    return "";
  }

  // Runs one command with the shipped settings, one key set to the value when given.
  struct Outcome {
    int exit = 0;
    bool refused = false;
  };
  Outcome Run(const Library& library, const std::string& command, const std::string& file = "",
              const std::string& section = "", const std::string& key = "", const std::string& value = "") {
    std::map<std::string, qv::IniDocument> changed;
    auto set = [&](const std::string& in, const std::string& s, const std::string& k, const std::string& v) {
      if (changed.count(in) == 0) changed.emplace(in, qv::IniDocument::Parse(pristine_.at(in)));
      changed.at(in).Set(s, k, v);
    };
    for (const Setting& preset : library.presets) set(preset.file, preset.section, preset.key, preset.value);
    if (!file.empty()) set(file, section, key, value);
    // Every settings file as shipped, but the ones changed for this run; a file of another kind changed for an
    // earlier run is restored too.
    for (const auto& [name, bytes] : pristine_) {
      const auto doc = changed.find(name);
      if (doc != changed.end()) {
        WriteAll(work_ / name, doc->second.Serialize());
        dirty_.insert(name);
      } else if (fs::path(name).extension() == ".ini" || dirty_.erase(name) != 0) {
        WriteAll(work_ / name, bytes);
      }
    }
    host_.Execute(library.drawing);
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    qv::Events().Clear();
    const std::size_t errors = host_.Errors().size();
    std::string dll = "C:\\QUORVIS\\";
    if (*library.folder != '\0') dll += std::string(library.folder) + "\\";
    host_.Execute("CallDll " + dll + library.name + ".dll" + (command.empty() ? "" : " " + command));
    return {host_.Errors().size() > errors ? 1 : 0, !qv::MessageBoxes().empty()};
  }

  const std::map<std::string, std::string>& pristine() const { return pristine_; }

 private:
  qv::test::TempFolder folder_;
  fs::path data_ = fs::weakly_canonical(std::string(QV_TEST_SOURCE_DIR) + "/data");
  qv::TestHost host_;
  fs::path work_;
  std::map<std::string, std::string> pristine_;
  std::set<std::string> dirty_;
};

// A key of a shipped file.
struct Key {
  std::string file;  // relative to data/
  std::string section;
  std::string key;
  bool operator<(const Key& o) const {
    return std::tie(file, section, key) < std::tie(o.file, o.section, o.key);
  }
};

// What the recording run found of one library: per command, the keys it read ("" key: a whole section), and the
// captions and labels of its dialogs that showed no words.
struct Recording {
  std::vector<std::set<Key>> reads;  // by command index
  std::vector<std::string> unworded;  // "<command> [<caption>]: <label>", UTF-8
};

// Runs every command of the library once with the shipped settings, in a child, recording its reads.
Recording Record(const Library& library) {
  Recording recording;
  recording.reads.resize(library.commands.size());
  qv::test::TempFolder out;
  const fs::path list = out.path() / "reads.txt";
  const fs::path unwordedList = out.path() / "unworded.txt";
  const pid_t child = fork();
  if (child == 0) {
    alarm(static_cast<unsigned>(library.commands.size() * kRunBound.count()));
    std::ofstream lines(list);
    std::ofstream unworded(unwordedList);
    SweepHost host;
    std::size_t current = 0;
    qv::SetProfileReadRecorder([&](const std::string& path, const std::string& section, const std::string& key) {
      const std::string file = host.ShippedFile(path);
      if (!file.empty()) lines << current << '\t' << file << '\t' << Lower(section) << '\t' << Lower(key) << '\n';
    });
    qv::SetDialogShownRecorder([&](const qv::ShownDialog& dialog) {
      for (const std::string& label : qv::test::UnwordedLabels(dialog)) {
        unworded << library.commands[current] << " [" << qv::AnsiToUtf8(dialog.caption)
                 << "]: " << qv::AnsiToUtf8(label) << '\n';
      }
    });
    for (current = 0; current < library.commands.size(); ++current) {
      host.Run(library, library.commands[current]);
      lines.flush();
      unworded.flush();
    }
    qv::SetProfileReadRecorder({});
    qv::SetDialogShownRecorder({});
    lines.close();
    unworded.close();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "sweep library=%s: the recording run failed (status %d)\n", library.Label().c_str(),
                 status);
    std::exit(1);
  }
  std::ifstream in(list);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::size_t command = 0;
    Key key;
    fields >> command;
    fields.ignore(1);
    std::getline(fields, key.file, '\t');
    std::getline(fields, key.section, '\t');
    std::getline(fields, key.key);
    if (command < recording.reads.size()) recording.reads[command].insert(key);
  }
  std::ifstream unworded(unwordedList);
  while (std::getline(unworded, line)) recording.unworded.push_back(line);
  return recording;
}

// The numeric keys of the library's shipped files: its own settings file and the shipped files its commands read.
std::vector<Key> NumericKeys(const Library& library, const Recording& recording,
                             const std::map<std::string, std::string>& shipped) {
  std::set<std::string> files;
  for (const auto& [name, bytes] : shipped) {
    if (Lower(name) == Lower(library.Path() + ".ini")) files.insert(name);
  }
  for (const auto& reads : recording.reads) {
    for (const Key& key : reads) files.insert(key.file);
  }
  std::vector<Key> keys;
  for (const std::string& file : files) {
    const qv::IniDocument doc = qv::IniDocument::Parse(shipped.at(file));
    for (const std::string& section : doc.Sections()) {
      for (const auto& [key, value] : doc.Entries(section)) {
        if (IsNumber(value)) keys.push_back({file, section, key});
      }
    }
  }
  return keys;
}

// One run of the sweep.
struct Job {
  std::size_t library;
  std::string command;
  Key key;
  std::string value;
};

struct Result {
  bool done = false;
  bool ok = false;
  bool refused = false;
  long ms = 0;
  std::string failure;
};

// A worker: runs the jobs first, first + step, ... reporting "S i" before and "E i exit refused" after each.
[[noreturn]] void Work(const std::vector<Job>& jobs, const std::vector<Library>& libraries, std::size_t first,
                       std::size_t step, int out) {
  SweepHost host;
  for (std::size_t i = first; i < jobs.size(); i += step) {
    const Job& job = jobs[i];
    const std::string start = "S " + std::to_string(i) + "\n";
    if (write(out, start.data(), start.size()) < 0) _exit(3);
    const SweepHost::Outcome outcome =
        host.Run(libraries[job.library], job.command, job.key.file, job.key.section, job.key.key, job.value);
    const std::string end = "E " + std::to_string(i) + " " + std::to_string(outcome.exit) + " " +
                            (outcome.refused ? "1" : "0") + "\n";
    if (write(out, end.data(), end.size()) < 0) _exit(3);
  }
  _exit(0);
}

struct Worker {
  pid_t pid = -1;
  int in = -1;
  std::size_t next = 0;  // the next job of its share it has not finished
  long current = -1;     // the job it runs, -1 none
  Clock::time_point started;
  std::string pending;
};

void Start(Worker& worker, const std::vector<Job>& jobs, const std::vector<Library>& libraries, std::size_t step) {
  int pipes[2];
  if (pipe(pipes) != 0) std::exit(1);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipes[0]);
    Work(jobs, libraries, worker.next, step, pipes[1]);
  }
  close(pipes[1]);
  worker.pid = pid;
  worker.in = pipes[0];
  worker.current = -1;
  worker.started = Clock::now();  // its setup is bounded like a run
  worker.pending.clear();
}

// Ends the worker; the job it ran fails with the reason, and the rest of its share goes to a new worker.
void Fail(Worker& worker, std::vector<Result>& results, const std::string& reason, std::size_t step,
          std::size_t total) {
  // A worker that ends before its first run fails the run it was to begin with.
  if (worker.current < 0 && worker.next < total) worker.current = static_cast<long>(worker.next);
  if (worker.current >= 0) {
    Result& r = results[static_cast<std::size_t>(worker.current)];
    r.done = true;
    r.ok = false;
    r.failure = reason;
    r.ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - worker.started).count();
    worker.next = static_cast<std::size_t>(worker.current) + step;
  }
  close(worker.in);
  worker.in = -1;
  worker.pid = -1;
  worker.current = -1;
  if (worker.next >= total) worker.next = total;
}

std::string Describe(const Job& job, const std::vector<Library>& libraries) {
  const std::string command = job.command.empty() ? "(none)" : job.command;
  return libraries[job.library].Label() + " " + command + " " + job.key.file + " [" + job.key.section +
         "] " + job.key.key + "=\"" + job.value + "\"";
}

void RunAll(const std::vector<Job>& jobs, const std::vector<Library>& libraries, std::vector<Result>& results,
            std::size_t parallel) {
  const std::size_t step = std::max<std::size_t>(1, std::min(parallel, jobs.size()));
  std::vector<Worker> workers(step);
  for (std::size_t w = 0; w < step; ++w) {
    workers[w].next = w;
    Start(workers[w], jobs, libraries, step);
  }
  auto running = [&] {
    return std::any_of(workers.begin(), workers.end(), [](const Worker& w) { return w.in >= 0; });
  };
  while (running()) {
    std::vector<pollfd> fds;
    for (const Worker& w : workers) fds.push_back({w.in, POLLIN, 0});
    poll(fds.data(), fds.size(), 100);
    for (std::size_t w = 0; w < workers.size(); ++w) {
      Worker& worker = workers[w];
      if (worker.in < 0) continue;
      if (fds[w].revents != 0) {
        char buffer[4096];
        const ssize_t n = read(worker.in, buffer, sizeof buffer);
        if (n > 0) {
          worker.pending.append(buffer, static_cast<std::size_t>(n));
        } else {
          // The worker ended: after its share, or during a run.
          int status = 0;
          waitpid(worker.pid, &status, 0);
          const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && worker.current < 0;
          std::string reason = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                   : "ended with status " + std::to_string(WEXITSTATUS(status));
          if (clean) {
            close(worker.in);
            worker.in = -1;
            continue;
          }
          Fail(worker, results, reason + " (a crash or a sanitizer report)", step, jobs.size());
          if (worker.next < jobs.size()) Start(worker, jobs, libraries, step);
          continue;
        }
        std::size_t end;
        while ((end = worker.pending.find('\n')) != std::string::npos) {
          std::istringstream line(worker.pending.substr(0, end));
          worker.pending.erase(0, end + 1);
          char kind = 0;
          long index = 0;
          line >> kind >> index;
          if (kind == 'S') {
            worker.current = index;
            worker.started = Clock::now();
          } else {
            int exit = 0;
            int refused = 0;
            line >> exit >> refused;
            Result& r = results[static_cast<std::size_t>(index)];
            r.done = true;
            r.ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - worker.started).count();
            r.ok = exit == 0 || exit == 1;
            r.refused = refused != 0;
            worker.current = -1;
            worker.next = static_cast<std::size_t>(index) + step;
          }
        }
      }
      if (worker.in >= 0 && Clock::now() - worker.started > kRunBound) {
        kill(worker.pid, SIGKILL);
        waitpid(worker.pid, nullptr, 0);
        Fail(worker, results, "did not end within " + std::to_string(kRunBound.count()) + " s", step, jobs.size());
        if (worker.next < jobs.size()) Start(worker, jobs, libraries, step);
      }
    }
  }
}

// QV_SWEEP_LIBRARIES (names, comma-separated) limits a run by hand to those libraries; unset: all of them.
bool Chosen(const Library& library) {
  const char* chosen = std::getenv("QV_SWEEP_LIBRARIES");
  if (chosen == nullptr || *chosen == '\0') return true;
  std::istringstream names(chosen);
  std::string name;
  while (std::getline(names, name, ',')) {
    if (Lower(name) == Lower(library.name)) return true;
  }
  return false;
}

std::size_t Parallel() {
  if (const char* jobs = std::getenv("QV_SWEEP_JOBS")) return std::max(1, std::atoi(jobs));
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

}  // namespace

int main() {
  const std::vector<Library> libraries = Libraries();
  std::map<std::string, std::string> shipped;
  const fs::path data = std::string(QV_TEST_SOURCE_DIR) + "/data";
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (entry.is_regular_file()) shipped[fs::relative(entry.path(), data).string()] = ReadAll(entry.path());
  }

  std::vector<Job> jobs;
  std::vector<std::size_t> keyCounts(libraries.size(), 0);
  std::vector<bool> built(libraries.size(), false);
  std::vector<std::string> unworded;
  for (std::size_t l = 0; l < libraries.size(); ++l) {
    const Library& library = libraries[l];
    built[l] = Chosen(library) && fs::exists(fs::path(QV_TEST_PLUGIN_DIR) / (library.Path() + ".dll"));
    if (!built[l]) continue;
    const Recording recording = Record(library);
    for (const std::string& line : recording.unworded) unworded.push_back(library.Label() + " " + line);
    const std::vector<Key> keys = NumericKeys(library, recording, shipped);
    keyCounts[l] = keys.size();
    for (const Key& key : keys) {
      std::vector<std::string> readers;
      for (std::size_t c = 0; c < library.commands.size() && readers.size() < kCommandsPerKey; ++c) {
        const std::set<Key>& reads = recording.reads[c];
        const Key exact{key.file, Lower(key.section), Lower(key.key)};
        const Key whole{key.file, Lower(key.section), ""};
        if (reads.count(exact) != 0 || reads.count(whole) != 0) readers.push_back(library.commands[c]);
      }
      for (const std::string& command : readers) {
        for (const std::string& value : kValues) jobs.push_back({l, command, key, value});
      }
    }
  }

  if (std::getenv("QV_SWEEP_LIST") != nullptr) {
    for (const Job& job : jobs) std::printf("job %s\n", Describe(job, libraries).c_str());
    std::fflush(stdout);
  }
  std::vector<Result> results(jobs.size());
  const Clock::time_point start = Clock::now();
  const std::size_t parallel = Parallel();
  RunAll(jobs, libraries, results, parallel);
  std::printf("sweep runs=%zu workers=%zu seconds=%lld\n", jobs.size(), parallel,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count()));

  int failures = 0;
  for (const std::string& line : unworded) {
    ++failures;
    std::fprintf(stderr, "sweep dialog without words: %s\n", line.c_str());
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (results[i].done && results[i].ok) continue;
    ++failures;
    std::fprintf(stderr, "sweep failed: %s: %s\n", Describe(jobs[i], libraries).c_str(),
                 results[i].done ? results[i].failure.c_str() : "not run");
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (results[i].ms > kSlowRun) {
      std::printf("sweep slow: %s: %ld ms\n", Describe(jobs[i], libraries).c_str(), results[i].ms);
    }
  }
  for (std::size_t l = 0; l < libraries.size(); ++l) {
    if (!built[l]) continue;
    int runs = 0;
    int refused = 0;
    long slowest = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (jobs[i].library != l) continue;
      ++runs;
      refused += results[i].refused ? 1 : 0;
      slowest = std::max(slowest, results[i].ms);
    }
    std::printf("sweep library=%s keys=%zu values=%zu runs=%d refused=%d slowest_ms=%ld\n",
                libraries[l].Label().c_str(), keyCounts[l], kValues.size(), runs, refused, slowest);
  }
  return failures == 0 ? 0 : 1;
}
