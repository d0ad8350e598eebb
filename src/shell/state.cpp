/*
 * Sets the shared variables back to their zero, false or empty values; a variable added to state.h
 * must be added here too, or it keeps its value into the next game.
 */
#include "shell/state.h"

namespace salon {

void reset_shared_state() {
    const auto reset = [](auto&... variables) { ((variables = {}), ...); };
    reset(ResolutionSize, Device_Resosultion_Height, soundbg, LEVEL_NO, LevelValue, open_check, RateUsManage,
          AppriciationSound_Count, MagicalSound_Count, StoreiconadX, StoreiconadY, which_typecat_nail, NailSelected,
          PhotoViewManage, N_matchselected, NA_Sublevel2_Select, NA_Dec_Select, LockManage, quillomARRewardListener);
    path1.clear();
}

}  // namespace salon
