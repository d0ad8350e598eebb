import static com.lumivetta.salon.SalonNative.*;
import static com.sdk.quillomar.QuillomARRewardedAdmob.*;

import com.sdk.quillomar.Quillomar;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;

/** Arguments: "journey" or "probe", the library, the surface's library, the assets, a folder for saves. */
public class TestHost {
    static final int WIDTH = 192, HEIGHT = 320;

    static native boolean newSurface(int width, int height);
    static native int colourAt(int x, int y);
    static native void listen();
    static native String askThenCollect(int level);
    static native int soundsHeard();

    static String assets;
    static Path saves;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        System.load(arguments[2]);
        assets = arguments[3];
        saves = Path.of(arguments[4]).resolve("settings.txt");
        Files.deleteIfExists(saves);
        if (arguments[0].equals("journey")) journey();
        else probe();
    }

    static void journey() throws Exception {
        expect("[8, 8, 8, 8, 24, 8, 0]", Arrays.toString(surfaceFormat()));
        notifyFromAnotherThread();
        tap(0, 0);
        openSurface();
        background();
        play(10);
        expectCalls();
        foreground();
        play(11);
        expectCalls("AppOpenMethod", "hideNativeAds", "showIconAd 0 320 0 0");

        int colour = colourAt(3, 200);
        expect(true, colour != 0);
        openSurface();
        play(0.1);
        expect(colour, colourAt(3, 200));

        tap(366, 580);
        play(3);
        expectCalls("showIconAd 0 320 0 0", "showNativeAds", "showIconAd 0 320 0 0");
        tap(518, 380);
        play(0.1);
        expectCalls("interstitialAd", "hideNativeAds");
        List<String> played = List.of("FirstTimeRateUs=true", "LevelPlay2=1");
        expect(played, savedSoon(played));
        earnAReward();
    }

    /** By the new-game button to the dress-up, and there by a locked hair style to the video. */
    static void earnAReward() throws Exception {
        for (int[] at : new int[][] {{180, 965}, {612, 400}, {86, 845}, {664, 185}}) {
            play(5);
            tap(at[0], at[1]);
        }
        play(2);
        Quillomar.calls.clear();
        tap(386, 267);
        expectCalls("RewardVideoAD");
        background();
        notifyFromAnotherThread();
        foreground();
        play(0.1);
        expect("Dressup_View1=true", Files.readAllLines(saves).get(0));
    }

    static void probe() throws Exception {
        notifyFromAnotherThread();
        openSurface();
        expect(1, soundsHeard());
        background();
        Thread.sleep(150); // the sounds fade, then the speaker pauses them
        expect(0, soundsHeard());
        foreground();
        expect(1, soundsHeard());
        listen();
        for (int round = 0; round < 2; ++round) {
            expectCalls();
            play(0.1);
            expectCalls("loaded on main", "failed on main", "earned on main");
            notifyFromAnotherThread();
        }

        expect("level 7", askThenCollect(7));
        expect("", askThenCollect(-1));
        expectCalls("released", "released");

        keyReleased(true);
        expect(false, frame(0.1));
    }

    static void openSurface() {
        expect(true, newSurface(WIDTH, HEIGHT));
        surfaceCreated(WIDTH, HEIGHT, assets, saves.getParent().toString());
        surfaceChanged(WIDTH, HEIGHT);
    }

    static void notifyFromAnotherThread() throws InterruptedException {
        Thread ads = new Thread(() -> {
            QuillomAROnRewardADLoaded();
            QuillomAROnRewardAdFailedToLoad();
            QuillomAROnUserEarnedReward();
        });
        ads.start();
        ads.join();
    }

    static void play(double seconds) {
        for (long frames = Math.round(seconds / 0.05); frames > 0; --frames) expect(true, frame(0.05));
    }

    /** At a point of the canvas. */
    static void tap(float x, float y) {
        for (int phase : new int[] {BEGAN, ENDED}) touch(phase, 0, x * WIDTH / 768, (1024 - y) * HEIGHT / 1024);
    }

    static void expectCalls(String... calls) {
        expect(List.of(calls), Quillomar.calls);
        Quillomar.calls.clear();
    }

    /** The saves are written just after a frame, on a thread of the game's own: what they hold a moment later. */
    static List<String> savedSoon(List<String> wanted) throws Exception {
        List<String> found = Files.readAllLines(saves);
        for (int wait = 0; wait < 100 && !found.equals(wanted); ++wait) {
            Thread.sleep(10);
            found = Files.readAllLines(saves);
        }
        return found;
    }

    static void expect(Object wanted, Object found) {
        if (!Objects.equals(wanted, found)) throw new AssertionError("Expected " + wanted + " but found " + found);
    }
}
