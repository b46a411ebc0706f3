#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/sql/sql_row.h"

struct sqlite3;

namespace oona {

using SqlParameters = std::initializer_list<SqlParameter>;
using SqlRowVisitor = std::function<void(const SqlRow&)>;

/// How a statement went.
struct SqlResult {
  /// SQLite's result code; 0 is success.
  int code = 0;
  std::string error;
  /// The rows that it inserted, updated or deleted.
  int changes = 0;

  explicit operator bool() const { return code == 0; }
};

/// An open SQLite file. It reports failures and logs none.
class SqlConnection {
 public:
  enum class Mode { ReadOnly, ReadWrite };

  /// If the file cannot be opened in that mode, every statement fails.
  SqlConnection(const std::string& path, Mode mode);
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;
  ~SqlConnection();

  /// Runs the statements of `sql` up to the first that fails. Each takes the parameters from the start.
  SqlResult Run(std::string_view sql, SqlParameters parameters = {}, const SqlRowVisitor& visit = {});

  bool IsInTransaction() const;
  /// The file is no database, a damaged one, or one without tables. A file that is merely busy is not damaged.
  bool IsDamaged();

 private:
  sqlite3* handle = nullptr;
};

/// A table's name as it can stand in a statement, whatever it contains.
std::string QuoteSqlName(std::string_view name);

}  // namespace oona
