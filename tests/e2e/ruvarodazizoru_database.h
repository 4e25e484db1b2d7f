// The work folder of the component-database tests that change records: the data source "Quor_Ruvarodazizoru" is
// a fresh SQLite file kelvrin\test.db holding the shipped table, or the PostgreSQL server's database when a test
// runs on it, read and written by the test through ODBC.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/odbc.h"
#include "testhost/odbc_setup.h"
#include "tests/support/catalogue_backends.h"
#include "tests/support/e2e_host.h"

namespace qv::test {

// The header line of an article file as the export writes it: the 27 names.
inline constexpr const char* kArticleFileHeader =
    "Herstellerartikelnummer\tKlasse\tKlasse2\tDatei\tBezeichnung\tNorm\tEinheit\tWerkstoff\tGewicht\t"
    "Verzinkungsgewicht\tOberflaeche\tBemerkung\tHersteller\tHerstellerartikelnummer_gespiegelt\tArtikelnummer\t"
    "Artikelnummer_gespiegelt\tPreis\tWaehrungseinheit\tgesperrt\tID\tAnsicht\tMassstabfaktor\tEditID\tTiefe\t"
    "Breite\tHoehe\tSeite\r\n";

class RuvarodazizoruDatabaseTest : public E2eHostTest {
 protected:
  // Writes the browser's settings and the data source, makes the table and adds the records. False when the
  // backend is not there in this run (the test then skips).
  bool PrepareDatabase(const std::string& settings, const std::vector<std::string>& records,
                       Backend backend = Backend::Sqlite) {
    WriteWorkFile("kelvrin/Ruvarodazizoru.ini", settings);
    WriteWorkFile("odbc/odbcinst.ini", "[SQLite3]\r\nDriver=libsqlite3odbc.so\r\n");
    WriteWorkFile("odbc/odbc.ini",
                  "[Quor_Ruvarodazizoru]\r\nDriver=SQLite3\r\nDatabase=C:\\QUORVIS\\kelvrin\\test.db\r\n");
    ConfigureOdbcSources(work().string());
    connection_ = BackendConnection(backend, work() / "kelvrin" / "test.db");
    if (!PrepareCatalogue(backend, connection_)) return false;
    if (backend == Backend::Postgres) {
      // The data source of the work folder is the server's database.
      std::string server = PostgresSettings();
      for (char& c : server) c = c == ';' ? '\n' : c;
      WriteBytes(work() / ".odbc" / "odbc.ini",
                 "[Quor_Ruvarodazizoru]\nDriver=" + PostgresDriver() + "\n" + server + "\n");
    }
    Run(records);
    ClearMessageBoxes();
    return true;
  }

  void Run(const std::vector<std::string>& statements) { ASSERT_EQ(OdbcExecute(connection_, statements), ""); }

  std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    const OdbcTable table = OdbcQuery(connection_, sql);
    EXPECT_TRUE(table.ok) << table.error;
    return table.rows;
  }

  std::string connection_;
};

}  // namespace qv::test
