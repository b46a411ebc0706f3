#pragma once

#include <string_view>

#include "engine/engine.h"

// Databases with known rows. Write them before the game first opens its own.
namespace oona {

/// Builds the two database services from their templates, as start-up does.
void StartDatabases();

/// Hides the content database behind a copy that `sql` has been run on.
void ChangeContent(const EngineOptions& options, std::string_view sql);

/// Replaces the content's stages, games and cats; then runs `sql`.
///
///   NewStage  1 to 4 in a chain, all of level 1, and 71 after them
///   Stage     1 to 3 in a chain, all of level 2; stage 3 has 7 tries and the picture "Block1"
///   games     1, 2 and 3, and 4, which is not usable
///   cats      Cheese, Grey and Black, which are Fixed, and King, an SP cat; the old Cat1 to Cat3 become the
///             first three
void UseSmallContent(const EngineOptions& options, std::string_view sql = "");

/// Writes the save that a release of version `code`, 1 to 5, left behind; then runs `sql` on it.
///
///   stages    1 cleared with game 1; 2 skipped with game 2; 3 open, with the picture "Block4" and 1 try
///   games     1 and 2, bound, with 3 tries each
///   balances  40 IQ and 2 Catfood; from code 2 on, 15 coins
///   cats      up to code 4, Cat1 and Cat3 collected and Cat2 not; at code 5, only Cheese, collected, at
///             affection level 3
///   others    music off, the prologue seen; from code 4 on, not an old user
void WriteOldSave(const EngineOptions& options, int code, std::string_view sql = "");

}  // namespace oona
