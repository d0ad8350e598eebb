// salon-bench [LEVEL...]: plays the routes with real drawing and real sound decoding, and prints each
// figure beside its target. It only reports; nothing here fails. Level 0 stands for the menus.

#include "activities/kit/nail_spa.h"
#include "activities/nail_art/designer.h"
#include "activities/nail_art/match_style.h"
#include "backends/sdl_speaker.h"
#include "backends/workers.h"
#include "routes/routes.h"
#include "shell/dispatch.h"
#include "shell/screens/between_levels.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>

namespace {

// Counted per thread, so a difference taken on the main thread holds only its own allocations and
// not those of the decoding workers.
thread_local long allocations = 0;

}  // namespace

// Replaces the global operator for the whole program, so library containers and strings are
// counted too. The memory comes from malloc, which is why both forms of delete below must hand it
// to free.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace salon {
namespace {

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Samples : std::vector<double> {
    // Sorts in place, so the order in which the samples came is lost. The index is cut down, not
    // rounded: of 60 samples the median is number 29 (0.5 * 59 = 29.5) and the 99th percentile
    // number 58, counted from 0. Without samples the answer is 0.
    double percentile(double share) {
        std::ranges::sort(*this);
        return empty() ? 0 : at(static_cast<std::size_t>(share / 100 * static_cast<double>(size() - 1)));
    }
    double median() { return percentile(50); }
};

// One row per scene name: a scene met again in a later playthrough adds to the row it already has.
struct Figures {
    std::string scene;
    Samples drawing{}, rubbing{}, full_picture{};
    long quiet_allocations = 0;
    double first_frame = 0;  // the slowest, with the building of the scene
};

struct Playthrough {
    std::string name;
    Samples frames{};
    double slowest = 0;
    std::string slowest_in{};
    double peak_megabytes = 0;              // resident, looked at every half second
    double save = 0;                        // the frame in which the nail designer wrote its design, which has 33 ms
    std::vector<std::string> stragglers{};  // each frame over 16.7 ms, and what it waited for
};

// What the system did to the main thread: waits of its own (a lock, the disk), the processor taken away
// by other work, and pages first touched or read from the disk.
struct Usage {
    // The system counts these up from the start of the thread, so a single reading says little;
    // since() gives what one frame added.
    long waited = 0, taken_away = 0, faults = 0, faults_from_disk = 0;

    static Usage now() {
        rusage usage{};
        // Asks about the calling thread alone, so page faults and waits of the workers stay out of
        // the account.
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_nvcsw, usage.ru_nivcsw, usage.ru_minflt, usage.ru_majflt};
    }
    Usage since(const Usage& then) const {
        return {waited - then.waited, taken_away - then.taken_away, faults - then.faults,
                faults_from_disk - then.faults_from_disk};
    }
};

// One line: the frame's parts, what the main thread waited for (the longest first, those under half a
// millisecond summed), and what the system did meanwhile.
std::string account(const std::string& scene, double logic, double drawing, double finishing, const Usage& usage,
                    int decoding) {
    // Takes what gathered since frame() began to listen; frame() has emptied the list just before.
    auto waits = engine::Waits::take();
    std::ranges::sort(waits, std::greater{}, &engine::Waits::Wait::milliseconds);
    // The total is logic plus drawing. The finishing time is already inside the drawing time and
    // isn't added a second time.
    std::string line = format("%.1f ms in %s: logic %.1f, drawing %.1f (of which the GL driver finishing %.1f)",
                              logic + drawing, scene.c_str(), logic, drawing, finishing);
    double small = 0;
    for (const auto& [what, ms] : waits) {
        // Two waits of 0.3 and 0.1 ms end up together as 0.4 in the summary, while one of 0.5 gets
        // its own entry. A wait of exactly 0 is also named.
        if (ms >= 0.5 || ms == 0) line += format("; %s %.1f", what.c_str(), ms);
        else small += ms;
    }
    if (small > 0) line += format("; %zu small waits %.1f", waits.size(), small);
    return line + format(
                      "; the thread waited %ld times and was put aside %ld times; %ld pages touched, %ld read; "
                      "%d decoders busy at its start",
                      usage.waited, usage.taken_away, usage.faults, usage.faults_from_disk, decoding);
}

// Answers how long the GL driver took to finish the frame.
double draw() {
    director().draw();
    // Waiting for the driver here puts its work inside the time that frame() takes around draw();
    // otherwise commands still in the queue would be charged to a later frame.
    return milliseconds(engine::GlRenderer::finish);
}

// The route leaves at once a studio whose hand is already decorated.
void reset_nail_studio() {
    // frame() knows the designer's save by path1 going from empty to filled, so a playthrough has
    // to begin with it empty or its save is missed.
    NA_Dec_Select = {};
    PhotoViewManage = false;
    path1.clear();
}

// Both words are four characters wide, which keeps the columns after them in line.
const char* verdict(bool met) { return met ? "    " : "MISS"; }

double resident_megabytes() {
    long all = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes are 100
    // MB.
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Bench {
public:
    void first_frame() { draw(); }
    void play_menus();
    void play(int level);
    void print_figures();
    template <class View>
    void paint(int level, bool (*brush_in_hand)(const View&));
    void change_levels();

private:
    Figures& figures();
    void frame(const Gesture& gesture);
    void come_to_between_levels();
    void play_until(std::string_view scene);
    double time_full_picture();
    long count_quiet_allocations();

    // Members are built in this order, and it matters: the player is given the speaker's address
    // and the finger is given the player.
    engine::SdlSpeaker speaker_;
    Player player_{{.speaker = &speaker_}};
    Finger finger_{player_};
    // A deque, because frame() holds on to one row while figures() may append another. Appending
    // to a deque leaves references to its elements valid, which a vector would not.
    std::deque<Figures> scenes_;
    std::vector<Playthrough> playthroughs_;
    // The yardstick for the drawing figures: one picture of 768 by 1024 at about half opacity (128
    // of 255).
    std::shared_ptr<Image> full_picture_ = Image::of({768, 1024, std::vector(768UL * 1024, Colour{90, 60, 80, 128})});
};

// Looks up the row of the scene that is up at the moment of the call and appends one if there is
// none, so asking before and after a gesture can give two different rows.
Figures& Bench::figures() {
    const auto known = std::ranges::find(scenes_, director().scene()->name(), &Figures::scene);
    return known != scenes_.end() ? *known : scenes_.emplace_back(Figures{director().scene()->name()});
}

// Times one gesture and the drawing after it, then files the result by what the frame was: the
// designer's save, the first frame of a scene, or an ordinary frame. The bookkeeping lies outside
// both timed parts.
void Bench::frame(const Gesture& gesture) {
    player_.clear_events();
    const Figures* before = &figures();
    const bool unsaved = path1.empty();
    // The result is dropped on purpose: waits from before this frame must not turn up in its
    // account.
    engine::Waits::take();
    engine::Waits::listen(true);
    const Usage usage = Usage::now();
    const int decoding = engine::Workers::busy();
    const double logic = milliseconds([&] { finger_.make(gesture); });
    double finishing = 0;
    const double drawing = milliseconds([&] { finishing = draw(); });
    engine::Waits::listen(false);
    // Asked again after the gesture, which may have changed the scene. Such a frame is charged to
    // the scene it arrived in.
    Figures& now = figures();
    Playthrough& playing = playthroughs_.back();
    // The save has a target of its own, so its frame returns early and enters neither the 16.7 ms
    // count nor the slowest frame.
    if (unsaved && !path1.empty()) {
        playing.save = logic + drawing;
        return;
    }
    playing.frames.push_back(logic + drawing);
    if (logic + drawing > 16.7)
        playing.stragglers.push_back(
            account(now.scene, logic, drawing, finishing, Usage::now().since(usage), decoding));
    if (playing.frames.size() % 30 == 0)
        playing.peak_megabytes = std::max(playing.peak_megabytes, resident_megabytes());
    if (logic + drawing > playing.slowest) {
        playing.slowest = logic + drawing;
        playing.slowest_in = now.scene + (&now != before ? ", its first frame" : "");
    }
    // The first frame of a scene includes building it, so it would spoil the medians; only the
    // slowest one is kept.
    if (&now != before) {
        now.first_frame = std::max(now.first_frame, logic + drawing);
        return;
    }
    now.drawing.push_back(drawing);
    if (gesture.kind == Gesture::Kind::Drag) now.rubbing.push_back(logic);
    // Taken at samples 1, 21, 41 and so on. Because the very first sample brings one along, a row
    // with drawing times also has a full picture to divide by.
    if (now.drawing.size() % 20 == 1) now.full_picture.push_back(time_full_picture());
}

double Bench::time_full_picture() {
    Renderer& renderer = director().platform.renderer();
    return milliseconds([&] {
        renderer.begin_frame(CANVAS);
        renderer.draw(*full_picture_, {}, {}, {{}, CANVAS});
        renderer.end();
        engine::GlRenderer::finish();
    });
}

// Once all that was on its way has arrived, only hints and pulses are running. Frames in which the
// player writes down a host call don't count: that allocation is its own.
long Bench::count_quiet_allocations() {
    // With the finger up and 180 waits of 0.1, which is 18 seconds of play, tools and rewards in
    // flight have time to settle before the counting starts.
    finger_.lift();
    for (int warming = 0; warming < 180; ++warming) {
        player_.wait(0.1);
        draw();
    }
    long counted = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Emptied before each frame, so that the check below sees only events written down in this
        // one.
        player_.clear_events();
        const long before = allocations;
        player_.frame();
        draw();
        if (player_.events.empty()) counted += allocations - before;
    }
    return counted;
}

// From the between-levels screen, which is how a player comes to a level, to the Next that leaves it.
void Bench::play(int level) {
    reset_nail_studio();
    playthroughs_.push_back({format("level %d%s", level, nail_style_wanted > 0 ? ", a style" : "")});
    LEVEL_NO = level;
    // A level ends on the between-levels screen, so when several are played in a row it is already
    // up and isn't built again.
    if (director().scene()->name() != "LoadingScreen_Complete") come_to_between_levels();
    while (director().scene()->name() == "LoadingScreen_Complete") frame(rest());
    // This needs the loop above: while the between-levels screen is still up, play_until() would
    // return at once and nothing of the level would be played.
    play_until("LoadingScreen_Complete");
}

// Both popups are looked at on the way.
void Bench::play_menus() {
    playthroughs_.push_back({"menus and popups"});
    play_until("FaceSpa_View");
    for (const char* button : {"NA_Level.png", "new_game_button.png"}) {
        player_.tap(on_canvas(player_.sprite(button)));
        // Resting through frame() rather than waiting with the player puts the popup's frames
        // among the measured ones.
        for (int frames = 0; frames < 200; ++frames) frame(rest());
        play_until("FaceSpa_View");
    }
    come_to_between_levels();
    play_until("FaceSpa_View");
}

// As a Next does, which the screen knows to be coming while its press plays.
void Bench::come_to_between_levels() {
    director().foresee("LoadingScreen_Complete");
    for (int pressing = 0; pressing < 24; ++pressing) frame(rest());
    director().replace_scene(LoadingScreen_Complete::createScene());
    frame(rest());
}

void Bench::play_until(std::string_view scene) {
    while (director().scene()->name() != scene) {
        frame(next_gesture());
        // Counted per scene over all playthroughs: the quiet check runs when a scene has 100,
        // 3100, 6100 samples and so on. Its 240 frames are drawn without frame(), so they don't
        // enter the timings.
        const std::size_t frames = figures().drawing.size();
        // The loading screens never settle.
        if (frames % 3000 == 100 && !figures().scene.starts_with("Acc") && !figures().scene.starts_with("Loading")) {
            const long counted = count_quiet_allocations();
            figures().quiet_allocations += counted;
        }
    }
}

void Bench::print_figures() {
    std::puts(
        "                         drawing, median        logic while rubbing, ms     allocations    first frame\n"
        "scene                    ms   x picture (4)     median (0.1)   99th (1)     if quiet (0)   ms (16.7)");
    // Bound by reference and not const, because asking for a median sorts the samples where they
    // are.
    for (auto& [scene, drawing, rubbing, full_picture, quiet_allocations, first_frame] : scenes_) {
        // A row that saw only a first frame or a save has no samples, and so no ratio to work out.
        if (drawing.empty()) continue;
        // Measured against a full picture on the same machine, which makes the target independent
        // of its speed: a median of 2 ms beside a picture of 0.5 ms is 4.00 and just meets it.
        const double ratio = drawing.median() / full_picture.median();
        std::printf("%-22s %5.2f %8.2f %s %14.3f %10.3f %s %6ld %s %9.1f %s\n", scene.c_str(), drawing.median(), ratio,
                    verdict(ratio <= 4), rubbing.median(), rubbing.percentile(99),
                    verdict(rubbing.median() <= 0.1 && rubbing.percentile(99) <= 1), quiet_allocations,
                    verdict(quiet_allocations == 0), first_frame, verdict(first_frame <= 16.7));
    }
    std::puts("\nplaythrough            frames   over 16.7 ms   within (99.9 %)    peak MB   slowest, ms   in");
    for (const auto& [name, frames, slowest, slowest_in, peak, save, stragglers] : playthroughs_) {
        const auto slow = std::ranges::count_if(frames, [](double ms) { return ms > 16.7; });
        // One slow frame in 2000 gives 99.95 and meets the target; two in 1000 give 99.8 and miss
        // it.
        const double in_time = 100 - 100 * static_cast<double>(slow) / static_cast<double>(frames.size());
        std::printf("%-22s %6zu %10ld %13.2f %s %7.0f %11.1f   %s\n", name.c_str(), frames.size(), slow, in_time,
                    verdict(in_time >= 99.9), peak, slowest, slowest_in.c_str());
    }
    for (const Playthrough& playing : playthroughs_)
        for (const std::string& straggler : playing.stragglers)
            std::printf("%s, a frame of %s\n", playing.name.c_str(), straggler.c_str());
    for (const Playthrough& playing : playthroughs_)
        if (playing.save > 0)
            std::printf("%s: the designer's save, its frame (33 ms): %.1f %s\n", playing.name.c_str(), playing.save,
                        verdict(playing.save <= 33));
    std::puts("");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process up to here, so the
    // painting and the level changes that main() runs afterwards don't count in it.
    std::printf("peak memory (256 MB): %ld %s\n", usage.ru_maxrss / 1024, verdict(usage.ru_maxrss / 1024 <= 256));
}

// Scribbles for a minute over the place where the route would begin.
template <class View>
void Bench::paint(int level, bool (*brush_in_hand)(const View&)) {
    reset_nail_studio();
    player_.open(level);
    // The scene is tested before the question is put to it, since it is null while some other view
    // is up.
    finger_.play_until([&] { return player_.scene<View>() && brush_in_hand(*player_.scene<View>()); });
    Gesture scribble = next_gesture();
    scribble.sway = {15, 12};
    // Sixty frames stand for a second. The median keeps a single stall from deciding the
    // comparison.
    const auto a_second = [&] {
        Samples frames;
        while (frames.size() < 60) frames.push_back(milliseconds([&] { finger_.make(scribble), draw(); }));
        return frames.median();
    };
    // The first second is thrown away as warming up; the second one is the base for the
    // comparison.
    a_second();
    const double early = a_second();
    for (int second = 2; second < 60; ++second) a_second();
    const double ratio = a_second() / early;
    std::printf("a frame after a minute of painting, against after a second (1.5): %.2f %s %s\n", ratio,
                verdict(ratio <= 1.5), director().scene()->name().c_str());
    finger_.lift();
}

// By the new-game button and the popup's nine places in turn.
void Bench::change_levels() {
    player_.open(1);
    // The base is taken at the tenth change, when what the first levels load and keep is already
    // in memory.
    double after_ten = 0;
    for (int change = 1; change <= 100; ++change) {
        // The studio's first screen has no bar.
        if (!player_.sprite("new_game_button.png")) player_.open(1);
        player_.tap(on_canvas(player_.sprite("new_game_button.png")));
        player_.wait(0.5);
        draw();
        // Places are counted from 1: with nine of them, change 9 opens place 9 and change 10 place
        // 1 again.
        player_.tap(on_canvas(player_.sprite(format("new_play_area_%d.png", (change - 1) % LEVEL_COUNT + 1))));
        for (int frame = 0; frame < 20; ++frame) draw();
        // The player's record of events would otherwise grow with every change and pass for growth
        // of the game.
        player_.clear_events();
        if (change == 10) after_ten = resident_megabytes();
    }
    // 208 MB now against 200 MB after ten changes is +4.0 and within the target.
    const double growth = 100 * (resident_megabytes() / after_ten - 1);
    std::printf("memory after 100 level changes, against after 10 (5 %%): %+.1f %s\n", growth, verdict(growth <= 5));
}

// Starts this program again, to draw one frame and stop.
double time_start_up(char* program) {
    // Kept in a string of its own because the argument list wants writable characters; the null
    // pointer after it ends the list.
    std::string flag = "--first-frame";
    const std::array<char*, 3> arguments{program, flag.data(), nullptr};
    return milliseconds([&] {
        pid_t child = 0;
        // The path in /proc names the running program however it was started, so argv[0] serves
        // only as the child's own first argument. Waiting for the child is what makes the time
        // cover its whole run.
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) == 0)
            waitpid(child, nullptr, 0);
    });
}

}  // namespace
}  // namespace salon

int main(int argc, char** argv) {
    using namespace salon;
    // Set before a Bench exists, because its speaker is built with it. The child started below
    // inherits the setting through environ.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (argc == 2 && std::string_view(argv[1]) == "--first-frame") {
        Bench bench;
        bench.first_frame();
        // Leaves without running destructors, so taking the game down again isn't counted as
        // start-up.
        std::_Exit(0);
    }
    // Measured before this process builds its own Bench, so that the two don't share the machine.
    const double start_up = time_start_up(argv[0]);
    Bench bench;
    bench.first_frame();
    // A word that isn't a number also reads as 0 and plays the menus.
    for (int i = 1; i < argc; ++i) std::atoi(argv[i]) == 0 ? bench.play_menus() : bench.play(std::atoi(argv[i]));
    if (argc == 1) {
        bench.play_menus();
        for (int level = 1; level <= LEVEL_COUNT; ++level) bench.play(level);
        // Set only after the plain run through the levels. It stays on for the first painting run,
        // which needs the style-matching view, and is cleared before the free designer's.
        nail_style_wanted = 1;
        bench.play(7);
    }
    bench.print_figures();
    std::printf("from process start to the first frame (500 ms): %.0f %s\n", start_up, verdict(start_up <= 500));
    // Naming levels asks for their figures alone; the minutes of painting and the hundred level
    // changes belong to the full run.
    if (argc > 1) return 0;

    bench.paint<NailMatchStyleView>(7, [](auto& match) { return match.Tool_Held && match.Tool_No == match.COLOUR; });
    nail_style_wanted = 0;
    bench.paint<FreeStyle_Nailview>(7,
                                    [](auto& designer) { return designer.Touch_Point.y > 450 && designer.Brush_Held; });
    for (const int level : {4, 5})
        bench.paint<NailSpa>(level, [](auto& spa) { return spa.Step_No == spa.polish_stage(); });
    bench.change_levels();
}
