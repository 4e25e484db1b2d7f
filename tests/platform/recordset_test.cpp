// The record set over a real data source: the statement it runs, the walk, adding, editing and deleting by the
// key, bound values, failures thrown with the driver's message, and the file the data source keeps. On SQLite, and
// on PostgreSQL when the run has a server.
#include "platform/recordset.h"

#include "platform/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/faults.h"
#include "platform/held_while_working.h"
#include "platform/paths.h"
#include "tests/support/catalogue_backends.h"

namespace qv::test {
namespace {

// A record set of some of the component table's columns, one of each kind.
class Teile : public CRecordset {
 public:
  explicit Teile(std::string connection, CDatabase* database = nullptr)
      : CRecordset(database), connection_(std::move(connection)) {
    m_nFields = 6;
  }
  CString GetDefaultConnect() override { return "ODBC;" + connection_; }
  CString GetDefaultSQL() override { return "[Baugruppen]"; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    RFX_Long(pFX, "[ID]", id);
    RFX_Text(pFX, "[Bezeichnung]", bezeichnung);
    RFX_Text(pFX, "[Klasse]", klasse);
    RFX_Bool(pFX, "[gesperrt]", gesperrt);
    RFX_Date(pFX, "[gesperrt_seit]", seit);
    RFX_Double(pFX, "[Breite]", breite);
  }

  LONG id = 0;
  CString bezeichnung;
  CString klasse;
  BOOL gesperrt = FALSE;
  int64_t seit = 0;
  double breite = 0.0;

 private:
  std::string connection_;
};

class RecordsetTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    connection_ = BackendConnection(GetParam(), folder_.path() / "teile.db");
    if (!PrepareCatalogue(GetParam(), connection_)) GTEST_SKIP() << "no PostgreSQL server in this run";
  }

  std::unique_ptr<Teile> Open(const std::string& filter = {}, const std::string& sort = {}) {
    auto set = std::make_unique<Teile>(connection_);
    set->m_strFilter = filter;
    set->m_strSort = sort;
    set->Open();
    return set;
  }

  // Adds a record through a record set of its own, as every caller does.
  void Add(const std::string& bezeichnung, const std::string& klasse, BOOL gesperrt = FALSE) {
    auto set = Open();
    set->AddNew();
    set->bezeichnung = bezeichnung;
    set->klasse = klasse;
    set->gesperrt = gesperrt;
    EXPECT_TRUE(set->Update());
  }

  // The designations the caller's walk visits: open, first, then while i < records reached so far.
  std::vector<std::string> Walk(const std::string& filter, const std::string& sort) {
    auto set = Open(filter, sort);
    std::vector<std::string> seen;
    set->MoveFirst();
    for (long i = 0; i < set->GetRecordCount(); ++i) {
      seen.push_back(set->bezeichnung);
      set->MoveNext();
    }
    return seen;
  }

  std::string Failure(const std::function<void()>& action) {
    try {
      action();
    } catch (CDBException* e) {
      std::string message = e->m_strError;
      e->Delete();
      return message;
    }
    return "";
  }

  TempFolder folder_;
  std::string connection_;
};

TEST_P(RecordsetTest, StatementIsTheColumnListWithFilterAndSortWhenSet) {
  EXPECT_EQ(Open()->GetSQL(), "SELECT ID, Bezeichnung, Klasse, gesperrt, gesperrt_seit, Breite FROM Baugruppen");
  EXPECT_EQ(Open("[Klasse] = 'A'", "Bezeichnung DESC")->GetSQL(),
            "SELECT ID, Bezeichnung, Klasse, gesperrt, gesperrt_seit, Breite FROM Baugruppen WHERE Klasse = 'A' "
            "ORDER BY Bezeichnung DESC");
  auto set = Open();
  EXPECT_TRUE(set->CanUpdate());
  EXPECT_TRUE(set->IsEOF());
  EXPECT_EQ(set->GetRecordCount(), 0);
}

TEST_P(RecordsetTest, WalkVisitsEveryRecordInSortOrderAndCountsRecordsReached) {
  for (const char* name : {"Cäsar", "Anton", "Berta"}) Add(name, "A");
  Add("Dora", "B");
  EXPECT_EQ(Walk("Klasse = 'A'", "Bezeichnung"), (std::vector<std::string>{"Anton", "Berta", "Cäsar"}));

  auto set = Open("", "Bezeichnung");
  EXPECT_EQ(set->GetRecordCount(), 1);
  set->MoveNext();
  set->MoveNext();
  EXPECT_EQ(set->GetRecordCount(), 3);
  set->MoveFirst();
  EXPECT_EQ(set->GetRecordCount(), 3);  // moving back reaches nothing new
  set->MoveNext();
  set->MoveNext();
  set->MoveNext();
  set->MoveNext();
  EXPECT_TRUE(set->IsEOF());
  EXPECT_EQ(set->GetRecordCount(), 4);
  EXPECT_NE(Failure([&] { set->MoveNext(); }), "");
}

// Every field set is written, FALSE, 0 and "" included, so that a column without a default holds what was set.
TEST_P(RecordsetTest, AddNewWritesTheFieldsSetWhateverTheirValueAndTheSourceAssignsTheKey) {
  Add("Anton", "A");
  Add("Berta", "A", TRUE);
  auto set = Open("", "ID");
  EXPECT_GT(set->id, 0);
  const LONG first = set->id;
  EXPECT_EQ(set->klasse, "A");
  EXPECT_EQ(set->gesperrt, FALSE);
  set->MoveNext();
  EXPECT_GT(set->id, first);
  EXPECT_EQ(set->gesperrt, TRUE);
  // Fields never set stay NULL, and NULL reads as empty or 0.
  const OdbcTable nulls = OdbcQuery(connection_, "SELECT COUNT(*) FROM Baugruppen WHERE Einheit IS NULL AND "
                                                 "Breite IS NULL AND gesperrt_seit IS NULL");
  ASSERT_TRUE(nulls.ok) << nulls.error;
  EXPECT_EQ(nulls.rows.at(0).at(0), "2");
  EXPECT_EQ(set->breite, 0.0);
  EXPECT_EQ(set->seit, 0);

  auto adding = Open("1 = 0");
  adding->AddNew();
  adding->bezeichnung = "Leer";
  adding->klasse = "";
  adding->seit = 0;
  adding->breite = 0.0;
  EXPECT_TRUE(adding->Update());
  EXPECT_EQ(adding->id, 0) << "a field not set reads as NULL does after the store";
  EXPECT_EQ(adding->gesperrt, FALSE);
  const OdbcTable stored = OdbcQuery(connection_, "SELECT COUNT(*) FROM Baugruppen WHERE Bezeichnung = 'Leer' AND "
                                                  "Klasse = '' AND gesperrt_seit = 0 AND Breite = 0");
  ASSERT_TRUE(stored.ok) << stored.error;
  EXPECT_EQ(stored.rows.at(0).at(0), "1");
  // Nothing set: nothing stored.
  set->AddNew();
  EXPECT_FALSE(set->Update());
}

TEST_P(RecordsetTest, ValuesAreBoundSoQuotesAndUmlautsAreStoredAsTyped) {
  Add("O'Brien'); DROP TABLE Baugruppen; --", "Schnörkel");
  auto set = Open("Klasse = 'Schnörkel'");
  ASSERT_FALSE(set->IsEOF());
  EXPECT_EQ(set->bezeichnung, "O'Brien'); DROP TABLE Baugruppen; --");
  // A filter's values are bound to its markers in order, so a quote in a value is a character like any other.
  auto found = std::make_unique<Teile>(connection_);
  found->m_strFilter = "Bezeichnung = ? AND Klasse = ?";
  found->m_filterValues = {"O'Brien'); DROP TABLE Baugruppen; --", "Schnörkel"};
  found->Open();
  ASSERT_FALSE(found->IsEOF());
  EXPECT_EQ(found->klasse, "Schnörkel");
  found->m_filterValues = {"O'Brien", "Schnörkel"};
  found->Requery();
  EXPECT_TRUE(found->IsEOF());
  // Texts are cut to their width on the way in and out.
  set->Edit();
  set->bezeichnung = std::string(300, 'x');
  EXPECT_TRUE(set->Update());
  EXPECT_EQ(Open()->bezeichnung, std::string(255, 'x'));
}

TEST_P(RecordsetTest, EditAndDeleteFindTheirRecordByItsKey) {
  Add("Anton", "A");
  Add("Berta", "A");
  auto set = Open("Bezeichnung = 'Berta'");
  set->Edit();
  set->klasse = "B";
  set->breite = 12.5;
  set->seit = 1700000000;
  EXPECT_TRUE(set->Update());
  EXPECT_EQ(set->klasse, "B");
  set->Edit();
  EXPECT_FALSE(set->Update());  // nothing changed

  auto check = Open("Klasse = 'B'");
  ASSERT_FALSE(check->IsEOF());
  EXPECT_EQ(check->bezeichnung, "Berta");
  EXPECT_EQ(check->breite, 12.5);
  EXPECT_EQ(check->seit, 1700000000);
  check->Delete();
  EXPECT_EQ(Walk("", "Bezeichnung"), std::vector<std::string>{"Anton"});
}

// The walk holds the record it stands on and the one read ahead, whatever the size of the result, its filter's values
// bound or not; two walks on one connection go on side by side. Wherever a walk stands, a Requery starts it anew
// with the filter as it is now, a move to the first record with the query as it ran.
TEST_P(RecordsetTest, AWalkHoldsTwoRecordsAndStartsAnewWhereverItStands) {
  std::string rows;
  for (int i = 0; i < 40; ++i) {
    rows += std::string(i == 0 ? "" : ", ") + "('T" + (i < 10 ? "0" : "") + std::to_string(i) + "', '" +
            (i % 2 == 0 ? "A" : "B") + "')";
  }
  ASSERT_EQ(OdbcExecute(connection_, {"INSERT INTO Baugruppen (Bezeichnung, Klasse) VALUES " + rows}), "");
  CDatabase database;
  database.OpenEx(connection_.c_str());
  auto open = [&](const char* klasse) {
    auto set = std::make_unique<Teile>(connection_, &database);
    set->m_strFilter = "Klasse = ? AND Bezeichnung <> 'T?'";
    set->m_filterValues = {klasse};
    set->m_strSort = "Bezeichnung";
    set->Open();
    return set;
  };
  ResetRecordRowsHeldPeak();
  auto even = open("A");
  auto odd = open("B");
  std::vector<std::string> seen;
  for (long i = 0; i < even->GetRecordCount(); ++i) {
    seen.push_back(even->bezeichnung + "/" + odd->bezeichnung);
    even->MoveNext();
    odd->MoveNext();
  }
  ASSERT_EQ(seen.size(), 20u);
  EXPECT_EQ(seen.front(), "T00/T01");
  EXPECT_EQ(seen.back(), "T38/T39");
  EXPECT_TRUE(even->IsEOF());
  EXPECT_TRUE(odd->IsEOF());
  EXPECT_EQ(odd->GetRecordCount(), 20);
  EXPECT_LE(RecordRowsHeldPeak(), 4) << "two walks";

  odd->Requery();
  odd->MoveNext();
  odd->MoveNext();
  odd->Requery();
  EXPECT_EQ(odd->bezeichnung, "T01");
  EXPECT_EQ(odd->GetRecordCount(), 1);
  odd->MoveNext();
  odd->MoveNext();
  odd->m_filterValues = {"A"};
  odd->MoveFirst();
  EXPECT_EQ(odd->bezeichnung, "T01") << "the query as it ran";
  EXPECT_EQ(odd->GetRecordCount(), 3);
  odd->MoveNext();
  EXPECT_EQ(odd->bezeichnung, "T03");
  odd->Requery();
  EXPECT_EQ(odd->bezeichnung, "T00") << "the filter as it is now";
}

TEST_P(RecordsetTest, RequeryStartsAnewWithTheFilterAsItIsNow) {
  Add("Anton", "A");
  Add("Berta", "B");
  auto set = Open("Klasse = 'A'");
  EXPECT_EQ(set->bezeichnung, "Anton");
  set->m_strFilter = "Klasse = 'B'";
  set->Requery();
  EXPECT_EQ(set->bezeichnung, "Berta");
  EXPECT_EQ(set->GetRecordCount(), 1);
}

TEST_P(RecordsetTest, SourceErrorsAndEmptyFirstMovesAreThrownWithTheDriversMessage) {
  auto empty = Open("Klasse = 'nichts'");
  EXPECT_NE(Failure([&] { empty->MoveFirst(); }), "");
  // A filter the driver refuses: its own message, and the record set is not open.
  Teile refused(connection_);
  refused.m_strFilter = "Klasse = = 'A'";
  EXPECT_NE(Failure([&] { refused.Open(); }), "");
  EXPECT_FALSE(refused.IsOpen());
  Teile unknown("DSN=Quor_NotThere");
  const std::string message = Failure([&] { unknown.Open(); });
  EXPECT_NE(message.find("not found"), std::string::npos) << message;
  EXPECT_FALSE(unknown.IsOpen());
}

// Record sets on one database share its connection and its transaction: what a rollback ends is gone for every
// connection, what a commit ends is there; a database still closed is connected by its first record set.
TEST_P(RecordsetTest, RecordSetsOnOneDatabaseShareItsTransaction) {
  Add("Alt", "A");
  for (const bool commit : {false, true}) {
    CDatabase database;
    Teile adding(connection_, &database);
    adding.Open();
    ASSERT_TRUE(database.IsOpen());
    ASSERT_TRUE(database.BeginTrans());
    EXPECT_FALSE(database.BeginTrans()) << "one transaction at a time";
    adding.AddNew();
    adding.bezeichnung = "Neu";
    EXPECT_TRUE(adding.Update());
    adding.Close();
    Teile removing(connection_, &database);
    removing.m_strFilter = "Bezeichnung = 'Alt'";
    removing.Open();
    removing.Delete();
    removing.Close();
    EXPECT_TRUE(commit ? database.CommitTrans() : database.Rollback());
    EXPECT_FALSE(database.CommitTrans()) << "no transaction is open any more";
    database.Close();
    EXPECT_EQ(Walk("", "Bezeichnung"), commit ? std::vector<std::string>{"Neu"} : std::vector<std::string>{"Alt"});
  }
  CDatabase database;
  database.OpenEx(connection_.c_str());
  database.ExecuteSQL("DELETE FROM Baugruppen");
  EXPECT_TRUE(Open()->IsEOF()) << "a statement outside a transaction is committed at once";
  EXPECT_NE(Failure([&] { database.ExecuteSQL("DELETE FROM NoSuchTable"); }), "");
  CDatabase unknown;
  EXPECT_NE(Failure([&] { unknown.OpenEx("DSN=NoSuchSource"); }), "");
  EXPECT_FALSE(unknown.IsOpen());
}

// The identifier read after adding is the one this connection's record got, also when another connection committed
// a record with a higher one in between: inside the adding transaction on PostgreSQL, outside one on SQLite, where a
// transaction that wrote keeps every other writer waiting until it ends.
TEST_P(RecordsetTest, LastAddedIdIsThisConnectionsRecordWhenAnotherCommittedMeanwhile) {
  Add("Alt", "A");
  CDatabase database;
  database.OpenEx(connection_.c_str());
  EXPECT_EQ(LastAddedId(database, "Baugruppen"), std::nullopt) << "nothing added on this connection yet";
  const bool inTransaction = GetParam() == Backend::Postgres;
  if (inTransaction) {
    ASSERT_TRUE(database.BeginTrans());
  }
  Teile adding(connection_, &database);
  adding.Open();
  adding.AddNew();
  adding.bezeichnung = "Unser";
  ASSERT_TRUE(adding.Update());
  adding.Close();
  Add("Fremd", "B");  // on a connection of its own, committed at once
  const std::optional<long> id = LastAddedId(database, "Baugruppen");
  if (inTransaction) {
    ASSERT_TRUE(database.CommitTrans());
  }
  EXPECT_EQ(id, Open("Bezeichnung = 'Unser'")->id);
  EXPECT_GT(Open("Bezeichnung = 'Fremd'")->id, id) << "the other connection's record holds the highest identifier";
  database.Close();
  EXPECT_NE(Failure([&] { LastAddedId(database, "Baugruppen"); }), "") << "a closed connection added nothing";
}

// The identifier read after adding is the key the insert gave its record, whatever else the insert set going: an
// insert trigger that writes a history row draws from the history's own counter, whose value is the identifier of
// the record added before (the session's last sequence value on PostgreSQL). A data source whose insert gives back
// no key (a view's trigger that leaves it empty) has none to read, rather than another record's.
TEST_P(RecordsetTest, LastAddedIdIsTheKeyOfTheRecordTheInsertMade) {
  struct Case {
    const char* what;
    std::vector<std::string> (*table)(Backend);
    bool keyGivenBack;
  } cases[] = {
      {"an insert trigger drawing from a counter of its own", &HistoryTrigger, true},
      {"a view that gives back no key", &KeylessView, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PrepareCatalogue(GetParam(), connection_));
    Add("Alt", "A");  // identifier 1, the first number of the history's counter too
    ASSERT_EQ(OdbcExecute(connection_, c.table(GetParam())), "") << c.what;
    CDatabase database;
    database.OpenEx(connection_.c_str());
    ASSERT_TRUE(database.BeginTrans());
    Teile adding(connection_, &database);
    adding.Open();
    adding.AddNew();
    adding.bezeichnung = "Unser";
    adding.Update();
    adding.Close();
    const std::optional<long> id = LastAddedId(database, "Baugruppen");
    ASSERT_TRUE(database.CommitTrans());
    if (c.keyGivenBack) {
      EXPECT_EQ(id, Open("Bezeichnung = 'Unser'")->id) << c.what;
    } else {
      EXPECT_EQ(id, std::nullopt) << c.what;
    }
    EXPECT_EQ(Walk("", "ID"), (std::vector<std::string>{"Alt", "Unser"})) << c.what;
  }
}

// The file a connection's data source keeps the table in, as the connection opened it: on SQLite the database file
// (the one file under any spelling), on a server none. A closed connection is refused.
TEST_P(RecordsetTest, DatabaseFileIsTheFileTheConnectionOpened) {
  CDatabase database;
  database.OpenEx(connection_.c_str());
  const std::string file = DatabaseFile(database);
  if (GetParam() == Backend::Sqlite) {
    EXPECT_TRUE(SameFile(file, (folder_.path() / "." / "teile.db").string())) << file;
  } else {
    EXPECT_EQ(file, "");
  }
  database.Close();
  EXPECT_NE(Failure([&] { DatabaseFile(database); }), "");
}

// A number other than the key set to 0 after AddNew is stored as 0: 0 is a value like any other, and only a field
// left alone stays NULL.
TEST_P(RecordsetTest, ALongFieldSetToZeroAfterAddNewIsStoredAsZero) {
  class Zahlen : public CRecordset {
   public:
    explicit Zahlen(std::string connection) : connection_(std::move(connection)) { m_nFields = 3; }
    CString GetDefaultConnect() override { return "ODBC;" + connection_; }
    CString GetDefaultSQL() override { return "[Baugruppen]"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[ID]", id);
      RFX_Text(pFX, "[Bezeichnung]", bezeichnung);
      RFX_Long(pFX, "[gesperrt_seit]", seit);
    }
    LONG id = 0;
    CString bezeichnung;
    LONG seit = 0;

   private:
    std::string connection_;
  };
  Zahlen set(connection_);
  set.m_strFilter = "1 = 0";
  set.Open();
  for (const char* name : {"Null gesetzt", "Nicht gesetzt"}) {
    set.AddNew();
    set.bezeichnung = name;
    if (std::string(name) == "Null gesetzt") set.seit = 0;
    ASSERT_TRUE(set.Update()) << name;
  }
  const OdbcTable stored = OdbcQuery(
      connection_, "SELECT Bezeichnung, COALESCE(CAST(gesperrt_seit AS VARCHAR(20)), 'NULL') FROM Baugruppen "
                   "ORDER BY ID");
  ASSERT_TRUE(stored.ok) << stored.error;
  EXPECT_EQ(stored.rows, (std::vector<std::vector<std::string>>{{"Null gesetzt", "0"}, {"Nicht gesetzt", "NULL"}}));
}

// Two filtered walks on one connection, each through a result longer than a look-up's, walked in turn, moved back to
// their first records and queried again with other values: each keeps its own values throughout.
TEST_P(RecordsetTest, TwoFilteredWalksOnOneConnectionKeepTheirOwnValues) {
  std::string rows;
  for (int i = 0; i < 600; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "T%03d", i);
    rows += std::string(i == 0 ? "" : ", ") + "('" + name + "', '" + "ABC"[i % 3] + "')";
  }
  ASSERT_EQ(OdbcExecute(connection_, {"INSERT INTO Baugruppen (Bezeichnung, Klasse) VALUES " + rows}), "");
  CDatabase database;
  database.OpenEx(connection_.c_str());
  auto open = [&](const char* klasse) {
    auto set = std::make_unique<Teile>(connection_, &database);
    set->m_strFilter = "Klasse = ?";
    set->m_filterValues = {klasse};
    set->m_strSort = "Bezeichnung";
    set->Open();
    return set;
  };
  // The classes of the records a walk passes, and how many.
  auto walk = [](Teile& set, int records) {
    std::string classes;
    for (int i = 0; i < records && !set.IsEOF(); ++i) {
      if (classes.find(set.klasse) == std::string::npos) classes += set.klasse;
      set.MoveNext();
    }
    return classes;
  };
  auto a = open("A");
  auto b = open("B");
  EXPECT_EQ(walk(*a, 50), "A");
  EXPECT_EQ(walk(*b, 50), "B");
  a->MoveFirst();
  EXPECT_EQ(a->bezeichnung, "T000");
  EXPECT_EQ(walk(*b, 50), "B");
  b->m_filterValues = {"C"};
  b->Requery();
  EXPECT_EQ(walk(*a, 300), "A");
  EXPECT_TRUE(a->IsEOF());
  EXPECT_EQ(a->GetRecordCount(), 200);
  b->MoveFirst();
  EXPECT_EQ(b->bezeichnung, "T002");
  EXPECT_EQ(walk(*b, 300), "C");
  EXPECT_EQ(b->GetRecordCount(), 200);
}

// Before the user is asked, a walk lets go of the data source: the rows still to come are read at once, so that
// another connection stores at once while the question is open, and the walk goes on through the rows as they were
// when it ran. A look-up's short result holds nothing once it has run. A transaction still open when the user is
// asked is named a fault of the suite's.
TEST_P(RecordsetTest, AWalkLetsGoOfTheDataSourceBeforeTheUserIsAsked) {
  std::string rows;
  for (int i = 0; i < 300; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "T%03d", i);
    rows += std::string(i == 0 ? "" : ", ") + "('" + name + "', 'A')";
  }
  ASSERT_EQ(OdbcExecute(connection_, {"INSERT INTO Baugruppen (Bezeichnung, Klasse) VALUES " + rows}), "");
  // Another workstation's connection, which gives up at once where the database is held.
  const std::string other = GetParam() == Backend::Sqlite ? connection_ + ";Timeout=100" : connection_;
  auto stores = [&](const std::string& name) {
    return OdbcExecute(other, {"INSERT INTO Baugruppen (Bezeichnung, Klasse) VALUES ('" + name + "', 'A')"});
  };
  // PostgreSQL: the sessions of this database other than the asking one that are inside a transaction.
  auto inTransaction = [&] {
    const OdbcTable sessions = OdbcQuery(connection_, "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                                      "current_database() AND pid <> pg_backend_pid() AND state "
                                                      "LIKE 'idle in transaction%'");
    return sessions.ok ? sessions.rows.at(0).at(0) : sessions.error;
  };

  for (const char* filter : {"Klasse = ?", "Klasse = ? AND Bezeichnung >= ?"}) {
    auto set = std::make_unique<Teile>(connection_);
    set->m_strFilter = filter;
    set->m_filterValues = {"A", "T000"};
    set->m_filterValues.resize(std::string(filter).find("AND") == std::string::npos ? 1 : 2);
    set->m_strSort = "Bezeichnung";
    set->Open();
    for (int i = 0; i < 5; ++i) set->MoveNext();
    if (GetParam() == Backend::Postgres) {
      EXPECT_EQ(inTransaction(), "1") << "the walk holds its cursor";
    } else {
      EXPECT_NE(stores("Gesperrt"), "") << "the walk holds its read";
    }
    ResetRecordRowsHeldPeak();
    LetGoBeforeAsking("test");
    EXPECT_EQ(stores(std::string("Neu ") + filter), "") << filter;
    if (GetParam() == Backend::Postgres) {
      EXPECT_EQ(inTransaction(), "0");
    }
    EXPECT_GE(RecordRowsHeldPeak(), 290) << "the rows to come";
    std::vector<std::string> seen;
    for (; !set->IsEOF(); set->MoveNext()) seen.push_back(set->bezeichnung);
    ASSERT_EQ(seen.size(), 295u) << filter;
    EXPECT_EQ(seen.front(), "T005");
    EXPECT_EQ(seen.back(), "T299") << "the rows as the walk ran, none added since";
    set->MoveFirst();
    const bool fromT000 = std::string(filter).find("AND") != std::string::npos;
    EXPECT_EQ(set->bezeichnung, fromT000 ? "T000" : "Neu Klasse = ?") << "a move back runs the query anew";
  }

  // A look-up: its result read whole when it runs; nothing is held while it is walked.
  auto lookUp = std::make_unique<Teile>(connection_);
  lookUp->m_strFilter = "Klasse = ? AND Bezeichnung < ?";
  lookUp->m_filterValues = {"A", "T050"};
  lookUp->m_strSort = "Bezeichnung";
  lookUp->Open();
  lookUp->MoveNext();
  EXPECT_EQ(stores("Nachgeschlagen"), "");
  if (GetParam() == Backend::Postgres) {
    EXPECT_EQ(inTransaction(), "0");
  }
  long count = 1;
  for (; !lookUp->IsEOF(); lookUp->MoveNext()) ++count;
  EXPECT_EQ(count, 52) << "T000 to T049, and the two stored before it ran";

  ClearFaults();
  CDatabase database;
  database.OpenEx(connection_.c_str());
  ASSERT_TRUE(database.BeginTrans());
  LetGoBeforeAsking("Frage");
  ASSERT_EQ(Faults().size(), 1u);
  EXPECT_EQ(Faults()[0], "a transaction is open on the data source while the user is asked (Frage)");
  ASSERT_TRUE(database.CommitTrans());
  LetGoBeforeAsking("Frage");
  EXPECT_EQ(Faults().size(), 1u) << "no transaction open any more";
  ClearFaults();
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordsetTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

TEST(PlainIdentifiers, BracketsGoOutsideQuotedValuesOnly) {
  EXPECT_EQ(PlainIdentifiers("[Klasse] = '[A]' AND [Hersteller] = 'it''s'"),
            "Klasse = '[A]' AND Hersteller = 'it''s'");
}

}  // namespace
}  // namespace qv::test
