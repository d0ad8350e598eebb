/*
 * Shows two large choices and leads on from the one that is tapped. The constructor sends the
 * choices in from the right; `touch_began` stores the tapped branch in `which_typecat_nail`,
 * spends the button and runs a short pulse. `Change_Scene` comes at the end of that pulse. It is
 * static and takes no argument, so the global is how it learns which scene to open.
 */
#include "activities/nail_art/start_screen.h"

#include "activities/nail_art/full_hand.h"
#include "activities/nail_art/style_chooser.h"
#include "bridge/native_ads.h"

namespace salon {
namespace {

constexpr Numbered<Vec2, 2> Type_Home{{{{184, 231}, {584, 231}}}};

}  // namespace

NailArt_Sublevel_1::NailArt_Sublevel_1() : Scene(NAME) {
    Quillomar::removeQuillomARRewardListener();
    Quillomar::hideBannerAds();
    Quillomar::hideIconAd();
    QLMNativeJNI::showNativeAds();

    Background = add_sprite("NA_S_background.png", CENTRE);
    for (int branch = 1; branch <= Type_Choice.COUNT; ++branch) {
        // Each choice starts 700 to the right of its home and waits 0.2 s times its number: the
        // first sets off after 0.2 s, the second after 0.4 s.
        const Vec2 home = Type_Home[branch];
        Type_Choice[branch] = add_sprite(format("NA_S_popup_%d.png", branch), home + Vec2{700, 0}, {.scale = 0.7f});
        Type_Choice[branch]->run(delay(0.2f * branch), with_swish(move_to(0.5f, home)), bob_about(home));
    }
    Pick_Particle = add_waiting_burst(this, "LS_Particle.plist");
    touches = Touches::Shared;
}

void NailArt_Sublevel_1::touch_began(const Touch& touch) {
    for (int branch = 1; branch <= Type_Choice.COUNT; ++branch) {
        Sprite* button = Type_Choice[branch];
        // The gate is asked last, so a touch that misses the button, or finds it spent, doesn't
        // reach `pass_gate`.
        if (!button->contains(touch.point) || button->tag != UNTAGGED || !pass_gate(Background, 1)) continue;
        which_typecat_nail = branch;
        if (branch == FULL_HAND_BRANCH) N_FullhandView::foresee();
        else director().foresee(NailArt_Sublevel_2::NAME);
        button->tag = SPENT;
        audio().play("magical_sound_5.mp3");
        set_off(Pick_Particle, Type_Home[branch]);
        button->run(scale_to(0.2f, 0.6f, Ease::BackOut), scale_to(0.2f, 0.7f, Ease::BackOut), &Change_Scene);
    }
}

// The styles have their interstitial later, once one is picked.
void NailArt_Sublevel_1::Change_Scene() {
    const bool full_hand = which_typecat_nail == FULL_HAND_BRANCH;
    if (!full_hand && which_typecat_nail != STYLES_BRANCH) return;
    QLMNativeJNI::hideNativeAds();
    if (full_hand) Quillomar::showInterstitialAds();
    Quillomar::showBannerAdsTop();
    if (full_hand) go_to<N_FullhandView>();
    else go_to<NailArt_Sublevel_2>();
}

}  // namespace salon
