// The steel-profile catalogue: one profile record, the profile table, and the profile table file's reader.
//
// The file is INI syntax: section "Profile" holds "Anz" and the records "1" to "Anz", each one line of twelve
// fields separated by ";" in the file order Matchcode;Typ;Breite;Höhe;Wandstärke;Gewicht/m;Artikelnummer;ra;ri;
// Preis/kg;Norm;Hersteller. A line is split from its right end, so a short line fills the record from the
// Hersteller backwards and a long line keeps its twelve rightmost fields. The table holds the records in file
// order, so an index into a list filled from it is an index into the table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/object.h"
#include "platform/win_types.h"

// A plain record: it keeps the run-time class and serialisation of CObject; only its destructor is its own.
class CQuorProfilliste : public CObject {
 public:
  // The record's text fields: 49 characters and a terminating zero, the Typ 9 and a zero. A longer text from
  // the file is cut to its field, and the cut said (qv::ParseProfileRecord).
  static constexpr int kTextBytes = 50;
  static constexpr int kTypBytes = 10;

  CQuorProfilliste();
  ~CQuorProfilliste() override;

  void Clear();

  char matchcode[kTextBytes];
  char typ[kTypBytes];
  double breite;
  double hoehe;
  double wandstaerke;
  double gewichtProMeter;  // kg per metre of length
  char artikelnummer[kTextBytes];
  double ra;  // outer corner radius
  double ri;  // inner corner radius
  char norm[kTextBytes];
  double preisProKg;
  char hersteller[kTextBytes];
};

// The records of the profile table file in file order; the holder deletes the records (DeleteProfileTable).
using CProfilTabelle = CTypedPtrArray<CObArray, CQuorProfilliste*>;

namespace qv {

// A record line is read into a buffer of this size, so at most kProfileLineBytes - 1 characters of it count. A
// longer line is cut there, its rightmost fields lost, and the cut said once at the command's end
// (foundation/cut_on_reading.h).
constexpr int kProfileLineBytes = 255;
// The name of the profile table file is read into a buffer of this size.
constexpr int kProfileFileNameBytes = 255;
constexpr int kProfileFieldCount = 12;
// The most records a table holds (real tables hold thousands): a larger "Anz" is read as this, so that a damaged
// count does not have a reader make billions of records, and the command says what it cut.
constexpr int kMaxProfileRecords = 100000;

// Positions of the fields in a record line (the file order).
enum ProfileFileField {
  kMatchcodeField,
  kTypField,
  kBreiteField,
  kHoeheField,
  kWandstaerkeField,
  kGewichtField,
  kArtikelnummerField,
  kRaField,
  kRiField,
  kPreisField,
  kNormField,
  kHerstellerField,
};

using ProfileFieldTexts = std::array<std::string, kProfileFieldCount>;

// The section, the count key and the default text of a missing record.
inline constexpr const char* kProfileSection = "Profile";
inline constexpr const char* kProfileCountKey = "Anz";
inline constexpr const char* kMissingProfileRecord = "Profil";

// The profile table file named by key "Stahlprofile1" of section "Standards" in the settings file in effect
// (default "Stahlprofile1.dat"). Every reader and writer asks at the moment it needs the file.
std::string ProfileTableFileName();

// "Anz" of the file, read up to `limit` (never beyond kMaxProfileRecords), a larger count noted for the running
// command (qv::CountReadUpTo): default 0 for the table loader, 1 for the readers that want one record even without
// a file.
int ReadProfileCount(const std::string& file, int defaultCount, int limit = kMaxProfileRecords);

// Record `number` ("1" ...) as text, "Profil" when the key is missing, cut to kProfileLineBytes - 1 characters;
// a cut is noted for the running command ("Datensatz <number>" of `file`, qv::NoteCutOnReading).
std::string ReadProfileRecordLine(const std::string& file, int number);

// The record lines of the file's section "Profile" from one reading of the file, each found as
// ReadProfileRecordLine finds it: the first key of that name (without case), the text up to a NUL, cut to the
// buffer and the cut noted; "Profil" for a missing key. For a reader of the whole table, which would otherwise
// look at the file once per record.
class RecordLines {
 public:
  explicit RecordLines(const std::string& file);
  std::string Line(int number) const;
  // The line as the file holds it, not cut: for the editor, which writes back what the user did not change.
  std::string WholeLine(int number) const;

 private:
  std::string file_;
  std::unordered_map<std::string, std::string> lines_;
};

// The twelve field texts of a record line in file order, taken from the line's right end; texts unchanged,
// blanks included; fields the line does not have are empty.
ProfileFieldTexts SplitProfileRecord(std::string_view line);

// The twelve field texts joined into a record line (the inverse of SplitProfileRecord for texts without ";").
std::string JoinProfileRecord(const ProfileFieldTexts& fields);

// Fills a record from a record line: texts cut to their field, numbers evaluated by the host (a number or an
// arithmetic expression; a text the host cannot evaluate leaves 0).
void ParseProfileRecord(std::string_view line, CQuorProfilliste* record);
// The same for the line of record `number` of `file`, noting each text cut to its field for the running command
// ("Datensatz <number>, Feld "<name>"", qv::NoteCutOnReading). Every reader of the file takes this one.
void ParseProfileRecord(std::string_view line, CQuorProfilliste* record, const std::string& file, int number);
// Gives `to` every field of `from` (a record, a CObject, cannot be copied whole).
void CopyProfileFields(const CQuorProfilliste& from, CQuorProfilliste* to);

// Deletes every record of the table and empties it.
void DeleteProfileTable(CProfilTabelle* table);

}  // namespace qv

// Empties the table and appends one new record per key "1" to "Anz" of the file, each read as
// ReadProfileRecordLine reads it (the file is read once for all of them). Returns "Anz" as read (0 when the file
// or the key is missing). Records the table held before are not deleted: call it on an empty table.
int LoadProfileTable(const char* file, CProfilTabelle* table);

// Appends the Matchcode of every record, in table order, to the list of the dialog's combo box and returns 0;
// returns -1 and adds nothing when the table is empty.
int FillProfileCombo(HWND dialog, int comboId, const CProfilTabelle* table);
