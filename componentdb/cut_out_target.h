// The macro file a cut-out may write: never a file the run reads from (the loaded drawing, the component table's
// database file); a file that other components name as their drawing, or any other file that is there already, only
// when the user answers "Ja" to a question naming it. Asked before anything is written, so that "Nein" leaves the
// file, the records and the drawing as they were.
#pragma once

#include <string>
#include <vector>

// The designations of the components whose macro file is the file, in the table's order: each record's file
// (its name behind the part folder, or whole where it names a drive) compared as the platform compares files.
std::vector<std::string> ComponentsNamingFile(const std::string& file, const std::string& partFolder);

// True when the cut-out may write the macro file; false after the refusal was said or the user answered "Nein".
// The data source's refusal is thrown (`CDBException*`), as the cut-out's other record sets throw it.
bool CutOutMayWrite(const std::string& file, const std::string& partFolder);
