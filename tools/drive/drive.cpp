// salon-drive: the scripted player behind a text front. One command a line in, one line of JSON out.

#include "replies.h"

#include "backends/sdl_speaker.h"
#include "hosts/scripted/recording.h"

#include <charconv>
#include <iostream>
#include <span>

namespace salon {
namespace {

using Unreadable = std::invalid_argument;

// The whole word has to be the number: "1.5" read as an int stops at the point and is refused.
// from_chars() accepts "inf" for a double, which is why the value must be finite too.
template <class Number>
Number to_number(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc{} || end != word.end() || !std::isfinite(number))
        throw Unreadable("expected a number, not \"" + std::string(word) + "\"");
    return number;
}

// A line, read from left to right. Each step throws if the line isn't what it expects.
class Line {
public:
    // Drops carriage returns from the end of the line. Only a view is kept, so the text must
    // outlive the Line.
    explicit Line(std::string_view text) : text_(text.substr(0, text.find_last_not_of('\r') + 1)) {}

    bool ended() const { return text_.find_first_not_of(BLANKS) == std::string_view::npos; }
    void end() const {
        if (!ended()) throw Unreadable("unexpected \"" + std::string(text_) + "\"");
    }
    // All that is left, blanks and all.
    std::string rest() const { return std::string(text_); }

    std::string_view word() {
        if (ended()) throw Unreadable("the line ends too soon");
        text_.remove_prefix(text_.find_first_not_of(BLANKS));
        const std::string_view found = text_.substr(0, text_.find_first_of(BLANKS));
        // Takes away the word and one blank after it, so "shot  a b" leaves " a b" for rest(). The
        // minimum covers a word that ends the line, where there is no blank to remove.
        text_.remove_prefix(std::min(found.size() + 1, text_.size()));
        return found;
    }
    template <class Number>
    Number number() {
        return to_number<Number>(word());
    }
    template <class Value>
    Value one_of(const std::map<std::string_view, Value>& choices) {
        const std::string_view name = word();
        if (!choices.contains(name)) throw Unreadable("unknown word \"" + std::string(name) + "\"");
        return choices.at(name);
    }
    // For the last thing on the line.
    template <class Value>
    Value last(Value value) const {
        // The value was read while the argument was evaluated, so what is checked here is the text
        // after it.
        end();
        return value;
    }

private:
    static constexpr const char* BLANKS = " \t";
    std::string_view text_;
};

// What is heard, mixed in game time, and written down while a recording runs.
struct Ears {
    // Stands before the speaker, which writes into it, so that it is destroyed after the speaker.
    Recording recording;
    engine::SdlSpeaker speaker{[] { return director().time(); }, [this](auto samples) { recording.write(samples); }};

    // Empty, it ends the recording.
    void record(const std::string& path) {
        // The sound up to this moment belongs to the old recording, so it is mixed before that one
        // ends. The next then starts exactly where it stopped. If the new file can't be opened, no
        // recording is running.
        speaker.catch_up();
        recording.end();
        if (!path.empty() && !recording.start(path)) throw Unreadable("can't write \"" + path + "\"");
    }
};

void touch(Player& player, Phase phase, Line& line) {
    // Braces evaluate from left to right, so x is read before y. Function arguments would give no
    // such promise.
    const Vec2 at{line.number<float>(), line.number<float>()};
    player.touch(phase, at, line.ended() ? 0 : line.last(line.number<int>()));
}

// Does nothing until the whole line has been read. Answers whether the reply should list the nodes.
bool obey(Player& player, Ears& ears, Line line) {
    static const std::map<std::string_view, Phase> PHASES{
        {"down", Phase::Began}, {"move", Phase::Moved}, {"up", Phase::Ended}, {"cancel", Phase::Cancelled}};
    static const std::map<std::string_view, Key> KEYS{{"back", Key::Back}, {"other", Key::Other}};
    static const std::map<std::string_view, Reward> REWARDS{
        {"loaded", Reward::Loaded}, {"failed", Reward::Failed}, {"earned", Reward::Earned}};

    const std::string_view command = line.word();
    if (PHASES.contains(command)) {
        touch(player, PHASES.at(command), line);
    } else if (command == "wait") {
        // last() throws if anything follows the number, and it does so before the player is
        // touched. The other commands check their lines first in the same way.
        const auto seconds = line.last(line.number<double>());
        if (seconds < 0) throw Unreadable("time can't run backwards");
        player.wait(seconds);
    } else if (command == "open") {
        player.open(line.last(line.number<int>()));
    } else if (command == "key") {
        player.key(line.last(line.one_of(KEYS)));
    } else if (command == "reward") {
        player.reward(line.last(line.one_of(REWARDS)));
    } else if (command == "background") {
        line.end();
        player.background();
    } else if (command == "foreground") {
        line.end();
        player.foreground();
    } else if (command == "answer") {
        const std::string method(line.word());
        player.answer(method, line.rest());
    } else if (command == "shot") {
        if (line.ended()) throw Unreadable("expected a file name");
        if (!player.shot(line.rest())) throw Unreadable("can't write \"" + line.rest() + "\"");
    } else if (command == "record") {
        ears.record(line.ended() ? "" : line.rest());
    } else if (command == "nodes") {
        // Nothing to do but check the line; the answer below makes the reply list the nodes.
        line.end();
    } else {
        throw Unreadable("unknown command \"" + std::string(command) + "\"");
    }
    return command == "nodes";
}

Vec2 to_frame(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) throw Unreadable("a frame is WxH");
    // "1080x1920" is cut at index 4 into 1080 and 1920. Only the first x cuts, so "1x2x3" leaves
    // "2x3", which is no number.
    const int width = to_number<int>(text.substr(0, cross)), height = to_number<int>(text.substr(cross + 1));
    if (width <= 0 || height <= 0) throw Unreadable("a frame needs some pixels");
    return {static_cast<float>(width), static_cast<float>(height)};
}

Player::Options read_options(std::span<char*> arguments) {
    Player::Options options;
    // Options come in pairs of name and value, so an odd one at the end has lost its value. A name
    // given twice takes the later value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string name = arguments[i];
        if (i + 1 == arguments.size()) throw Unreadable(name + " needs a value");
        if (name == "--frame") options.frame = to_frame(arguments[i + 1]);
        else if (name == "--seed") options.seed = static_cast<std::uint32_t>(to_number<long long>(arguments[i + 1]));
        else if (name == "--data") options.data = arguments[i + 1];
        else throw Unreadable("unknown option " + name);
    }
    return options;
}

void drive(Player::Options options) {
    // Declared before the player, which holds a pointer to the speaker, so that it is still there
    // when the player goes.
    Ears ears;
    options.speaker = &ears.speaker;
    Player player(options);
    player.after_frame = [&] { ears.speaker.catch_up(); };
    // Events are cleared only after the reply is out, so each reply tells what its own command
    // caused, and the first also tells what the launch did.
    for (std::string line; std::getline(std::cin, line); player.clear_events()) {
        bool with_nodes = false;
        std::string error;
        try {
            with_nodes = obey(player, ears, Line(line));
        } catch (const Unreadable& problem) {
            error = problem.what();
        }
        // Flushed before the reply is written, so that whoever reads the reply finds the recording
        // up to date on disk.
        ears.recording.flush();
        std::cout << reply(player, with_nodes, error) << '\n' << std::flush;
    }
    // Ends a recording that the input left running, while the player still exists for the last
    // catch-up.
    ears.record("");
}

}  // namespace
}  // namespace salon

int main(int count, char** arguments) {
    try {
        // Skips the program's own name. A bad option throws before any command is read, and the
        // program ends with 2; bad commands are answered inside drive() and don't get here.
        salon::drive(salon::read_options({arguments + 1, arguments + count}));
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << "\nUsage: salon-drive [--frame WxH] [--seed N] [--data DIR]\n";
        return 2;
    }
}
