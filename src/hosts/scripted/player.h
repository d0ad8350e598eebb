#pragma once

#include "backends/gl_window.h"
#include "backends/sdl_codec.h"
#include "bridge/quillomar.h"
#include "hosts/scripted/recorder.h"

namespace salon {

// Plays the real game with no window and no sound device, on a clock that moves only when told to.
// There is one at a time; each starts as a fresh launch, on the first loading screen.
class Player : public Recorder {
public:
    struct Options {
        Vec2 frame = CANVAS;  // in pixels
        std::uint32_t seed = 1;
        std::string data{};    // empty for a temporary folder, which goes when the player does
        std::string assets{};  // empty for those beside the program
        Speaker* speaker = &silent<Speaker>();
    };

    // For a benchmark or a monkey to hook.
    std::function<void()> after_frame;

    Player() : Player(Options{}) {}
    explicit Player(const Options& options);
    Player(const Player&) = delete;
    ~Player() override;

    // A sixtieth of a second. Nothing is drawn.
    void frame();
    void wait(double seconds);

    // Each of these is one event, then one frame.
    void open(int level);
    void touch(Phase phase, Vec2 at, int finger = 0);
    void down(Vec2 at, int finger = 0) { touch(Phase::Began, at, finger); }
    void move(Vec2 at, int finger = 0) { touch(Phase::Moved, at, finger); }
    void up(Vec2 at, int finger = 0) { touch(Phase::Ended, at, finger); }
    void cancel(Vec2 at, int finger = 0) { touch(Phase::Cancelled, at, finger); }
    void key(Key key);
    void reward(Reward news);

    // Down, then up.
    void tap(Vec2 at, int finger = 0);
    void background();
    void foreground();
    // Saves the running scene as a PNG the size of the frame, and answers whether it could.
    bool shot(const std::string& path);

    // Null if another is running.
    template <class S>
    S* scene() const {
        return dynamic_cast<S*>(director().scene());
    }
    // The files that are looping and not paused, none while the game is in the background.
    Names loops() const;
    // Every sprite, button, label and bar of the running scene in drawing order, hidden ones too.
    std::vector<const Sprite*> sprites() const;
    // The first of those with that image, or null.
    const Sprite* sprite(std::string_view image) const;

private:
    Renderer& renderer();

    std::string temporary_folder_;
    engine::SdlCodec codec_;
    std::unique_ptr<engine::GlWindow> window_;
};

// Where a node's position lies on the canvas.
inline Vec2 on_canvas(const Node* node) { return node->to_canvas()(node->anchor * node->size); }

}  // namespace salon
