#include "engine/sql/sql_database.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/resources/validator.h"

namespace oona {
namespace {

namespace fs = std::filesystem;

/// A database and its journals. The database goes last, so that no journal is left without it.
constexpr std::array kFileSuffixes{"-wal", "-shm", "-journal", ""};

bool HasFiles(const std::string& path) {
  return std::ranges::any_of(kFileSuffixes, [&](const char* suffix) { return fs::exists(path + suffix); });
}

void MoveAside(const std::string& path) {
  std::string aside;
  for (int number = 1; aside.empty() || HasFiles(aside); ++number)
    aside = fmt::format("{}.unreadable-{}", path, number);
  for (const char* suffix : kFileSuffixes) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
  }
  Log::Warning("{} cannot be read; it is kept as {}", path, aside);
}

/// The file appears whole or not at all.
void Install(const std::string& packaged, const std::string& path) {
  const std::string partial = path + ".partial";
  fs::create_directories(fs::path(path).parent_path());
  fs::remove(partial);
  fs::copy_file(packaged, partial);
  fs::permissions(partial, fs::perms::owner_write, fs::perm_options::add);
  // Not before there is a file to take its place. A journal that has lost its database goes too, as it
  // would be played into the new one.
  if (HasFiles(path)) MoveAside(path);
  fs::rename(partial, path);
}

std::string Savepoint(int id) { return fmt::format("SAVEPOINT scope{}", id); }

}  // namespace

void SqlDatabase::Describe(Type<SqlDatabase>& type) {
  type.Field("file", &SqlDatabase::file).Required();
  type.Field("writable", &SqlDatabase::writable);
}

void SqlDatabase::Validate(const Validator& check) const {
  check.That(Resources::Get().FindFile(file).has_value(), "there is no database called " + file);
}

SqlResult SqlDatabase::Execute(std::string_view sql, SqlParameters parameters, const SqlRowVisitor& visit) {
  SqlResult result = Connection().Run(sql, parameters, visit);
  if (!result) Fail(fmt::format("{}, in: {}", result.error, sql));
  return result;
}

bool SqlDatabase::HasTable(std::string_view name) {
  return First<int>("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {name}).has_value();
}

bool SqlDatabase::WasReplaced() {
  Connection();
  return wasReplaced;
}

bool SqlDatabase::CheckSound() {
  const bool isSound = !Connection().IsDamaged();
  if (!isSound) Fail("the file is damaged");
  return isSound;
}

bool SqlDatabase::CheckWritable() {
  const SqlResult result = Connection().Run("PRAGMA user_version = 0");
  if (!result) Fail(fmt::format("cannot be written in {}: {}", Engine::Get().DataFolder(), result.error));
  return static_cast<bool>(result);
}

void SqlDatabase::Fail(std::string_view what) {
  Log::Error("{}: {}", file, what);
  ++failureCount;
  DoomScopes();
}

SqlConnection& SqlDatabase::Connection() {
  if (!connection) {
    const std::string packaged = Resources::Get().FindFile(file).value_or("");
    if (writable) {
      OpenCopy(packaged);
    } else {
      connection = std::make_unique<SqlConnection>(packaged, SqlConnection::Mode::ReadOnly);
    }
  }
  return *connection;
}

void SqlDatabase::OpenCopy(const std::string& packaged) {
  const std::string path = fs::path(Engine::Get().DataFolder()) / file;
  try {
    // SQLite deletes the journal of an empty file, and the journal may hold the last of the progress.
    const bool isEmpty = fs::is_regular_file(path) && fs::is_empty(path);
    const bool isDamaged = isEmpty || SqlConnection(path, SqlConnection::Mode::ReadWrite).IsDamaged();
    if (isDamaged || !fs::exists(path)) Install(packaged, path);
    wasReplaced = isDamaged;
  } catch (const fs::filesystem_error& error) {
    Log::Error("{} cannot be set up: {}", path, error.what());
  }

  connection = std::make_unique<SqlConnection>(path, SqlConnection::Mode::ReadWrite);
  // A commit is then one append that no frame waits on the disk for, and a killed process cannot tear it.
  connection->Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

int SqlDatabase::BeginScope() {
  scopes.push_back({++lastScopeId, false});
  Execute(Savepoint(lastScopeId));
  return lastScopeId;
}

bool SqlDatabase::EndScope(int id, bool keep) {
  const auto scope = std::ranges::find(scopes, id, &Scope::id);
  if (scope == scopes.end()) return false;  // it has ended, or one around it has

  const bool isKept = keep && !scope->isDoomed && Execute("RELEASE " + Savepoint(id));
  if (!isKept) {
    connection->Run(scope == scopes.begin() ? "ROLLBACK" : fmt::format("ROLLBACK TO {0}; RELEASE {0}", Savepoint(id)));
  }
  scopes.erase(scope, scopes.end());
  return isKept;
}

void SqlDatabase::DoomScopes() {
  // After some failures, such as a full disk, SQLite has rolled back by itself. The statements still to
  // come must not commit one by one.
  const bool mustReopen = !connection->IsInTransaction();
  for (Scope& scope : scopes) {
    scope.isDoomed = true;
    if (mustReopen) connection->Run(Savepoint(scope.id));
  }
}

}  // namespace oona
