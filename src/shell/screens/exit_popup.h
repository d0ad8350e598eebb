#pragma once

#include "shell/screens/level_chooser.h"

namespace salon {

// Asks whether to leave the activity that it is pushed over.
class Exit_PopUp_Ad_View : public LevelChooser {
public:
    static constexpr const char* NAME = "Exit_PopUp_Ad_View";
    Exit_PopUp_Ad_View();
    static std::unique_ptr<Scene> scene() { return std::make_unique<Exit_PopUp_Ad_View>(); }

private:
    bool accepts_answer();
    void Yes_touchEvent();
    void No_touchEvent();
    static void More_touchEvent();
    // The backdrop takes every touch that misses the panel, and does nothing with it.
    static void touchEvent() {}

    Button* Black_Screen = add_button("black_screen.png", CENTRE);
    Button* Exit_Panel = add_button("new_exit_pop.png", {384, 464});
    Button* Yes_Btn = add_button("new_yes_button.png", {254, 316});
    Button* No_Btn = add_button("new_no_button.png", {514, 316});
    Button* MoreGame_Btn = add_button("new_exit_more_button.png", {384, 316});
};

}  // namespace salon
