#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

struct sqlite3_stmt;

// What goes into a statement, and what comes out of it.
namespace oona {

/// The value for one "?". A text is only borrowed, for the length of the call.
struct SqlParameter {
  SqlParameter(std::nullptr_t) {}
  SqlParameter(int number) : value(number) {}
  SqlParameter(float number) : value(number) {}
  SqlParameter(const char* text) : value(std::string_view(text)) {}
  SqlParameter(std::string_view text) : value(text) {}
  SqlParameter(const std::string& text) : value(std::string_view(text)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> SqlParameter(Enum key) : value(static_cast<int>(key)) {}

  std::variant<std::monostate, int, float, std::string_view> value;
};

/// One value of a result, converted the way SQLite does it. NULL, or a column that the result does not
/// have, is 0 or "".
class SqlCell {
 public:
  SqlCell(sqlite3_stmt* statement, int column) : statement(statement), column(column) {}

  operator int() const;
  operator float() const;
  operator std::string() const;

 private:
  sqlite3_stmt* statement;
  int column;  // negative when missing
};

/// A plain struct whose `kColumns` names the column of each of its fields, in their order.
template <class T>
concept SqlRecord = std::is_aggregate_v<T> && requires {
  T::kColumns;
};

/// The row that a statement stands on.
class SqlRow {
 public:
  explicit SqlRow(sqlite3_stmt* statement) : statement(statement) {}

  SqlCell operator[](std::string_view column) const;

  /// A record by its columns' names; a number or a text from the first column.
  template <class T>
  T As() const {
    if constexpr (SqlRecord<T>) {
      return std::apply([this](auto... column) { return T{(*this)[column]...}; }, T::kColumns);
    } else {
      return SqlCell(statement, 0);
    }
  }

 private:
  sqlite3_stmt* statement;
};

}  // namespace oona
