// Benchmark of the perforated sheet: command 100 of the built Rurirudova.dll in the stand-in host, for sheets of
// about 1,000, 10,000 and 100,000 circular holes, the user placing the sheet at 0,0 and then cancelling.
//
// Per size one line "holes=N ms=T peak_kb=P element_kb=E":
//   T  the time of the start request less that of a one-hole sheet (the fixed start-up), the median of several runs,
//      as the process's processor time, so that other work on a busy machine does not count;
//   P  the peak of heap bytes in use during the command less those in use after it: the library's working
//      memory beyond the host's copy (this program counts every allocation of the process);
//   E  N * (sizeof(ElementEntry) + sizeof(CircleData)), the element data handed to the host.
// Goals: for 100,000 holes T under 50 ms on one core and P under 2 E; T and P grow linearly (the 100,000 line
// within 15 times the 10,000 line). Then the peer, perforated_peer.py, builds the same circles of the 10,000 and
// the 100,000 sheet as an ezdxf drawing; per size one line "holes=N peer_ms=T peer_file_ms=F ratio=R":
//   T  the peer's drawing with its circles in memory, like for like with ours, which hands elements to the host;
//   F  the same with the DXF file written (about 10 MB for 100,000 holes), which ours does not do;
//   R  T over our time of that size.
// Every time is the median of at least five runs.
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/records.h"
#include "platform/user_script.h"
#include "testhost/test_host.h"

namespace {

// Heap bytes in use and their peak, as the allocator hands them out.
std::size_t g_inUse = 0;
std::size_t g_peak = 0;

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  g_inUse += malloc_usable_size(p);
  g_peak = std::max(g_peak, g_inUse);
  return p;
}

void Release(void* p) {
  if (p == nullptr) return;
  g_inUse -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

struct Sheet {
  long holes;
  double length, width;
  int columns, rows;  // of holes
};

// Pitches 10, margins 20, holes of 5: (L - 45) / 10 + 1 holes a row.
constexpr Sheet kOneHole{1, 45, 45, 1, 1};
constexpr Sheet kSheets[] = {{1000, 1040, 140, 100, 10}, {10000, 1040, 1040, 100, 100}, {100000, 4040, 2540, 400, 250}};
// The peer is compared from this size on.
constexpr long kPeerFromHoles = 10000;
// Runs of the peer per size, each building the whole drawing (the median is printed).
constexpr int kPeerRuns = 5;

// Processor time of this (single-threaded) process in ms, system time included.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Measure {
  double ms = 0;
  std::size_t peakBytes = 0;
};

class Bench {
 public:
  explicit Bench(const std::filesystem::path& work)
      : work_(work), host_(qv::TestHostOptions{work.string(), QV_BENCH_PLUGIN_DIR,
                                               std::string(QV_BENCH_SOURCE_DIR) + "/data"}) {
    std::ifstream in(work / "Rurirudova.ini", std::ios::binary);
    shipped_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // One run of a sheet: its processor time and working memory.
  Measure Once(const Sheet& sheet) {
    char keys[256];
    std::snprintf(keys, sizeof keys,
                  "[Lochblech]\r\nBlechbreite=%g\r\nBlechhoehe=%g\r\nDurchmesser=5\r\nTeilungx=10\r\nTeilungy=10\r\n"
                  "Randx=20\r\nRandy=20\r\nRandRechts=20\r\nRandOben=20\r\n",
                  sheet.length, sheet.width);
    {
      std::ofstream out(work_ / "Rurirudova.ini", std::ios::binary | std::ios::trunc);
      out << shipped_ << keys;
    }
    host_.Execute("PrtNew");
    // The default user: "auf 0,0 platzieren" once, then "Abbrechen" when the dialog shows again.
    qv::UserScript::Instance().Reset();
    g_peak = g_inUse;
    const double start = CpuMs();
    host_.Execute("CallDll C:\\QUORVIS\\Rurirudova.dll 100");
    Measure m;
    m.ms = CpuMs() - start;
    m.peakBytes = g_peak - g_inUse;
    if (!host_.Errors().empty()) {
      std::fprintf(stderr, "host fault: %s\n", host_.Errors().front().c_str());
      std::exit(1);
    }
    return m;
  }

  // Runs of the sheet each paired with a run of the one-hole sheet: the median of the differences in time (a
  // busy machine's noise falls out) and the largest working memory.
  Measure Run(const Sheet& sheet, int runs) {
    std::vector<double> differences;
    Measure result;
    for (int run = 0; run < runs; ++run) {
      const double fixed = Once(kOneHole).ms;
      const Measure m = Once(sheet);
      differences.push_back(m.ms - fixed);
      result.peakBytes = std::max(result.peakBytes, m.peakBytes);
    }
    std::sort(differences.begin(), differences.end());
    result.ms = std::max(0.0, differences[differences.size() / 2]);
    return result;
  }

  // The number of circles in the drawing after the last run.
  long Circles() {
    long circles = 0;
    host_.drawing().ForEach([&](const qv::Element& e) { circles += e.type == kTypeCircle ? 1 : 0; });
    return circles;
  }

 private:
  std::filesystem::path work_;
  qv::TestHost host_;
  std::string shipped_;
};

// The peer's medians in ms: the drawing in memory and with its file written.
struct PeerTimes {
  double inMemory = -1;  // negative when the peer could not run
  double withFile = -1;
};

PeerTimes RunPeer(const std::filesystem::path& dxf, const Sheet& sheet) {
  // Debian's ezdxf belongs to the system's interpreter, which another python3 on the path may hide.
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command = python + " '" + QV_BENCH_SOURCE_DIR + "/bench/perforated_peer.py' '" + dxf.string() +
                              "' " + std::to_string(sheet.columns) + " " + std::to_string(sheet.rows) + " " +
                              std::to_string(kPeerRuns) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  PeerTimes times;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    if (std::sscanf(line, "ms=%lf file_ms=%lf", &times.inMemory, &times.withFile) != 2) {
      std::fprintf(stderr, "peer: %s", line);
    }
  }
  return pclose(pipe) == 0 ? times : PeerTimes{};
}

}  // namespace

int main() {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("qv_perforated_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  std::vector<std::pair<const Sheet*, double>> ours;  // the sizes the peer is compared at, with our time
  {
    Bench bench(root / "work");
    for (int run = 0; run < 3; ++run) bench.Once(kOneHole);  // warms the files and the host up
    for (const Sheet& sheet : kSheets) {
      const Measure m = bench.Run(sheet, sheet.holes >= 100000 ? 11 : 21);
      const long circles = bench.Circles();
      if (circles != sheet.holes) {
        std::fprintf(stderr, "sheet of %ld holes drew %ld\n", sheet.holes, circles);
        return 1;
      }
      const double ms = m.ms;
      const std::size_t elementBytes = static_cast<std::size_t>(sheet.holes) * (sizeof(ElementEntry) + sizeof(CircleData));
      std::printf("holes=%ld ms=%.2f peak_kb=%zu element_kb=%zu\n", sheet.holes, ms, m.peakBytes / 1024,
                  elementBytes / 1024);
      if (sheet.holes >= kPeerFromHoles) ours.emplace_back(&sheet, ms);
    }
  }
  for (const auto& [sheet, ms] : ours) {
    const PeerTimes peer = RunPeer(root / "perforated_peer.dxf", *sheet);
    if (peer.inMemory < 0) {
      std::printf("holes=%ld peer_ms=unavailable peer_file_ms=unavailable ratio=unavailable (python3 with ezdxf is "
                  "needed)\n",
                  sheet->holes);
      continue;
    }
    std::printf("holes=%ld peer_ms=%.1f peer_file_ms=%.1f ratio=%.1f\n", sheet->holes, peer.inMemory, peer.withFile,
                ms > 0 ? peer.inMemory / ms : 0.0);
  }
  std::filesystem::remove_all(root);
  return 0;
}
