/*
 * Makes the databases a test starts from by copying a built one into the test's folder and running
 * SQL on the copy, so the built files stay as they are. Shared rows go in first and the caller's
 * SQL runs last, so it can override them. Each call copies afresh and drops what an earlier call
 * made of that file.
 */
#include "support/databases.h"

#include <filesystem>
#include <stdexcept>

#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/resources/resources.h"

namespace oona {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSmallContent = R"(
  DELETE FROM NewStage; DELETE FROM Stage; DELETE FROM GameState; DELETE FROM Cat; DELETE FROM CatConvert;
  INSERT INTO NewStage (StageID, Parent) VALUES (1, 0), (2, 1), (3, 2), (4, 3), (71, 4);
  INSERT INTO Stage (StageID, Parent, Lv, Retry, ObjImg) VALUES (1, 0, 2, 0, 'x'), (2, 1, 2, 0, 'x'), (3, 2, 2, 7, 'Block1');
  INSERT INTO GameState (GameID, Usable) VALUES (1, 1), (2, 1), (3, 1), (4, 0);
  INSERT INTO Cat (CatID, CatType, ThemeID) VALUES
    ('Cheese', 'Fixed', 'Everyday'), ('Grey', 'Fixed', 'Everyday'), ('Black', 'Fixed', 'Everyday'), ('King', 'SP', 'FairyTale');
  INSERT INTO CatConvert (CatID, ConvertID) VALUES ('Cat1', 'Cheese'), ('Cat2', 'Grey'), ('Cat3', 'Black');
)";

// Written for the newest tables; WriteOldSave then strips what older codes lack. Havings 0, 1 and
// 2 are IQ, Catfood and coins.
constexpr std::string_view kOldProgress = R"(
  INSERT INTO Stages (StageID, Parent, GameID, Win, Retry, ObjImg) VALUES
    (1, 0, 1, 1, 0, 'x'), (2, 1, 2, 2, 0, 'x'), (3, 2, 0, 0, 1, 'Block4');
  INSERT INTO Games (GameID, StageID, GameTry) VALUES (1, 1, 3), (2, 2, 3);
  INSERT INTO Havings (ID, Haves) VALUES (0, 40), (1, 2), (2, 15);
  INSERT INTO NewCats (CatID, ThemeID, Home, DearLv, Idle1, Color1) VALUES ('Cheese', 'Everyday', 1, 3, 1, 1);
  INSERT INTO Settings VALUES (1, 0, 1, 1, 1, 1, 1, 'ko');
  INSERT INTO Prologues (ID) VALUES (1);
  INSERT INTO UserCheck VALUES (1, 0);
)";

// Must run after kOldProgress, which still fills the NewCats table dropped here. Home marks a cat
// as collected.
constexpr std::string_view kOldCats = R"(
  DROP TABLE NewCats; DROP TABLE UserAction; DROP TABLE UserPriced; DROP TABLE DearCats;
  CREATE TABLE Cats (idx INTEGER PRIMARY KEY, CatID TEXT, CatType TEXT, Rare INTEGER, Draw INTEGER, Home INTEGER);
  INSERT INTO Cats VALUES (1, 'Cat1', 'Fixed', 1, 1, 1), (2, 'Cat2', 'Fixed', 1, 1, 0), (3, 'Cat3', 'Fixed', 1, 1, 1);
)";

/// Makes `folder`'s `file` from the built one and a script.
void Derive(const EngineOptions& options, const fs::path& folder, const char* file, std::string_view sql) {
  fs::create_directories(folder);
  fs::copy_file(fs::path(options.contentFolders.back()) / file, folder / file, fs::copy_options::overwrite_existing);
  SqlConnection database(folder / file, SqlConnection::Mode::ReadWrite);
  // The SQL is an argument, not the format, so braces in it stay as they stand. With synchronous
  // off, SQLite does not wait for the disk.
  const SqlResult result = database.Run(fmt::format("PRAGMA synchronous = OFF; {}", sql));
  // Stops the test at a mistake in its SQL instead of letting it run on half-made data.
  if (!result) throw std::runtime_error(result.error);
}

}  // namespace

void StartDatabases() {
  for (const std::string name : {DBManager::kObjectName, BoxManager::kObjectName}) {
    Resources::Get().LoadTemplate("Prefabs/" + name)->Instantiate(nullptr);
  }
}

void ChangeContent(const EngineOptions& options, std::string_view sql) {
  Derive(options, options.contentFolders.front(), "content.db", sql);
}

void UseSmallContent(const EngineOptions& options, std::string_view sql) {
  ChangeContent(options, fmt::format("{}{}", kSmallContent, sql));
}

void WriteOldSave(const EngineOptions& options, int code, std::string_view sql) {
  std::string script(kOldProgress);
  script += fmt::format("UPDATE BoxVersion SET Code = {0}, Version = '0.{0}', RecDate = '2020-05-05 12:00:00';", code);
  // The cuts add up going back: code 5 takes none, code 4 gets the old cats, code 3 also loses
  // UserCheck, and code 1 the coins as well.
  if (code <= 4) script += kOldCats;
  if (code <= 3) script += "DROP TABLE UserCheck;";
  if (code <= 1) script += "DELETE FROM Havings WHERE ID = 2;";
  Derive(options, options.dataFolder, "save.db", script.append(sql));
}

}  // namespace oona
