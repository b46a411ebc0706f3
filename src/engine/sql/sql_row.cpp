/*
 * Reads values from a statement's current row at the moment a cell is converted, so convert it
 * before the next step.
 */
#include "engine/sql/sql_row.h"

#include <sqlite3.h>

namespace oona {

SqlCell::operator int() const { return column < 0 ? 0 : sqlite3_column_int(statement, column); }

SqlCell::operator float() const {
  return column < 0 ? 0 : static_cast<float>(sqlite3_column_double(statement, column));
}

SqlCell::operator std::string() const {
  // SQLite returns null for NULL. The copy ends at the first zero byte.
  const unsigned char* text = column < 0 ? nullptr : sqlite3_column_text(statement, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

SqlCell SqlRow::operator[](std::string_view column) const {
  // Searching from the back, the last of several equal names wins; no match ends at -1, which
  // cells treat as missing.
  int index = sqlite3_column_count(statement) - 1;
  while (index >= 0 && column != sqlite3_column_name(statement, index)) --index;
  return {statement, index};
}

}  // namespace oona
