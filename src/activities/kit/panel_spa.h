#pragma once

#include "activities/kit/spa.h"

namespace salon {

// A spa whose progress panel slides in from one side, and whose rewards speak their praise in turn.
class PanelSpa : public Spa {
public:
    int Appriciation_Count = 0;  // the praise clip played last

protected:
    // `panel_travel` takes the panel from its waiting place onto the screen.
    PanelSpa(std::string_view name, coin_panal*& bar, int bar_z, Vec2 panel_travel, int reward_z)
        : Spa(name, bar, bar_z), panel_travel_(panel_travel), reward_z_(reward_z) {}

    bool panel_is_in() const { return Progress_Panel->opacity == USED; }
    // Each does nothing if the panel is there already. The bar is emptied once the panel has left.
    void slide_panel_in(float wait);
    void ProgressPanel_Go(float wait);

    void ToolCompleteParticle(Vec2 at, float scale, float wait, std::string_view plist);
    void Appriciation_Sound() { praise_in_turn(Appriciation_Count, Praise_Gate); }

    Node* Praise_Gate = nullptr;  // the scene's background; no praise starts while it is busy

private:
    const Vec2 panel_travel_;
    const int reward_z_;
};

}  // namespace salon
