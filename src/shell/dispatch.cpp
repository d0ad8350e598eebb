/*
 * Opens levels through the table that `start_hook` fills, and keeps how often each was played, in
 * the store and in `LevelValue`.
 */
#include "shell/dispatch.h"

#include "shell/state.h"

namespace salon {
namespace {

std::string plays_key(int level) { return format("LevelPlay%d", level); }

}  // namespace

void Dispatch_Level(int level) {
    if (const auto row = dispatch_table.find(level); row != dispatch_table.end())
        director().replace_scene(row->second());
}

void Foresee_Level(int level) { director().foresee(format("level %d", level)); }

void Count_Level_Play(int level) {
    // Counts on from the store, so it doesn't matter whether `Load_Level_Plays` has run.
    LevelValue[level] = store().get_int(plays_key(level)) + 1;
    store().set(plays_key(level), LevelValue[level]);
}

void Load_Level_Plays() {
    for (int level = 1; level <= LEVEL_COUNT; ++level) LevelValue[level] = store().get_int(plays_key(level));
}

}  // namespace salon
