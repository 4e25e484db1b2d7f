// The workbooks the spreadsheet stand-in holds, seen in place for its own save: the cells are read where they lie
// rather than copied first (platform/spreadsheet.h's SpreadsheetInstances copies them, for tests).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/spreadsheet.h"

namespace qv {

struct SpreadsheetBookView {
  const std::string& name;
  std::vector<const SpreadsheetSheet*> sheets;  // in order
  int activeSheet;                              // from 1
  const std::map<std::string, std::string>& names;
};

// Every workbook open in any instance, instance by instance, each in its instance's order. The view is good only
// during the call.
void ForEachOpenWorkbook(const std::function<void(const SpreadsheetBookView&)>& visit);

}  // namespace qv
