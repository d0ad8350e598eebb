/*
 * Gives each engine test a running game with one empty scene, a folder for its files and a list of
 * what its callbacks did. Tests start something on `scene`, let time pass with `frames`, then
 * compare `trace`. No time passes by itself.
 */
#pragma once

#include "engine/engine.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

struct TemporaryFolder {
    std::string path = testing::TempDir() + "salon-XXXXXX";

    // mkdtemp writes the chosen name over the X's in place, so `path` is the real folder from here
    // on.
    TemporaryFolder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path + "/" + name) << bytes;
        return path + "/" + name;
    }
};

// An engine with one empty scene running. Its assets and its data share a temporary folder.
struct Stage : testing::Test {
    // Comes before `game`, which is built from its path and is destroyed before the folder is
    // removed.
    TemporaryFolder folder;
    Engine game{{.asset_folder = folder.path, .data_folder = folder.path}};
    Scene* scene = enter();
    std::vector<std::string> trace;

    template <class Kind = Scene>
    Kind* enter() {
        auto next = std::make_unique<Kind>("test");
        Kind* borrowed = next.get();
        game.replace_scene(std::move(next));
        // A scene change waits for the end of a step, so a step of no time makes it current. Later
        // calls don't update `scene`: use the pointer returned.
        game.step(0);
        return borrowed;
    }

    void frames(int count) {
        while (count-- > 0) game.step(1.0 / 60);
    }

    auto note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }

    static Sprite* block(Node* parent, Vec2 at, Vec2 size, Colour colour = {}, const Look& look = {}) {
        Sprite* sprite = parent->add_sprite("", at, look);
        sprite->set_image(Image::of({static_cast<int>(size.x), static_cast<int>(size.y),
                                     std::vector(static_cast<std::size_t>(size.x * size.y), colour)}));
        return sprite;
    }
};

}  // namespace engine
