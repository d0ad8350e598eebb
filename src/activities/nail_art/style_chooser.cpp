/*
 * Lays out fifteen cards and leads from the tapped one to the scene that rebuilds its style.
 * `touch_began` finds the card; `choose` records it, then opens the video popup if the card is
 * locked or starts the pulse that ends in the next scene. The badge doubles as the lock while the
 * scene lives: `add_style` sets its visibility from the store, `choose` reads it, and a reward
 * hides it and saves the key.
 */
#include "activities/nail_art/style_chooser.h"

#include "activities/nail_art/match_style.h"
#include "activities/nail_art/start_screen.h"
#include "shell/salon_app.h"

namespace salon {
namespace {

// clang-format off
constexpr Numbered<Vec2, 15> Style_Home{{{
    {102, 740}, {293, 740}, {480, 740}, {671, 740},
    {102, 530}, {293, 530}, {480, 530}, {671, 530},
    {102, 320}, {293, 320}, {480, 320}, {671, 320},
          {208, 110}, {386, 110}, {574, 110},
}}};
// clang-format on

constexpr int FREE_STYLES = 2;

std::string unlock_key(int style) { return format("NailArtSubLevel_Item_Unlock_Key_%d", style); }

}  // namespace

NailArt_Sublevel_2::NailArt_Sublevel_2() : Scene(NAME) {
    Quillomar::removeQuillomARRewardListener();
    Background = add_sprite("NA_S_background.png", CENTRE);
    Return_Btn = add_sprite("back.png", {-925, 952});
    Return_Btn->after(1.5f, move_to(0.5f, {75, 952}));
    for (int style = 1; style <= Style_Image.COUNT; ++style) add_style(style);
    Pick_Particle = add_waiting_burst(this, "LS_Particle.plist");
    Video_Popup.Popup_Layer->position = PARKED;
    Video_Popup.on_answer = [layer = Video_Popup.Popup_Layer](bool) { layer->after(0.2f, place({12345, 12234})); };
    touches = Touches::Shared;
    viewScale(this);
}

void NailArt_Sublevel_2::add_style(int style) {
    Sprite* card = Style_Image[style] =
        add_sprite(format("NA_Type_2_Image_%d.png", style), Style_Home[style], {.scale = 0});
    // The cards pop up in order of number, 0.2 s apart; the fifteenth waits 3 s.
    card->run(delay(0.2f * style), scale_to(0.2f, 1), bob_about(Style_Home[style]));
    // All three have to hold for a lock. Styles 1 and 2 fail the first test, so the store isn't
    // asked about them.
    const bool locked = style > FREE_STYLES && LockManage && !store().get_bool(unlock_key(style));
    Lock_Badge[style] = card->add_sprite("Vid_For_Nail.png", {82, 20}, {.visible = locked});
}

void NailArt_Sublevel_2::touch_began(const Touch& touch) {
    if (takes_last_tap(Return_Btn, touch.point)) {
        director().foresee(NailArt_Sublevel_1::NAME);
        Return_Btn->run(squash(), &go_to<NailArt_Sublevel_1>);
    }
    for (int style = 1; style <= Style_Image.COUNT; ++style) {
        const Sprite* card = Style_Image[style];
        if (card->contains(touch.point) && card->tag == UNTAGGED && pass_gate(Background, 1)) return choose(style);
    }
}

void NailArt_Sublevel_2::choose(int style) {
    // Recorded before the lock is looked at: the reward arrives later and names no style, so it
    // relies on `Chosen_Style`.
    NA_Sublevel2_Select = N_matchselected = Chosen_Style = style;
    if (Lock_Badge[style]->visible) {
        click();
        Video_Popup.open();
        return;
    }
    Sprite* card = Style_Image[style];
    // A locked card returns above without this tag, and so can be tapped again once its video has
    // been watched.
    card->tag = SPENT;
    director().foresee(NailMatchStyleView::NAME);
    audio().play("magical_sound_5.mp3");
    set_off(Pick_Particle, card->position);
    card->run(scale_to(0.2f, 1.1f, Ease::BackOut), scale_to(0.2f, 1, Ease::BackOut), &Quillomar::showInterstitialAds,
              &go_to<NailMatchStyleView>);
}

void NailArt_Sublevel_2::key_released(Key key) {
    if (key == Key::Back) go_to<NailArt_Sublevel_1>();
}

void NailArt_Sublevel_2::onUserEarnedReward() {
    // 0 means that no card has been tapped, and there is no badge or key for it.
    if (Chosen_Style >= 1) {
        Lock_Badge[Chosen_Style]->visible = false;
        store().set(unlock_key(Chosen_Style), true);
        store().flush();
    }
    Quillomar::removeQuillomARRewardListener();
}

}  // namespace salon
