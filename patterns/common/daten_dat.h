// CDatenDat: reader of data files in INI syntax whose sections hold "Anz" and the records "1" to "Anz", each a
// line of fields separated by ";" (the hole table "Bohrungen.ini", the shaft data file).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CDatenDat {
 public:
  // A record holds at most this many characters (its line buffer less the NUL) ...
  static constexpr int kLineBytes = 255;
  // ... and at most this many fields; the pieces after the fiftieth are dropped.
  static constexpr int kMaxFields = 50;
  static constexpr int kFieldBytes = 255;
  static constexpr int kFileBytes = 256;
  // A section lists at most this many records: real tables hold tens or hundreds, and a damaged "Anz" (two billion)
  // must not keep a dialog reading missing keys for hours. A count beyond it is refused with a word to the user,
  // never read cut.
  static constexpr int kMaxRecords = 10000;

  // Results of ReadEntry and SplitLine.
  static constexpr int16_t kSplit = 0;
  static constexpr int16_t kEmptyRecord = 1;
  static constexpr int16_t kNoSeparator = 2;

  CDatenDat();
  virtual ~CDatenDat();

  // An empty (or null) path returns 1 and keeps the previous file; otherwise the file becomes the path (cut to
  // its buffer) and the result is 0.
  int SetFileName(const char* path);
  // The integer "Anz" of the section (0 when missing), kept as the record count and returned.
  int ReadCount(const char* section);
  // ReadCount where it is at most kMaxRecords; beyond it 0 (the record count too), after a message naming the file,
  // the section and the bound (CountWithinBound).
  int ReadCountWithinBound(const char* section);
  // The one bound of every reader of these tables: a section's count as read where it is at most kMaxRecords, else
  // 0 after a message naming the file, the section and the bound (qv::ListCountFits). For a reader that reads the
  // count itself (with a default of its own).
  static int CountWithinBound(const std::string& file, const std::string& section, int count);
  // Reads key "<index>" of the section (the default text when the key is missing) into the line and splits it
  // (SplitLine).
  int16_t ReadEntry(int index, const char* section, const char* defaultText);
  // Takes a record's text (at most kLineBytes - 1 characters of it) as the line and splits it: 1 for an empty
  // line, 2 for a line without separator (the fields keep what they held), else 0 with the fields and their
  // count; a trailing separator yields a last, empty field.
  int16_t SplitLine(std::string_view text);
  // The field's text evaluated by the host into a value preset to 0; 0 for a field index outside the record.
  double GetDouble(int field);
  // The field's text converted as atoi does; 0 for a field index outside the record.
  int GetInt(int field);

  // The field's text; "" for an index outside 0..kMaxFields-1.
  const char* Field(int field) const;

  int32_t recordCount = 0;
  int32_t fieldCount = 0;
  char fields[kMaxFields][kFieldBytes];
  uint8_t debug = 0;  // 1 shows every field in a message box while a record is split
  char line[kLineBytes];
  char separator[2];
  char file[kFileBytes];
};
