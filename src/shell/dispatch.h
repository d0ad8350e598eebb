#pragma once

#include "shell/engine_words.h"

namespace salon {

constexpr int LEVEL_COUNT = 9;

// Each level's number, and what makes its first scene. The shell knows no activity: it is handed this.
using DispatchTable = std::map<int, std::unique_ptr<Scene> (*)()>;
inline DispatchTable dispatch_table;

// Replaces the running scene with the level's. Does nothing for a level without a row.
void Dispatch_Level(int level);
// The level is sure to be opened in a moment: its first pictures can be decoded meanwhile.
void Foresee_Level(int level);
// Adds one to the level's saved count, and to `LevelValue`.
void Count_Level_Play(int level);
void Load_Level_Plays();

}  // namespace salon
