/*
 * Runs SQL text on one SQLite handle and returns failures as result codes. `Run` cuts the text
 * into statements and prepares them one by one; `RunStatement` binds the parameters, steps, and
 * hands each row to the visitor. A null handle stands for a file that could not be opened, and
 * `Run` checks for it before any other call.
 */
#include "engine/sql/sql_connection.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace oona {
namespace {

// Binds one parameter by its type. The null destructor for a text means that SQLite keeps the
// pointer without copying, so the text must last until the statement is finalized, which `Run`
// does before it returns.
struct Binder {
  int operator()(std::monostate /*null*/) const { return sqlite3_bind_null(statement, index); }
  int operator()(int number) const { return sqlite3_bind_int(statement, index, number); }
  int operator()(float number) const { return sqlite3_bind_double(statement, index, number); }
  int operator()(std::string_view text) const {
    // An empty view may point nowhere, which would bind NULL.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), nullptr);
  }

  sqlite3_stmt* statement;
  int index;
};

// Surplus parameters are ignored, so statements in one text may use different numbers of them.
// Given two values, a statement with one "?" binds the first; one with three fails before it takes
// a step.
int RunStatement(sqlite3_stmt* statement, SqlParameters parameters, const SqlRowVisitor& visit) {
  const int wanted = sqlite3_bind_parameter_count(statement);
  if (wanted > std::ssize(parameters)) return SQLITE_RANGE;
  for (int i = 0; i < wanted; ++i) {
    // SQLite numbers parameters from 1.
    const int code = std::visit(Binder{statement, i + 1}, parameters.begin()[i].value);
    if (code != SQLITE_OK) return code;
  }

  int code = sqlite3_step(statement);
  for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
    if (visit) visit(SqlRow(statement));
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

SqlConnection::SqlConnection(const std::string& path, Mode mode) {
  // Neither flag lets SQLite create a missing file. An empty path is refused below, as SQLite
  // would open a temporary database for it.
  const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  // SQLite would settle for reading a write-protected file, and leave journals beside it that are
  // write-protected too and outlast the player's putting the file right.
  if (path.empty() || sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK ||
      (mode == Mode::ReadWrite && sqlite3_db_readonly(handle, "main") == 1)) {
    // SQLite usually hands out a handle even when opening fails, and it still has to be closed.
    sqlite3_close(std::exchange(handle, nullptr));
  }
}

SqlConnection::~SqlConnection() { sqlite3_close(handle); }

SqlResult SqlConnection::Run(std::string_view sql, SqlParameters parameters, const SqlRowVisitor& visit) {
  if (!handle) return {SQLITE_CANTOPEN, sqlite3_errstr(SQLITE_CANTOPEN)};

  // SQLite counts from the opening of the connection, hence the difference. A failure returns 0
  // changes, even if earlier statements of the text made some.
  const int changesBefore = sqlite3_total_changes(handle);
  while (!sql.empty()) {
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    int code = sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, &rest);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    if (statement) code = RunStatement(statement, parameters, visit);
    // `RunStatement` returns SQLITE_RANGE without asking SQLite, so the handle would have no
    // fitting message.
    if (code != SQLITE_OK) return {code, code == SQLITE_RANGE ? "too few parameters" : sqlite3_errmsg(handle)};
    if (!statement) break;  // only blanks or comments were left
    // `rest` points just behind the statement that ran: after "A; B" has run A, " B" is left.
    sql.remove_prefix(rest - sql.data());
  }
  return {.changes = sqlite3_total_changes(handle) - changesBefore};
}

bool SqlConnection::IsInTransaction() const { return handle && !sqlite3_get_autocommit(handle); }

// An empty file passes the quick check, hence the demand for a table. If the query itself fails,
// only the two codes about the file's content count as damage, so a busy or unopened file gives
// false.
bool SqlConnection::IsDamaged() {
  bool isSound = false;
  const SqlResult check =
      Run("SELECT quick_check = 'ok' AND EXISTS (SELECT 1 FROM sqlite_master) FROM pragma_quick_check(1)", {},
          [&](const SqlRow& row) { isSound = row.As<int>() != 0; });
  const bool isDamaged = check ? !isSound : check.code == SQLITE_NOTADB || check.code == SQLITE_CORRUPT;
  // Closing would otherwise write the journal into the damaged file, and delete it.
  if (isDamaged) sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return isDamaged;
}

std::string QuoteSqlName(std::string_view name) {
  std::string quoted = "\"";
  // A quote inside the name is doubled: a"b becomes "a""b".
  for (const char letter : name) quoted.append(letter == '"' ? 2 : 1, letter);
  return quoted + '"';
}

}  // namespace oona
