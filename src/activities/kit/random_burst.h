#pragma once

#include "shell/motions.h"
#include "shell/numbered.h"

namespace salon {

// One of the nine particle files for small rewards.
inline const char* random_burst() {
    constexpr Numbered<const char*, 9> BURSTS{{"p_done.plist", "addtime.plist", "activitySelection.plist",
                                               "bag_particles.plist", "bowl_particles.plist", "trovimesk.plist",
                                               "newParticles_1.plist", "newParticles_4.plist", "shoes_particle.plist"}};
    return BURSTS[random_int(1, BURSTS.COUNT)];
}

}  // namespace salon
