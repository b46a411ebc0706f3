#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sql/sql_connection.h"

namespace oona {

/// One database of the content, opened on first use. A read-only one is read where it lies, so it is
/// always the running release's. A `writable` one is a copy in the data folder, made when there is none.
///
/// A statement that fails is logged as an error, and dooms every open `SqlTransaction`.
class SqlDatabase final : public Component {
 public:
  static void Describe(Type<SqlDatabase>& type);

  SqlResult Execute(std::string_view sql, SqlParameters parameters = {}, const SqlRowVisitor& visit = {});

  /// Every row, as a record or as the value of its first column.
  template <class T>
  std::vector<T> Query(std::string_view sql, SqlParameters parameters = {}) {
    std::vector<T> rows;
    Execute(sql, parameters, [&](const SqlRow& row) { rows.push_back(row.As<T>()); });
    return rows;
  }

  template <class T>
  std::optional<T> First(std::string_view sql, SqlParameters parameters = {}) {
    std::optional<T> first;
    Execute(sql, parameters, [&](const SqlRow& row) {
      if (!first) first = row.As<T>();
    });
    return first;
  }

  bool HasTable(std::string_view name);

  /// The copy could not be read in this run. It was kept under another name, and a new one was made.
  bool WasReplaced();
  /// Reads the whole file, and logs an error unless it is an undamaged database.
  bool CheckSound();
  /// Makes a write that changes nothing, and logs an error unless that succeeds.
  bool CheckWritable();
  /// How many statements and checks have failed in this run.
  int FailureCount() const { return failureCount; }

 private:
  friend class SqlTransaction;

  struct Scope {
    int id;
    bool isDoomed;
  };

  void Validate(const Validator& check) const override;

  SqlConnection& Connection();
  void OpenCopy(const std::string& packaged);

  int BeginScope();
  /// Whether the scope's writes were kept.
  bool EndScope(int id, bool keep);
  void Fail(std::string_view what);
  void DoomScopes();

  std::string file;
  bool writable = false;

  std::unique_ptr<SqlConnection> connection;
  bool wasReplaced = false;
  int failureCount = 0;
  std::vector<Scope> scopes;  // the outermost first
  int lastScopeId = 0;
};

/// Makes the statements run during its life all-or-nothing: without a `Commit` they are taken back.
/// Scopes nest, and one may stay open across a routine's waits; whatever else writes meanwhile is then
/// part of it.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlDatabase& database) : database(&database), id(database.BeginScope()) {}
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction() { End(false); }

  /// Ends the scope. False when one of its statements failed: then none of them holds.
  bool Commit() { return End(true); }

 private:
  bool End(bool keep) { return database && database->EndScope(id, keep); }

  Ref<SqlDatabase> database;
  int id;
};

}  // namespace oona
