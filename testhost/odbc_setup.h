// The ODBC data sources of a work folder: the shipped odbc.ini and odbcinst.ini made effective for unixODBC.
#pragma once

#include <string>

namespace qv {

// The work folder's "odbc\odbc.ini" names the data sources with Windows paths
// ("Database=C:\QUORVIS\kelvrin\Ruvarodazizoru.db") and its "odbc\odbcinst.ini" the drivers by file name
// ("Driver=libsqlite3odbc.so"). This
// writes their effective copies into "<work folder>/.odbc/" (every "Database" of a data source of SQLite's driver
// mapped to the file system, that of any other driver, a server's database, kept as it is; every driver file without
// a folder found beside the SQLite ODBC driver the build found) and points unixODBC at them
// (ODBCSYSINI, ODBCINI). A work folder without them gets empty ones, so no data source of another work folder
// or of the system is reached. A copy is replaced whole and only when its text changes, so that a host started
// at the same moment in the folder never reads one half written.
void ConfigureOdbcSources(const std::string& workFolder);

}  // namespace qv
