// The data source "Quor_Ruvarodazizoru" of the benchmarks that change the component table: a fresh SQLite file
// kelvrin\bench.db of the work folder holding the shipped table, or, when the run names a PostgreSQL server in
// QV_TEST_POSTGRES (as tools/test_postgres.sh sets it for the tests), the server's database with the table made
// anew. Run by hand against a server: QV_TEST_POSTGRES="Servername=<socket folder>;Port=<n>;Database=<name>;
// Username=<user>" build/bench/bench_<name>.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "platform/odbc.h"
#include "testhost/odbc_setup.h"
#include "tests/support/catalogue_backends.h"

namespace qv::bench {

inline test::Backend ComponentTableBackend() {
  return test::PostgresSettings().empty() ? test::Backend::Sqlite : test::Backend::Postgres;
}

inline const char* ComponentTableBackendName() {
  return ComponentTableBackend() == test::Backend::Sqlite ? "sqlite" : "postgres";
}

// Writes the component database's settings and the data source into the work folder and makes the table "Baugruppen"
// empty and new; the connection string through which the benchmark itself reaches it.
inline std::string PrepareComponentTable(const std::filesystem::path& work, const std::string& settings) {
  std::filesystem::create_directories(work / "kelvrin");
  std::filesystem::create_directories(work / "odbc");
  std::ofstream(work / "kelvrin" / "Ruvarodazizoru.ini", std::ios::binary) << settings;
  std::ofstream(work / "odbc" / "odbcinst.ini", std::ios::binary) << "[SQLite3]\r\nDriver=libsqlite3odbc.so\r\n";
  std::ofstream(work / "odbc" / "odbc.ini", std::ios::binary)
      << "[Quor_Ruvarodazizoru]\r\nDriver=SQLite3\r\nDatabase=C:\\QUORVIS\\kelvrin\\bench.db\r\n";
  ConfigureOdbcSources(work.string());
  const test::Backend backend = ComponentTableBackend();
  const std::string connection = test::BackendConnection(backend, work / "kelvrin" / "bench.db");
  test::PrepareCatalogue(backend, connection);
  if (backend == test::Backend::Postgres) {
    std::string server = test::PostgresSettings();
    for (char& c : server) c = c == ';' ? '\n' : c;
    std::ofstream(work / ".odbc" / "odbc.ini", std::ios::binary)
        << "[Quor_Ruvarodazizoru]\nDriver=" << test::PostgresDriver() << "\n" << server << "\n";
  }
  return connection;
}

// Runs statements on the table; a failure is said on stderr, as the figures after it mean little.
inline void RunOnComponentTable(const std::string& connection, const std::vector<std::string>& statements) {
  const std::string error = OdbcExecute(connection, statements);
  if (!error.empty()) std::fprintf(stderr, "bench database: %s\n", error.c_str());
}

// Adds the articles "H-<first>".."H-<last>" of maker "X" in class "K", designed "Bauteil <n>", in one statement.
inline std::string ArticlesStatement(int first, int last) {
  return "INSERT INTO Baugruppen (Bezeichnung, Einheit, Klasse, Hersteller, Herstellerartikelnummer, Artikelnummer, "
         "Werkstoff, Gewicht, Norm, Datei, gesperrt, Preis, Waehrungseinheit, Massstabsfaktor) "
         "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(last) + ") "
         "SELECT 'Bauteil ' || i, 'Stk', 'K', 'X', 'H-' || i, 'A-' || i, "
         "'S235JR', '1.5', 'DIN 580', '\\Teile\\T' || i || '.mac', 0, '9.90', 'EUR', '1' FROM n";
}

// Wall time in ms: what the data source spends syncing its files counts too.
inline double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct CommandTimes {
  double ms = 0.0;     // wall time
  double cpuMs = 0.0;  // processor time of this thread
};

// Prints one size's line: the backend, what the size holds (`what`), its times and, after the first size, the ratio
// of its wall time to the one before (`previous`, which it then takes).
inline void PrintSize(const std::string& what, const CommandTimes& times, double* previous) {
  std::printf("backend=%s %s ms=%.1f cpu_ms=%.1f", ComponentTableBackendName(), what.c_str(), times.ms, times.cpuMs);
  if (*previous > 0.0) std::printf(" ratio=%.1f", times.ms / *previous);
  std::printf("\n");
  std::fflush(stdout);
  *previous = times.ms;
}

// The work folder of a whole run, with the component database's settings and data source, and a host that has
// bound the library. One for the run: the ODBC driver manager keeps what it read of a data source's settings for a
// while, so the data source of a second work folder, of the same name, would not be found.
class ComponentDatabaseHost {
 public:
  explicit ComponentDatabaseHost(const std::string& settings)
      : connection_(PrepareComponentTable(folder_.Work(), settings)) {
    folder_.Host().Execute("CallDll \"C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll\"");
  }

  TestHost& Host() { return folder_.Host(); }
  std::filesystem::path Work() const { return folder_.Work(); }
  // How the benchmark itself reaches the table.
  const std::string& Connection() const { return connection_; }

  // Runs a command of the library ("100", "103"), timed.
  CommandTimes Run(const std::string& command) {
    CommandTimes times;
    const double cpu = CpuMilliseconds();
    const double wall = WallMilliseconds();
    folder_.Host().Execute("CallDll C:\\QUORVIS\\kelvrin\\Ruvarodazizoru.dll " + command);
    times.ms = WallMilliseconds() - wall;
    times.cpuMs = CpuMilliseconds() - cpu;
    return times;
  }

 private:
  HostOnTempFolder folder_;
  std::string connection_;
};

}  // namespace qv::bench
