// Inside the platform: the ODBC calls in UTF-8, apart from the code-page conversions of odbc.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/odbc.h"

namespace qv::detail {

// OdbcQuery and OdbcExecute with every text in UTF-8, as the data source holds it.
OdbcTable OdbcQueryUtf8(const std::string& connection, const std::string& sql);
std::string OdbcExecuteUtf8(const std::string& connection, const std::vector<std::string>& statements);

}  // namespace qv::detail
