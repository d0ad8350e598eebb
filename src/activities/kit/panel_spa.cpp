/*
 * Opacity records where the panel is, and it flips as soon as a slide is ordered, so a repeated
 * call is ignored even while the first one is still waiting to move.
 */
#include "activities/kit/panel_spa.h"

namespace salon {

void PanelSpa::slide_panel_in(float wait) {
    if (panel_is_in()) return;
    Progress_Panel->opacity = USED;
    Progress_Panel->after(wait, move_by(0.3f, panel_travel_, Ease::BackOut));
}

void PanelSpa::ProgressPanel_Go(float wait) {
    if (!panel_is_in()) return;
    Progress_Panel->opacity = FREE;
    Progress_Panel->run(delay(wait), move_by(0.3f, -panel_travel_, Ease::BackOut),
                        [this] { Progress_Bar->set_percent(0); });
}

void PanelSpa::ToolCompleteParticle(Vec2 at, float scale, float wait, std::string_view plist) {
    burst_later(at, {.z = reward_z_, .scale = scale}, wait, plist, [this] { Appriciation_Sound(); });
}

}  // namespace salon
