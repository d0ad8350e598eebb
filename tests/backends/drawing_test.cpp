/*
 * Draws small scenes through an offscreen GL window and compares single pixels with the colours
 * expected there. Most tests build nodes under the fixture's scene and call seen(), which captures
 * the scene into a target and reads it back; a few draw a frame by hand, count quads or read a
 * saved file. Colours read from a frame are premultiplied by their alpha, so half-opaque red is
 * 128, 0, 0, 128. The last test needs no window and checks how a picture is divided into the
 * pieces worth drawing.
 */
#include "backends/coverage.h"
#include "backends/gl_window.h"
#include "backends/sdl_codec.h"
#include "engine/stage.h"

#include <SDL_image.h>

namespace engine {
namespace {

constexpr Colour RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, NOTHING{0, 0, 0, 0};

MATCHER_P(Is, wanted, "") {
    *result_listener << format("%d %d %d %d", arg.r, arg.g, arg.b, arg.a);
    // The channel that is furthest off decides, and 2 leaves room for rounding: 126 passes for
    // 128, and 125 fails.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 2;
}

struct Drawing : Stage {
    // Declared before the window, which is built from it and must be destroyed before it.
    SdlCodec codec;
    std::unique_ptr<GlWindow> window = GlWindow::offscreen(codec, CANVAS);

    Drawing() {
        EXPECT_EQ(window->error(), "");
        game.platform.codec = &codec;
        // Asks the window at each call instead of keeping a reference, so it must not be called
        // once a test has reset the window.
        game.platform.renderer = [this]() -> Renderer& { return window->renderer(); };
    }

    // The colours at those points of the canvas, drawn on a frame of another shape.
    std::vector<Colour> seen(std::initializer_list<Vec2> points) {
        // Half as wide and twice as tall as the canvas, so drawing has to scale each axis by
        // itself. Scene heights count upwards and pixel rows downwards: the point 110, 100 is read
        // at column 55, row 2047 - 200 = 1847.
        RenderTarget frame({384, 2048});
        frame.capture(*scene);
        const Pixels pixels = frame.pixels();
        std::vector<Colour> colours;
        for (const Vec2 at : points)
            colours.push_back(pixels.at(static_cast<int>(at.x / 2), 2047 - static_cast<int>(at.y * 2)));
        return colours;
    }
};

TEST_F(Drawing, FollowsZThenTheOrderAddedThenGlobalZ) {
    Sprite* parent = block(scene, {100, 100}, {40, 40}, RED, {.z = 1});
    // A child's position counts from its parent's lower left corner, here 80, 80, so the green
    // spans 100 to 140 across. Its negative z puts it behind the parent: red wins at 110, and
    // green shows at 130, where the parent has ended.
    block(parent, {40, 20}, {40, 20}, GREEN, {.z = -1});
    // Added last, yet below the parent, because z counts before order.
    block(scene, {100, 100}, {200, 200}, BLUE);
    EXPECT_THAT(seen({{110, 100}, {130, 100}}), ElementsAre(Is(RED), Is(GREEN)));

    // With the same z as the parent, the later block covers both parent and child. The global z
    // then lifts the parent's own picture above it, but not the child, so 130 turns blue.
    block(scene, {100, 100}, {200, 200}, BLUE, {.z = 1});
    parent->global_z = 1;
    EXPECT_THAT(seen({{110, 100}, {130, 100}}), ElementsAre(Is(RED), Is(BLUE)));
}

TEST_F(Drawing, OpacityAndTintStayWithTheirSprite) {
    Sprite* parent = block(scene, {300, 300}, {400, 400}, {}, {.opacity = 128});
    parent->tint = RED;
    // Centred on the parent's lower left corner, 100, 100. It must come out in full green, with
    // neither the parent's tint nor its opacity.
    block(parent, {}, {20, 20}, GREEN);
    EXPECT_THAT(seen({{300, 300}, {100, 100}}), ElementsAre(Is(Colour{128, 0, 0, 128}), Is(GREEN)));
}

TEST_F(Drawing, AFlipTurnsThePictureAloneAboutItsMiddle) {
    // Red on the left, green at the top right, blue at the bottom right.
    Pixels pixels{40, 40, std::vector(std::size_t{40} * 40, RED)};
    for (int row = 0; row < 40; ++row)
        for (int x = 20; x < 40; ++x) pixels.at(x, row) = row < 20 ? GREEN : BLUE;
    const auto picture = Image::of(std::move(pixels));
    const auto flipped = [&](Vec2 at, bool across, bool up) {
        // Anchored at its lower left corner, each sprite fills 40 by 40 from its position, flipped
        // or not.
        Sprite* sprite = scene->add_sprite("", at, {.anchor = {0, 0}});
        sprite->set_image(picture);
        sprite->flip_x = across;
        sprite->flip_y = up;
        return sprite;
    };
    flipped({100, 100}, false, false);
    flipped({200, 100}, true, false);
    // The child stays near the top left when its parent is flipped. If it were flipped too it
    // would move to 310, 110, and the last point would be red.
    block(flipped({300, 100}, false, true), {10, 30}, {4, 4}, BLUE);
    EXPECT_THAT(seen({{110, 130}, {130, 130}, {210, 130}, {230, 110}, {330, 110}, {330, 130}, {310, 130}}),
                ElementsAre(Is(RED), Is(GREEN), Is(GREEN), Is(RED), Is(GREEN), Is(BLUE), Is(BLUE)));
}

TEST_F(Drawing, ShrunkPicturesAreSmoothAtSeveralSizesAndInASingleCapture) {
    // One line in eight is white, and without mipmaps the samples fall between them.
    const auto add_stripes = [&](Vec2 at) {
        Pixels pixels{256, 256, std::vector(std::size_t{256} * 256, Colour{0, 0, 0})};
        // The width divides by 8, so the white pixels line up in columns. Their average is 255 /
        // 8, about 32, which is the grey expected below.
        for (std::size_t i = 0; i < pixels.colours.size(); i += 8) pixels.colours[i] = {};
        Sprite* sprite = scene->add_sprite("", at, {.scale = 0.125f});
        sprite->set_image(Image::of(std::move(pixels)));
        return sprite;
    };
    constexpr Colour GREY{32, 32, 32};
    // One picture at two sizes in the same frame, so the smaller must not suffer from the needs of
    // the larger.
    scene->add_sprite("", {600, 100}, {.scale = 0.25f})->set_image(add_stripes(CENTRE)->image());
    game.draw();
    game.draw();
    // A frame drawn by hand, because the pixels have to be read after the scene is rendered and
    // before the frame ends.
    window->renderer().begin_frame(CANVAS);
    std::vector<Lifted> scratch;
    scene->render(window->renderer(), scratch);
    EXPECT_THAT(window->renderer().read_pixels().at(384, 512), Is(GREY));
    window->renderer().end();

    // A fresh picture whose first drawing is the capture itself, with no earlier frame to get it
    // ready.
    add_stripes({96, 96});
    EXPECT_THAT(seen({{96, 96}}), ElementsAre(Is(GREY)));
}

TEST_F(Drawing, BarsAndScrollViewsShowOnlyTheirPart) {
    auto* bar = scene->add<ProgressBar>(0, "", ProgressBar::Fills::Upward, Vec2{500, 100});
    // The block lies outside the canvas and only lends its picture to the bar.
    bar->set_image(block(scene, CANVAS * 2, {20, 200}, RED)->image());
    // The bar spans heights 0 to 200, so 25 percent fills it up to 50: red at 45, nothing at 55.
    bar->advance(25);
    auto* row = scene->add<ScrollView>(0, ScrollView::Scrolls::Sideways, Vec2{100, 100}, Vec2{100, 100}, Vec2{900, 0});
    // Reaches 450 each way from the content's origin, so only the view's edges, at 50 and 150, can
    // cut it off.
    block(row->content, {}, {900, 900}, GREEN);
    EXPECT_THAT(seen({{500, 45}, {500, 55}, {145, 145}, {155, 100}, {100, 155}}),
                ElementsAre(Is(RED), Is(NOTHING), Is(GREEN), Is(NOTHING), Is(NOTHING)));
}

TEST_F(Drawing, DotClipsShowWhereTheDotsAreUnderASqueeze) {
    scene->anchor = {0.5f, 0};
    // Heights are halved from the bottom edge, so the dot at 150, 150 is seen at 150, 75.
    scene->scale = {1, 0.5f};
    std::vector<DotClip*> clips;
    for (const Colour colour : {RED, GREEN}) {
        clips.push_back(scene->add<DotClip>(0, Rect{{100, 100}, {500, 500}}));
        block(clips.back(), {300, 300}, {400, 400}, colour);
    }
    const auto look = [&] { return seen({{150, 75}, {450, 225}, {300, 150}}); };
    clips[0]->add_dot({150, 150}, 20);
    EXPECT_THAT(look(), ElementsAre(Is(RED), Is(NOTHING), Is(NOTHING)));
    clips[0]->add_dot({450, 450}, 20);
    clips[1]->add_dot({300, 300}, 20);
    // A dot far outside the clip must neither show nor disturb the others.
    clips[1]->add_dot({-300, 3000}, 20);
    EXPECT_THAT(look(), ElementsAre(Is(RED), Is(RED), Is(GREEN)));
    clips[1]->inverted = true;
    // Inverted, the green shows everywhere but in its dot at 300, 300, where the red clip has no
    // dot either.
    EXPECT_THAT(look(), ElementsAre(Is(GREEN), Is(GREEN), Is(NOTHING)));
    // An inverted clip without dots hides nothing.
    clips[1]->clear_dots();
    EXPECT_THAT(look(), testing::Each(Is(GREEN)));
}

TEST_F(Drawing, PaintSurvivesInsideAClipInsideATargetAndALostContext) {
    // The stencil clips by its shape, 150 to 250 across, even though it is drawn with no opacity
    // at all.
    const Sprite* faint_stencil = block(scene, {200, 200}, {100, 200}, {1, 1, 1, 1}, {.opacity = 0});
    auto* paint = scene->add<Clip>(0, faint_stencil)->add<RenderTarget>(0, Vec2{200, 200});
    paint->position = {200, 200};
    const auto brush = block(scene, CANVAS * 2, {200, 20})->image();
    // Twenty above the target's bottom edge, which is at 100, so the stripe is seen at height 120.
    // It reaches x 120 as well, but the stencil hides it there.
    paint->stamp(brush, {100, 20}, RED);
    const auto look = [&] { return seen({{200, 120}, {120, 120}, {200, 280}}); };
    EXPECT_THAT(look(), ElementsAre(Is(RED), Is(NOTHING), Is(NOTHING)));
    paint->stamp(brush, {100, 180}, BLUE);
    EXPECT_THAT(look(), ElementsAre(Is(RED), Is(NOTHING), Is(BLUE)));
    // The target's contents must come back although the textures that held them are gone with the
    // old context.
    window->renew_context();
    EXPECT_THAT(look(), ElementsAre(Is(RED), Is(NOTHING), Is(BLUE)));
}

TEST_F(Drawing, ASavedPictureHasStraightAlphaAndSpritesKeepWhatTheyLoaded) {
    const std::string path = writable_path() + "saved.png";
    const auto save = [&](Colour colour, const std::string& to) {
        Layer drawing;
        // Fills the canvas's top left corner, which makes it the first pixel of the saved file.
        block(&drawing, {10, 1014}, {20, 20}, colour, {.opacity = 128});
        RenderTarget target(CANVAS);
        target.capture(drawing);
        return target.save_png(to);
    };
    ASSERT_TRUE(save(RED, path));
    SDL_Surface* file = IMG_Load(path.c_str());
    // The file keeps full red beside its alpha of 128, where a frame would hold 128 for both.
    EXPECT_THAT(*static_cast<Colour*>(file->pixels), Is(Colour{255, 0, 0, 128}));
    SDL_FreeSurface(file);

    scene->add_sprite(path, CENTRE);
    // Overwrites the file under the first sprite, which must go on showing red.
    ASSERT_TRUE(save(GREEN, path));
    // Without this the second sprite could be given the red picture remembered under the same
    // path.
    assets().forget_images();
    scene->add_sprite(path, CENTRE + Vec2{100, 0});
    EXPECT_THAT(seen({{10, 1014}, {110, 1014}}), ElementsAre(Is(Colour{128, 0, 0, 128}), Is(Colour{0, 128, 0, 128})));
    EXPECT_FALSE(save(RED, writable_path() + "no such folder/saved.png"));
}

TEST_F(Drawing, ParticlesRunFromCreationAndLiveOutAStop) {
    folder.write("dot.png", codec.encode_png({1, 1, {RED}}));
    // Falling 150 from rest at 400 takes the root of 2 * 150 / 400, about 0.87 seconds or 52
    // frames, so after 10 frames nothing has come that far.
    folder.write("rain.plist", R"(<plist><dict><key>images</key><array><string>dot.png</string></array>
        <key>rate</key><real>60</real><key>gravity</key><real>400</real><key>fadeOut</key><real>0</real></dict></plist>)");
    Particles* rain = scene->add_particles("rain.plist", CENTRE, {.rotation = 90});
    const auto look = [&] { return seen({CENTRE, CENTRE - Vec2{0, 150}}); };
    frames(10);
    EXPECT_THAT(look(), ElementsAre(Is(RED), Is(NOTHING)));
    frames(600);
    rain->stop();
    // Half a second after the stop the youngest drop has fallen 50: the centre is empty, while
    // older ones still pass the lower point.
    frames(30);
    EXPECT_THAT(look(), ElementsAre(Is(NOTHING), Is(RED)));
    // More than a second has now gone by since the stop, and the last drop has outlived its life.
    frames(31);
    EXPECT_THAT(look(), testing::Each(Is(NOTHING)));
}

// Each picture's top half is empty, or blue where it can't be, and its lower half red on the left and green
// on the right: the empty half is cut off, and what is kept must still be drawn in its place.
TEST_F(Drawing, PicturesOfEachKindOfFileDrawInTheirPlace) {
    const auto write = [&](const char* name, Uint32 format, Colour top) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, format);
        if (SDL_ISPIXELFORMAT_INDEXED(format)) {
            // The palette must be set before filling, since SDL_MapRGBA looks for the nearest
            // colour in it.
            const std::array<SDL_Color, 3> colours{{{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}};
            SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, 3);
        }
        const auto fill = [&](int x, int y, Colour colour) {
            // The top part spans the full width, and the two lower ones half of it each.
            const SDL_Rect part{x, y, y == 0 ? 200 : 100, 100};
            SDL_FillRect(surface, &part, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
        };
        fill(0, 0, top);
        fill(0, 100, RED);
        fill(100, 100, GREEN);
        EXPECT_EQ(IMG_SavePNG(surface, (folder.path + "/" + name).c_str()), 0);
        SDL_FreeSurface(surface);
    };
    write("rgba.png", SDL_PIXELFORMAT_RGBA32, NOTHING);
    write("rgb.png", SDL_PIXELFORMAT_RGB24, BLUE);
    write("palette.png", SDL_PIXELFORMAT_INDEX8, BLUE);
    int row = 0;
    for (const auto& [name, top] : {std::pair{"rgba.png", NOTHING}, {"rgb.png", BLUE}, {"palette.png", BLUE}}) {
        SCOPED_TRACE(name);
        // Centres at 200, 500 and 800 keep the three pictures, each 200 high, apart.
        const Vec2 at{CANVAS.x / 2, 200 + 300.f * static_cast<float>(row++)};
        scene->add_sprite(name, at);
        EXPECT_THAT(seen({at + Vec2{-50, -50}, at + Vec2{50, -50}, at + Vec2{0, 50}}),
                    ElementsAre(Is(RED), Is(GREEN), Is(top)));
    }
}

TEST_F(Drawing, ABadPictureIsReportedOnceAndDrawsNothing) {
    folder.write("bad.png", "rubbish");
    const std::string whole = codec.encode_png({100, 100, std::vector(100UL * 100, RED)});
    // The start of the file is sound, so the damage only shows once the pixels are decoded.
    folder.write("cut.png", whole.substr(0, whole.size() / 2));
    testing::internal::CaptureStderr();
    const Sprite* bad = scene->add_sprite("bad.png", CENTRE);
    scene->add_sprite("cut.png", CENTRE, {.rotation = 30});
    game.draw();
    EXPECT_THAT(seen({CENTRE}), ElementsAre(Is(NOTHING)));
    EXPECT_EQ(bad->image()->texture, nullptr) << "nothing tries to decode it again";
    // Closed before the captured text is read, so whatever it prints on the way out counts too.
    window.reset();
    // The decoder's library may add a line of its own about a damaged file.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Can't read bad.png\n(libpng .*\n)?Can't read " + folder.path + "/cut.png\n"));
}

// Each case draws a small block, then the cover, then a block on top: two quads of blocks, and one of a
// cover that hides the first block, which is then not drawn at all.
TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotDrawn) {
    struct Case {
        const char* cover;
        Vec2 size;
        Look look;
        std::size_t quads;
    };
    const auto& renderer = dynamic_cast<GlRenderer&>(window->renderer());
    Layer* before = nullptr;
    for (const auto& [cover, size, look, quads] : {
             // Three quads are expected wherever the cover is not surely opaque over the whole
             // canvas. The turned one does cover it in fact, but only an unturned picture counts
             // as hiding what is below.
             Case{"filling the canvas", CANVAS, {}, 2},
             Case{"larger than the canvas", CANVAS * 2, {}, 2},
             Case{"a point short of it", CANVAS - Vec2{1, 0}, {}, 3},
             Case{"faded a little", CANVAS, {.opacity = 254}, 3},
             Case{"turned a little", CANVAS * 2, {.rotation = 1}, 3},
         }) {
        SCOPED_TRACE(cover);
        // Otherwise the quads of the case before would be counted again.
        if (before) before->visible = false;
        Layer* layer = before = scene->add_layer();
        block(layer, {100, 100}, {20, 20}, RED);
        block(layer, CANVAS / 2, size, BLUE, look);
        block(layer, {300, 300}, {20, 20}, GREEN);
        // The renderer's count keeps running, so each case takes the difference around its own
        // capture.
        const std::size_t drawn = renderer.quads_drawn();
        EXPECT_THAT(seen({{100, 100}, {300, 300}}), ElementsAre(Is(BLUE), Is(GREEN)));
        EXPECT_EQ(renderer.quads_drawn() - drawn, quads);
    }
}

TEST(Coverage, LeavesOutWhatIsEmpty) {
    Pixels overlay{768, 1024, std::vector(768UL * 1024, NOTHING)};
    overlay.at(5, 5) = overlay.at(700, 1000) = RED;
    const Coverage coverage = Coverage::of(overlay);
    EXPECT_THAT(coverage.solid, IsEmpty());
    ASSERT_EQ(coverage.blended.size(), 2);
    // One box around both dots would measure about 1214 from corner to corner, so they must be
    // kept in separate small pieces.
    for (const Rect& piece : coverage.blended) EXPECT_LT(piece.size().length(), 50);
}

}  // namespace
}  // namespace engine
