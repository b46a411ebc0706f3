#pragma once

// What a host calls to make an engine play this game.
namespace oona {

class Engine;

/// Makes the game's components and scenes known to a new engine, and puts the run's state back to
/// its defaults.
void InstallGame(Engine& engine);

/// Installs the game and loads its first scene. No step has run afterwards.
void StartGame(Engine& engine);

}  // namespace oona
