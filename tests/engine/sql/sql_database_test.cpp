/*
 * Exercises the database component against real files: how rows and parameters are converted, how
 * nested transactions end, and what survives a kill or a damaged file. Open spawns a component on
 * save.db in the data folder, and Relaunch stands between two runs of the program, so a later Open
 * shows what was really stored. Failed statements return false or go to the error log, which the
 * tests read through TakeErrors. Raw file contents are compared byte by byte.
 */
#include "engine/sql/sql_database.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/engine_test.h"

namespace oona {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Sample {
  int number = 0;
  float real = 0;
  std::string text;

  bool operator==(const Sample&) const = default;
  // These names are matched with the result's columns, and must be in the order of the fields
  // above.
  static constexpr std::array kColumns{"number", "real", "text"};
};

// Gives an empty string for a missing file as well as for an empty one, so callers that care must
// check that the file exists.
std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path).rdbuf();
  return bytes.str();
}

class SqlDatabaseTest : public EngineTest {
 protected:
  SqlDatabase& Open() { return Spawn("SqlDatabase: {file: save.db, writable: true}").Require<SqlDatabase>(); }
  std::string Path() const { return dataFolder + "/save.db"; }

  static void Add(SqlDatabase& database, int id) { database.Execute("INSERT INTO Prologues (ID) VALUES (?)", {id}); }
  static std::vector<int> Added(SqlDatabase& database) { return database.Query<int>("SELECT ID FROM Prologues"); }
};

TEST_F(SqlDatabaseTest, RowsFillRecordsByColumnName) {
  // Columns without a field are ignored and fields without a column keep their defaults. Values
  // are converted as SQLite does it: 2.9 is cut to 2, '12 cats' gives its leading 12, 'x' gives 0,
  // and NULL becomes zero or empty text.
  const std::pair<const char*, Sample> cases[] = {
      {"SELECT '우나' AS text, 7 AS other, 1.5 AS real, 2 AS number", {2, 1.5f, "우나"}},
      {"SELECT 'x' AS number, 3 AS text", {0, 0, "3"}},
      {"SELECT 2.9 AS number, NULL AS text, NULL AS real", {2, 0, ""}},
      {"SELECT s.number FROM (SELECT '12 cats' AS number) s", {12, 0, ""}},
  };
  SqlDatabase& database = Open();
  for (const auto& [sql, expected] : cases) EXPECT_EQ(database.First<Sample>(sql), expected) << sql;
  EXPECT_EQ(database.First<Sample>("SELECT 1 AS number WHERE false"), std::nullopt);
}

TEST_F(SqlDatabaseTest, ParametersAreValuesAndNeverSql) {
  SqlDatabase& database = Open();
  EXPECT_EQ(database.First<Sample>("SELECT ? AS number, ? AS real, ? AS text", {-4, 0.25f, "'; DROP TABLE Games; --"}),
            (Sample{-4, 0.25f, "'; DROP TABLE Games; --"}));
  // nullptr binds NULL, but a string_view without data still has to arrive as empty text, not
  // NULL.
  EXPECT_EQ(database.First<std::string>("SELECT typeof(?) || ' ' || typeof(?)", {nullptr, std::string_view()}),
            "null text");

  EXPECT_FALSE(database.Execute("SELECT ?, ?", {1}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too few parameters")));
}

TEST_F(SqlDatabaseTest, AReadOnlyDatabaseIsNeitherCopiedNorWritten) {
  auto& database = Spawn("SqlDatabase: {file: save.db}").Require<SqlDatabase>();
  Add(database, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("readonly")));
  // No copy appears in the data folder, since one is needed only for writing.
  EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(SqlDatabaseTest, AnInnerScopeEndsAloneButItsFailureDoomsTheOuter) {
  SqlDatabase& database = Open();
  {
    SqlTransaction outer(database);
    Add(database, 1);
    {
      // Leaves its block without Commit, which undoes 2 but neither 1 before it nor 3 after it.
      const SqlTransaction abandoned(database);
      Add(database, 2);
    }
    SqlTransaction inner(database);
    Add(database, 3);
    EXPECT_TRUE(inner.Commit());
    EXPECT_TRUE(outer.Commit());
  }
  {
    SqlTransaction outer(database);
    Add(database, 4);
    SqlTransaction inner(database);
    // One failed statement makes both commits fail, so 4 and 5 are lost, although 5 was added
    // after the failure.
    database.Execute("DELETE FROM Nowhere");
    EXPECT_FALSE(inner.Commit());
    Add(database, 5);
    EXPECT_FALSE(outer.Commit());
  }
  // Comes after the block, once the failed transaction is over, and is therefore stored by itself.
  Add(database, 6);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such table")));

  Relaunch();
  EXPECT_THAT(Added(Open()), ElementsAre(1, 3, 6));
}

TEST_F(SqlDatabaseTest, WritesAfterSqliteHasRolledBackByItselfDoNotSlipThrough) {
  SqlDatabase& database = Open();
  SqlTransaction scope(database);
  Add(database, 1);
  // OR ROLLBACK makes SQLite end the entire transaction on the NULL. Without a guard, the next
  // insert would run outside any transaction and be stored at once, even though the scope's commit
  // fails.
  database.Execute("INSERT OR ROLLBACK INTO Prologues (ID) VALUES (NULL)");
  Add(database, 2);

  EXPECT_FALSE(scope.Commit());
  EXPECT_THAT(Added(database), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NOT NULL")));
}

TEST_F(SqlDatabaseTest, AKilledProcessLeavesWhatItCommittedAndNoMore) {
  // EXPECT_EXIT runs this in a child process, so the kill spares the test. SIGKILL lets no
  // destructor run, which leaves the transaction open on 2 at the moment of death.
  const auto writeAndDie = [&] {
    SqlDatabase& database = Open();
    Add(database, 1);
    const SqlTransaction scope(database);
    Add(database, 2);
    Step(3);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

  SqlDatabase& database = Open();
  EXPECT_THAT(Added(database), ElementsAre(1));
  // Whatever the killed process left beside the file must not be mistaken for damage.
  EXPECT_FALSE(database.WasReplaced());
}

TEST_F(SqlDatabaseTest, EveryUnreadableFileIsKeptUnderItsOwnName) {
  const std::string packaged = ReadFile(*Resources::Get().FindFile("save.db"));
  // Plain text, a file cut in half, an empty one, and one whose last 4096 bytes are overwritten
  // while its beginning is intact.
  const std::string files[] = {"a shopping list", packaged.substr(0, packaged.size() / 2), "",
                               packaged.substr(0, packaged.size() - 4096) + std::string(4096, '?')};
  for (const std::string& bytes : files) {
    std::ofstream(Path()) << bytes;
    SqlDatabase& database = Open();
    EXPECT_TRUE(database.WasReplaced());
    // The replacement has to be usable straight away, not merely reported.
    Add(database, 1);
    EXPECT_THAT(Added(database), ElementsAre(1));
    Relaunch();
  }

  // The last replacement is sound, so opening it again sets nothing aside.
  EXPECT_FALSE(Open().WasReplaced());
  int number = 0;
  for (const std::string& bytes : files) {
    // Numbers count up from 1 in the order of the files, so an earlier one is not overwritten by a
    // later one.
    const std::string aside = fmt::format("{}.unreadable-{}", Path(), ++number);
    EXPECT_TRUE(fs::exists(aside) && ReadFile(aside) == bytes) << aside;
  }
}

TEST_F(SqlDatabaseTest, TheJournalOfAnEmptiedFileIsKeptWithIt) {
  std::ofstream(Path()).close();
  // SQLite keeps recent changes in this companion file, so it can hold data even when the main
  // file is empty. It takes the same new name, with -wal at the end.
  std::ofstream(Path() + "-wal") << "the last of the progress";
  EXPECT_TRUE(Open().WasReplaced());
  EXPECT_EQ(ReadFile(Path() + ".unreadable-1-wal"), "the last of the progress");
}

TEST_F(SqlDatabaseTest, AFileThatIsOnlyLockedStaysWhereItIs) {
  Add(Open(), 1);
  Relaunch();
  {
    SqlConnection other(Path(), SqlConnection::Mode::ReadWrite);
    // Holds the lock until the end of the block. Failing to read the file during that time must
    // not count as damage, or good progress would be set aside; the 1 read afterwards shows that
    // it stayed.
    ASSERT_TRUE(other.Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"));
    EXPECT_FALSE(Open().WasReplaced());
  }
  EXPECT_THAT(Added(Open()), ElementsAre(1));
}

}  // namespace
}  // namespace oona
