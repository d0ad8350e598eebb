// What Java calls. SalonNative.java gives the contract.

#include "activities/levels.h"
#include "backends/gl_renderer.h"
#include "backends/sdl_codec.h"
#include "backends/sdl_speaker.h"
#include "bridge/quillomar.h"
#include "hosts/jni/java_host.h"
#include "shell/salon_app.h"

#include <array>

namespace salon {
namespace {

using engine::GlRenderer, engine::SdlCodec, engine::SdlSpeaker;

// What the game runs on, from the host's first surface until the process ends.
struct Services {
    JavaHost host;
    SdlCodec codec;
    SdlSpeaker speaker;
    std::optional<GlRenderer> renderer;

    explicit Services(JavaVM* machine) : host(machine) {}
    // The exiting thread has no GL context; without their renderer, pictures don't look for one.
    ~Services() {
        renderer.reset();
        application.reset();
    }
};

// An ad may load on any thread, and before there is a main loop to post to.
class Mailbox {
public:
    // Can be called from any thread. It only queues the news; the game hears of it from `forward`.
    void put(Reward news) {
        const std::scoped_lock lock(lock_);
        waiting_.push_back(news);
    }
    // The news is taken out first, so that nothing it sets off waits on the lock.
    void forward() {
        std::vector<Reward> news;
        {
            const std::scoped_lock lock(lock_);
            // The swap leaves the box empty, so news that arrives while the rest is being told
            // waits for the next call. The order of arrival is kept.
            news.swap(waiting_);
        }
        for (const Reward each : news) Quillomar::notify(each);
    }

private:
    std::mutex lock_;
    std::vector<Reward> waiting_;
};

// Set when Java loads the library, which comes before any other call in here, and read when the
// services are made.
JavaVM* java = nullptr;
Mailbox rewards;

Vec2 to_frame(jint width, jint height) {
    // Neither side is below 1, as `touch` divides by both.
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    java = machine;
    start_hook(all_levels());
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray JNICALL Java_com_lumivetta_salon_SalonNative_surfaceFormat(JNIEnv* env, jclass) {
    // The bindings name the fields in the order they are declared, and Java gets the seven numbers
    // in that same order. Changing it here means changing how Java reads the array.
    const auto [red, green, blue, alpha, depth, stencil, samples] = SalonApp::SURFACE_FORMAT;
    const std::array bits{red, green, blue, alpha, depth, stencil, samples};
    jintArray array = env->NewIntArray(bits.size());
    // A null array means that Java is out of memory; the exception stays pending and is thrown on
    // the return to Java.
    if (array) env->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    return array;
}

JNIEXPORT void JNICALL Java_com_lumivetta_salon_SalonNative_surfaceCreated(JNIEnv* env, jclass, jint width, jint height,
                                                                           jstring assets, jstring data) {
    // Made at the first surface and kept for later ones, so the game and its sounds outlive a
    // surface.
    static Services services(java);
    // A new surface can come with a new GL context, in which nothing of the old one is valid.
    // `emplace` ends the previous renderer, if there is one, and makes another in the same place.
    services.renderer.emplace(services.codec);
    // A game already under way keeps its state and takes over only the new size.
    if (application->launched()) {
        director().platform.frame = to_frame(width, height);
        return;
    }
    // The renderer is handed over as a function, which looks it up at each call and so finds the
    // one that belongs to the latest surface.
    application->launch({.asset_folder = from_java(env, assets),
                         .data_folder = from_java(env, data),
                         .frame = to_frame(width, height),
                         .seed = std::random_device{}(),
                         .host = &services.host,
                         .codec = &services.codec,
                         .speaker = &services.speaker,
                         .renderer = []() -> Renderer& { return *services.renderer; }});
}

JNIEXPORT void JNICALL Java_com_lumivetta_salon_SalonNative_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    // A size that comes before the launch can be ignored, as `surfaceCreated` brings its own.
    if (application->launched()) director().platform.frame = to_frame(width, height);
}

JNIEXPORT jboolean JNICALL Java_com_lumivetta_salon_SalonNative_frame(JNIEnv*, jclass, jdouble seconds) {
    // True asks Java to go on calling, and false says that no scene is left. Before the launch
    // there is nothing to step, but the game hasn't ended either.
    if (!application->launched()) return JNI_TRUE;
    // Told before the step and on the thread that runs the game, whichever thread the ad's news
    // came in on.
    rewards.forward();
    director().step(seconds);
    director().draw();
    return director().scene() != nullptr;
}

JNIEXPORT void JNICALL Java_com_lumivetta_salon_SalonNative_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                                  jfloat y) {
    if (!application->launched()) return;
    const Vec2 frame = director().platform.frame;
    // Java counts y down from the top and the canvas counts it up. In a frame of 1000 by 500, a
    // touch at 250, 125 lies a quarter across the canvas and three quarters up. The phase is cast
    // as it comes, so Java's numbers must match the values of `Phase`.
    director().touch(static_cast<Phase>(phase), finger, Vec2{x / frame.x, 1 - y / frame.y} * CANVAS);
}

JNIEXPORT void JNICALL Java_com_lumivetta_salon_SalonNative_keyReleased(JNIEnv*, jclass, jboolean back) {
    if (application->launched()) director().key_released(back ? Key::Back : Key::Other);
}

JNIEXPORT void JNICALL Java_com_lumivetta_salon_SalonNative_background(JNIEnv*, jclass) {
    application->enter_background();
}

JNIEXPORT void JNICALL Java_com_lumivetta_salon_SalonNative_foreground(JNIEnv*, jclass) {
    application->enter_foreground();
}

JNIEXPORT void JNICALL Java_com_sdk_quillomar_QuillomARRewardedAdmob_QuillomAROnRewardADLoaded(JNIEnv*, jclass) {
    rewards.put(Reward::Loaded);
}

JNIEXPORT void JNICALL Java_com_sdk_quillomar_QuillomARRewardedAdmob_QuillomAROnRewardAdFailedToLoad(JNIEnv*, jclass) {
    rewards.put(Reward::Failed);
}

JNIEXPORT void JNICALL Java_com_sdk_quillomar_QuillomARRewardedAdmob_QuillomAROnUserEarnedReward(JNIEnv*, jclass) {
    rewards.put(Reward::Earned);
}

}  // extern "C"

}  // namespace salon
