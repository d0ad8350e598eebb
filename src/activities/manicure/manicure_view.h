#pragma once

#include "activities/kit/nail_spa.h"

namespace salon {

inline coin_panal* coin_panal_Manicure_View = nullptr;

// Level 5: one hand is trimmed, waxed, soaked and creamed, and its five nails are polished.
class Manicure_View : public NailSpa {
public:
    static constexpr const char* NAME = "Manicure_View";
    // `Step_No` while each tool is held, and while each jar waits to be opened.
    enum Stage {
        TAKE_OFF = 1,
        CUT = 3,
        SHAPE = 5,
        OPEN_WAX = 6,
        WAX = 8,
        LAY_STRIP = 10,
        RIP_STRIP = 11,  // by a tap, with nothing held
        DIP_CUTICLE_CREAM = 12,
        CUTICLE_CREAM = 14,
        TUB = 16,
        ROSE_WATER = 18,
        PETALS = 20,
        SHAMPOO_TUB = 22,
        WASH = 24,
        RINSE = 26,
        PUSH = 28,
        SHAMPOO_HAND = 30,
        LATHER = 32,
        DRY = 34,
        OPEN_SCRUB = 35,
        SCRUB = 37,
        WIPE = 39,
        OPEN_MASSAGE_CREAM = 40,
        MASSAGE_CREAM = 42,
        MASSAGE = 44,
        OIL = 46,
        OPEN_MOISTURIZER = 47,
        MOISTURIZER = 49,
        MOISTURIZE = 51,
        POLISH = 53,
    };
    // A tap on its opener makes the tool dip itself.
    struct Jar {
        Sprite *jar, *lid;
        const char* dipped_image;

        const Sprite* opener() const { return lid ? lid : jar; }
    };

    static std::unique_ptr<Scene> createScene() { return std::make_unique<Manicure_View>(); }
    Manicure_View();

    // Null unless one is waiting to be opened.
    const Jar* shut_jar() const;

    int Strip_Count = 0, Rip_Count = 0, Skin_Count = 0, Drop_Count = 0;

    // On her hand, and under it.
    Sprite *Pillow{}, *Hand{}, *Hand_Dirt{}, *Hand_Dust{}, *Water_Tub_Use{}, *Tub_Water_Down{}, *Tub_Water_Up{};
    Sprite *Shampoo_Apply{}, *Shampoo_Bubble{}, *Shampoo_Hand_Bubble{};
    Sprite *Apply_Scrub{}, *Massage_Cream_1{}, *Massage_Cream_3{};
    Sprites Full_Nails, Cut_Nails, Shape_Nails, Extra_Skins, Nail_Cut_Parts, Cuticle_Cream_Applied;
    Sprites Hairs, Wax_Applied, Wax_Strips;

    // The tools that the pedicure doesn't have.
    Sprite *Wax_Stick{}, *Wax_Jar{}, *Wax_Jar_Lid{}, *Wax_Stick_Use{}, *Strip_Use{};
    Sprites Strip_Thumbs;
    Sprite *Cuticle_Cream_Stick{}, *Cuticle_Cream_Jar{}, *Cuticle_Cream_Stick_Use{};
    Sprite *Scrub_Brush{}, *Scrub_Jar{}, *Scrub_Jar_Lid{}, *Scrub_Brush_Use{};
    Sprite *Massage_Brush{}, *Massage_Jar{}, *Massage_Jar_Lid{}, *Massage_Brush_Use{};
    Sprite *Moisturizer_Brush{}, *Moisturizer_Jar{}, *Moisturizer_Jar_Lid{}, *Moisturizer_Brush_Use{};

private:
    enum class Flash { IntoTub = 1, OutOfTub };

    void build_hand();
    void build_nails_and_wax();
    void build_water();
    void build_first_tools();
    void build_washing_tools();
    void build_creams();
    void list_hints();
    void list_first_steps();
    void list_washing_steps();
    void list_cream_steps();
    int add_jar_tray(const Tool& tool, const Jar& jar, Markers markers);
    void add_jar_step(int opening, const Jar& jar, Step step);
    struct Cream {
        int opening, brushing, rubbing;  // stages
        Jar jar;
        Sprite *brush, *brush_use;
        const char* smeared_image;
    };
    void add_cream_steps(const Cream& cream);

    void prepare_tray() override;
    void renew_blob();
    void make_room_for_colours();
    void OneWayHand(int kind) override;
    void HandTapEffect(Vec2 at, float wait = 0, float scale = 1, int times = -1, int rotation = 0);
    void ViewCompleteParticle() override;
    std::string paint_image(int nail, int colour) const override;
    void whiteFlashEffect(Flash mode);

    void touch_began(const Touch& touch) override;
    void touch_strips();
    void open_jar(const Jar& jar);
    void rip_strip(int place);

    void use_tool() override;
    void cut_nail();
    void lay_strip();
    void pour_shampoo();
    void push_cuticle();
    void grow_cream();
    void oil_nail();

    std::map<int, Jar> jars_;                                    // by the `Step_No` at which each waits
    int shampoo_tray_ = 0, rub_hand_tray_ = 0, towel_tray_ = 0;  // each comes more than once
};

}  // namespace salon
