// A work folder with a component database of the test's own behind the data source "Quor_Ruvarodazizoru".
#pragma once

#include <string>
#include <vector>

#include "foundation/part_preview.h"
#include "testhost/odbc_setup.h"
#include "tests/foundation/ui_fixture.h"
#include "tests/support/sqlite_source.h"

namespace qv::test {

class CatalogueFixture : public UiFixture {
 protected:
  CatalogueFixture() {
    WriteWorkFile("odbc/odbcinst.ini", "[SQLite3]\r\nDriver=libsqlite3odbc.so\r\n");
    WriteWorkFile("odbc/odbc.ini",
                  "[Quor_Ruvarodazizoru]\r\nDriver=SQLite3\r\nDatabase=C:\\QUORVIS\\kelvrin\\test.db\r\n");
    ConfigureOdbcSources(work().string());
    std::filesystem::create_directories(work() / "kelvrin");
    std::string schema = ReadBytes(std::string(QV_TEST_SOURCE_DIR) + "/tools/catalogue/baugruppen.sql");
    schema.erase(schema.find_last_of(';') + 1);  // the driver takes one statement and nothing after it
    SqliteRun(work() / "kelvrin" / "test.db", {schema});
  }
  ~CatalogueFixture() override { DrawPartPreview(nullptr, nullptr, nullptr, nullptr); }

  // Adds an article; the columns not given stay NULL. Values are SQL literals ("'Blüte'", "1").
  void AddArticle(const std::vector<std::pair<std::string, std::string>>& columns) {
    std::string names, values;
    for (const auto& [name, value] : columns) {
      names += (names.empty() ? "" : ", ") + name;
      values += (values.empty() ? "" : ", ") + value;
    }
    SqliteRun(work() / "kelvrin" / "test.db", {"INSERT INTO Baugruppen (" + names + ") VALUES (" + values + ")"});
  }
};

}  // namespace qv::test
