#pragma once

#include "data/global.h"
#include "engine/scene/persistent.h"
#include "engine/sql/sql_database.h"

namespace oona {

/// A service over the database on its own object. Only one that was built from its template has a
/// database: start-up builds both before anything reads.
template <class Service>
class DataService : public Persistent<Service> {
 public:
  SqlDatabase& Database() {
    if (!dbManager) dbManager = &this->Object().template Require<SqlDatabase>();
    return *dbManager;
  }

 protected:
  // Every statement of a service goes through these, which is how the debug log gets to see it.

  SqlResult Execute(std::string_view sql, SqlParameters parameters = {}) {
    DebugLog("----{}", sql);
    return Database().Execute(sql, parameters);
  }

  template <class T>
  std::vector<T> Query(std::string_view sql, SqlParameters parameters = {}) {
    DebugLog("----{}", sql);
    return Database().template Query<T>(sql, parameters);
  }

  template <class T>
  std::optional<T> First(std::string_view sql, SqlParameters parameters = {}) {
    DebugLog("----{}", sql);
    std::optional<T> row = Database().template First<T>(sql, parameters);
    if constexpr (SqlRecord<T>) {
      if (row) DebugLog("----exist idx = {}", row->idx);
    }
    return row;
  }

  /// The first row, or one of zeros and empty texts.
  template <class T>
  T FirstOrBlank(std::string_view sql, SqlParameters parameters = {}) {
    return First<T>(sql, parameters).value_or(T{});
  }

 private:
  void OnApplicationPause(bool isPaused) override {
    DebugLog("----appMgr-OnApplicationPause-----pauseStatus={}", isPaused);
  }

  Ref<SqlDatabase> dbManager;
};

}  // namespace oona
