/*
 * Feeds scripts to the SALON_DRIVE program and compares the JSON lines that it answers. Each test
 * writes its commands one to a line, drive() runs them in a fresh process, and with() and
 * place_of() pick single nodes or events out of the replies. Replies are addressed by position, so
 * a command put into the middle of a script shifts the index of each reply after it. Some tests
 * run two scripts that differ in one command and demand equal replies, which rests on the game
 * answering equal input equally. The recording test also reads back the WAV files that its script
 * had written.
 */
#include "backends/sdl_codec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

using Json = nlohmann::json;

// The options stand bare in the shell command, so blanks split them into words. The commands go
// into a heredoc with a quoted END, so the shell expands nothing in them, but a line reading END
// would cut the script short. A script that ends in a newline sends one more, empty line, which is
// answered too.
std::vector<Json> drive(const std::string& options, const std::string& commands) {
    FILE* output = popen(("'" SALON_DRIVE "' " + options + " <<'END'\n" + commands + "\nEND\n").c_str(), "r");
    std::vector<Json> replies;
    std::string line;
    for (int letter = 0; (letter = std::fgetc(output)) != EOF;) {
        // exchange() hands over the finished line and leaves an empty one to collect the next.
        // Text that isn't JSON throws here and fails the test.
        if (letter == '\n') replies.push_back(Json::parse(std::exchange(line, "")));
        else line += static_cast<char>(letter);
    }
    // pclose() waits for the program and gives its exit status, so a run that answers well but
    // ends badly still fails.
    EXPECT_EQ(pclose(output), 0);
    return replies;
}

// Finds the first element whose field equals the value; an element without the field counts as
// null. A miss gives null, and a field looked up in that temporary is null again, so the
// expectation fails instead of throwing.
Json with(const Json& list, const char* field, const Json& value) {
    const auto found = std::ranges::find(list, value, [&](const Json& each) { return each.value(field, Json()); });
    return found == list.end() ? Json() : *found;
}

TEST(Drive, ReportsAJourneyTheSameWayEveryTime) {
    // Eight commands make replies 0 to 7: reply 2 lists the nodes after 5 s, reply 3 holds the
    // events of the next 6 s, and reply 7 lists the nodes 2 s after the tap.
    const char* journey =
        "answer isLoadinterstitialAd YES\nwait 5\nnodes\nwait 6\ndown 366 580 1\nup 366 580 1\nwait 2\nnodes";
    auto replies = drive("--frame 1080x1920", journey);
    ASSERT_EQ(replies.size(), 8);
    EXPECT_EQ(replies, drive("--frame 1080x1920", journey));

    EXPECT_EQ(replies[0], R"({"time": 0, "scene": "Acc_LodingScreen", "depth": 1,
        "loops": ["BG_FV_Fountain_View_Finish.mp3"],
        "events": [{"time": 0, "sound": "BG_FV_Fountain_View_Finish.mp3", "loop": true}]})"_json);
    EXPECT_EQ(with(replies[2]["nodes"], "text", "31 %")["image"], "");
    EXPECT_EQ(with(replies[2]["nodes"], "percent", 31)["image"], "Loding_Screen_Progress_1.png");
    const Json& events = replies[3]["events"];
    EXPECT_EQ(with(events, "store", "FirstTimeRateUs")["value"], true);
    EXPECT_EQ(with(events, "host", "showIconAd")["args"], Json({0, 1920, 0, 0}));
    // Event times count from the launch, not from the command: 8.45 lies within the wait that runs
    // from 5 to 11.
    EXPECT_EQ(with(events, "particle", "All_tool_final_Pelko.plist")["time"], 8.45);

    const Json& nodes = replies[7]["nodes"];
    EXPECT_EQ(nodes[0], R"({"image": "level_screen-bg.png", "x": 384, "y": 512, "box": [0, 0, 768, 1024],
        "visible": true, "opacity": 255, "rotation": 0, "actions": 0})"_json);
    EXPECT_EQ(with(nodes, "image", "new_level_1.png")["y"], 380);
    EXPECT_TRUE(nodes.back()["image"].get<std::string>().starts_with("new_ani_frem\x10_"));
}

// Two numbers in braces make a JSON array, so the result compares directly with Json({500, 500}).
// With several nodes of one image, the first counts.
Json place_of(const Json& reply, const char* image) {
    const Json node = with(reply["nodes"], "image", image);
    return {node["x"], node["y"]};
}

// The face spa's first towel, picked up and held on her cheek.
constexpr const char* TOWEL_HELD = "open 1\nwait 3\ndown 648 110\nmove 500 500\nnodes\n";
constexpr const char* TOWEL = "blue_towel_thumb.png";

TEST(Drive, ACancelledTouchLetsGoAsALiftDoesAndTheNextTouchTakesNothing) {
    // Finger 1 goes down far from the towel and moves 30 to the right. The nodes listed last would
    // show a towel that had followed it.
    const std::string after = "\nwait 1\ndown 100 300 1\nmove 130 300 1\nnodes";
    const auto lifted = drive("", TOWEL_HELD + std::string("up 500 500") + after);
    const auto cancelled = drive("", TOWEL_HELD + std::string("cancel 500 500") + after);
    ASSERT_EQ(cancelled.size(), 10);
    // The towel is under the finger before the cancel. Without this, the later checks could pass
    // with nothing ever picked up.
    EXPECT_EQ(place_of(cancelled[4], TOWEL), Json({500, 500}));
    EXPECT_EQ(cancelled[5]["events"], R"([{"time": 3.05, "sound": "tool_back_to_place.mp3", "loop": false}])"_json);
    EXPECT_EQ(place_of(cancelled[9], TOWEL), Json({648, 110}));
    EXPECT_EQ(cancelled, lifted);
}

// Each level's first tool, taken where its hint's fingertip starts and carried part of the way.
TEST(Drive, InEveryLevelACancelledTouchLetsGoOfTheToolAsALiftDoes) {
    const struct {
        int level;
        const char* held;
    } firsts[] = {
        {1, "wait 3.6\ndown 593 123\nmove 560 220\nmove 520 330\nmove 480 440"},
        {2, "wait 2.7\ndown 129 180\nmove 180 175\nmove 230 170\nmove 260 165"},
        {3, "wait 2.2\ndown 668 111\nmove 620 190\nmove 560 280\nmove 500 360"},
        {4, "wait 3.1\ndown 229 831\nmove 280 760\nmove 340 680\nmove 400 600"},
        {5, "wait 3.1\ndown 379 894\nmove 420 820\nmove 460 740\nmove 500 660"},
        {9, "wait 2.5\ndown 134 253\nmove 150 280\nmove 170 300\nmove 190 320"},
    };
    for (const auto& [level, held] : firsts) {
        const std::string start = "open " + std::to_string(level) + "\n" + held + "\n";
        // These are six replies, so counted from the end, -6 is the first wait, -5 the first list
        // of nodes and -1 the second.
        const std::string after = "\nwait 1\nnodes\ndown 100 300 1\nmove 130 300 1\nwait 1\nnodes";
        const auto lifted = drive("", start + "up 480 440" + after);
        const auto cancelled = drive("", start + "cancel 480 440" + after);
        // The idle wait takes the place of the up or cancel, which keeps the replies aligned with
        // those of the other runs.
        const auto kept = drive("", start + "wait 0" + after);
        EXPECT_EQ(cancelled, lifted) << "level " << level;
        // Taken away by the system while held: home on its return, and the rubbing meanwhile counts for nothing.
        std::string away = start + "background\n";
        // x alternates between 470 and 490, a rubbing motion of 30 moves.
        for (int move = 0; move < 30; ++move) away += "move " + std::to_string(470 + move % 2 * 20) + " 440\n";
        const auto returned = drive("", away + "foreground\nup 480 440" + after);
        // This run has 32 more replies in its middle, so only the last six are compared. They
        // carry the time as well, so what happens in the background must not advance the clock.
        EXPECT_EQ(std::vector(returned.end() - 6, returned.end()), std::vector(lifted.end() - 6, lifted.end()))
            << "level " << level;
        // Before a second finger comes: a tool still held is where the finger is, not at home.
        const auto before_second = [](const std::vector<Json>& replies) { return replies.end()[-5]["nodes"]; };
        // If the first touch had missed the tool, all the runs would agree and the checks above
        // would prove nothing.
        EXPECT_NE(before_second(kept), before_second(lifted)) << "level " << level << ": nothing was held";
    }
}

TEST(Drive, APopupOpenedByASecondFingerSendsTheHeldToolHome) {
    // Finger 0 holds the towel and never lifts. Finger 1 opens the popup in reply 5, and the touch
    // at 514 316 in reply 7 closes it again.
    auto replies = drive("", TOWEL_HELD + std::string("down 70 965 1\nwait 0.5\ndown 514 316\nwait 1\nnodes"));
    ASSERT_EQ(replies.size(), 10);
    EXPECT_EQ(replies[6]["scene"], "Exit_PopUp_Ad_View");
    EXPECT_EQ(with(replies[6]["events"], "sound", "tool_back_to_place.mp3")["time"], 3.45);
    EXPECT_EQ(replies[7]["scene"], "FaceSpa_View");
    EXPECT_EQ(place_of(replies[9], TOWEL), Json({648, 110}));
}

TEST(Drive, InTheBackgroundNothingLoopsAndBackUnderThePopupItStaysSoUntilNo) {
    auto replies = drive("",
                         "background\nwait 2\nforeground\nopen 1\nwait 3\ndown 70 965\nup 70 965\nwait 0.5\n"
                         "background\nforeground\ndown 514 316");
    ASSERT_EQ(replies.size(), 11);
    const Json music = Json::array({"BG_FV_Fountain_View_Finish.mp3"}), none = Json::array();
    std::vector<Json> loops, scenes;
    for (const Json& reply : replies) loops.push_back(reply["loops"]), scenes.push_back(reply["scene"]);
    // Replies 7 to 9 are silent because the popup is open. Coming to the foreground in reply 9
    // must not start the music under it; the touch in reply 10 closes the popup and brings it
    // back.
    EXPECT_EQ(loops, (std::vector{none, none, music, music, music, music, music, none, none, none, music}));
    EXPECT_EQ(replies[1]["time"], 0) << "time stands still";
    EXPECT_EQ(scenes[9], "Exit_PopUp_Ad_View");
    EXPECT_EQ(scenes[10], "FaceSpa_View");
    EXPECT_EQ(replies[2]["events"], Json::array()) << "the music is not started again";
}

TEST(Drive, ATapOnTheBarOpensOneThingAndNothingMoreOnceItCloses) {
    // The second tap comes 0.1 s after the first, once with the same finger and once with another.
    // A depth of 1 at the end shows that no second popup was left on the stack.
    for (const char* second : {"down 70 965\nup 70 965", "down 70 965 1\nup 70 965 1"}) {
        auto replies = drive("", "open 1\nwait 3\ndown 180 965\nup 180 965\nwait 0.1\n" + std::string(second) +
                                     "\nwait 0.4\ndown 710 790\nup 710 790\nwait 1.5");
        ASSERT_EQ(replies.size(), 11) << second;
        EXPECT_EQ(replies[7]["scene"], "PlayArea_NewScreen") << second;
        EXPECT_EQ(replies[5]["events"], Json::array()) << second << ": no tap sound";
        EXPECT_EQ(replies[10]["scene"], "FaceSpa_View") << second;
        EXPECT_EQ(replies[10]["depth"], 1) << second;
    }
}

TEST(Drive, AnswersABadLineWithAnErrorAndDoesNothing) {
    auto replies = drive("",
                         "\njump\nwait\nwait soon\nwait -1\nwait inf\nwait 1 2\ndown 1\ndown 1 2 3 4\nkey up\n"
                         "key back now\nreward\nopen 1.5\nshot\nanswer");
    ASSERT_EQ(replies.size(), 15);
    // A time of 0 shows that no part of a bad line was obeyed: "wait 1 2" must not wait for 1 s
    // before it trips over the 2.
    for (Json& reply : replies) EXPECT_TRUE(reply.contains("error") && reply["time"] == 0) << reply;
}

TEST(Drive, ShootsTheFrameAndOutlivesTheGame) {
    const std::string file = testing::TempDir() + "salon shot " + std::to_string(getpid()) + ".png";
    // The file name has blanks in it, so this also checks that shot takes the rest of the line.
    // After the back key there is no scene, yet each later command still gets its reply.
    auto replies = drive("--frame 90x160", "shot " + file + "\nkey back\nopen 1\ndown 1 1\nreward earned\nnodes");
    const engine::Pixels shot = engine::SdlCodec().read_png(file);
    std::remove(file.c_str());
    ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(90, 160));
    EXPECT_EQ(shot.at(45, 80).a, 255);
    ASSERT_EQ(replies.size(), 6);
    EXPECT_EQ(replies.back()["scene"], nullptr);
    EXPECT_EQ(replies.back()["nodes"], Json::array());
}

// The samples of a WAV file whose header tells how many there are.
std::vector<std::int16_t> recorded(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(44, '\0');
    file.read(header.data(), 44);
    std::uint32_t bytes = 0;
    // The four bytes at 40 give the length of the sample data, which follows the 44 bytes of
    // header.
    std::memcpy(&bytes, header.data() + 40, 4);
    // Bytes 4 to 7 hold a size that varies with the recording, so they are left out of the
    // comparison.
    EXPECT_EQ(header.substr(0, 4) + header.substr(8, 8), "RIFFWAVEfmt ") << path;
    EXPECT_EQ(bytes + 44, std::filesystem::file_size(path)) << path;
    std::vector<std::int16_t> samples(bytes / 2);
    file.read(reinterpret_cast<char*>(samples.data()), bytes);
    std::remove(path.c_str());
    return samples;
}

// One recording from the launch, a second from where the first ended, and a third ended by the input's end.
TEST(Drive, RecordsWhatItHearsInGameTime) {
    const std::string file = testing::TempDir() + "salon heard " + std::to_string(getpid());
    const auto replies = drive("", "record " + file + " 1.wav\nwait 0.5\nrecord " + file + " 2.wav\nwait 1\nrecord\n" +
                                       "record\nrecord /\nrecord " + file + " 3.wav\nwait 0.25");
    ASSERT_EQ(replies.size(), 9);
    EXPECT_EQ(replies[0], R"({"time": 0, "scene": "Acc_LodingScreen", "depth": 1,
        "loops": ["BG_FV_Fountain_View_Finish.mp3"],
        "events": [{"time": 0, "sound": "BG_FV_Fountain_View_Finish.mp3", "loop": true}]})"_json);
    EXPECT_FALSE(replies[5].contains("error")) << "nothing to end";
    EXPECT_EQ(replies[6]["error"], "can't write \"/\"");
    const auto launch = recorded(file + " 1.wav"), then = recorded(file + " 2.wav"), last = recorded(file + " 3.wav");
    // At 44100 samples a second, 0.5 s makes 22050, 1 s makes 44100 and 0.25 s makes 11025.
    ASSERT_EQ(launch.size(), 22050);
    ASSERT_EQ(then.size(), 44100);
    EXPECT_EQ(last.size(), 11025);
    EXPECT_LT(std::abs(launch[0]), 10) << "the music starts on a ramp";
    EXPECT_LT(std::abs(then[0] - launch.back()), 300) << "one sound, cut in two";
    EXPECT_GT(*std::ranges::max_element(then), 300) << "the music is heard";
}

}  // namespace
