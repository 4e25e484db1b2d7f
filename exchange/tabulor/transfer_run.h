// The spreadsheet transfer: the start dialog, the part list from the host through a format file, the transfer
// file, and the cells of the profile's tables filled in the spreadsheet program.
#pragma once

namespace tabulor {

void RunSpreadsheetTransfer();

}  // namespace tabulor
