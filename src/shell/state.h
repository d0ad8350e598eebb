#pragma once

// What the screens hand on to each other. None of it outlives the run.

#include "bridge/quillomar.h"
#include "shell/engine_words.h"

#include <array>

namespace salon {

// The device's frame at launch, in pixels.
inline Vec2 ResolutionSize;
inline float Device_Resosultion_Height;
// The music's audio id.
inline int soundbg;

// The current activity, 1 to 9; 0 until one is chosen.
inline int LEVEL_NO;
// How often each level has been chosen, by its number.
inline std::array<int, 30> LevelValue;
// 1 while the exit popup is up.
inline int open_check;
// This isn't the first launch, so the player may be asked for a rating.
inline bool RateUsManage;
// The last praise clip and the last magic clip played.
inline int AppriciationSound_Count, MagicalSound_Count;
// Where the running screen has room for an icon ad.
inline int StoreiconadX, StoreiconadY;

// The nail studio's branch: 1 the full hand, 2 the styles.
inline int which_typecat_nail;
// The nail being designed, 1 to 5.
inline int NailSelected;
// The last saved nail picture, and whether there has been one.
inline std::string path1;
inline bool PhotoViewManage;
// The style to match, 1 to 15.
inline int N_matchselected, NA_Sublevel2_Select;
// The item chosen in each of the decoration categories 1 to 3; 0 for none.
inline std::array<int, 5> NA_Dec_Select;

// Puts all of it back as it was when the library was loaded: one process may run many games in turn.
void reset_shared_state();

}  // namespace salon
