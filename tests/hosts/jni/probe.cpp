// Linked into a twin of the library, to reach what Java can't see of it.

#include "backends/sdl_speaker.h"
#include "bridge/ad_sponsor.h"
#include "bridge/quillomar.h"
#include "hosts/jni/java_host.h"

namespace salon {
namespace {

// Tells Java what it hears, so that Java can see on which thread.
struct Tattler final : QuillomARRewardListener {
    void onRewardAdLoaded() override { AdSponsor::setFirebaseEvent("loaded"); }
    void onRewardAdFailedToLoad() override { AdSponsor::setFirebaseEvent("failed"); }
    void onUserEarnedReward() override { AdSponsor::setFirebaseEvent("earned"); }
};

}  // namespace

extern "C" {

// What the speaker plays and hasn't paused.
JNIEXPORT jint JNICALL Java_TestHost_soundsHeard(JNIEnv*, jclass) {
    const auto* speaker = dynamic_cast<const engine::SdlSpeaker*>(director().platform.speaker);
    return speaker
               ? static_cast<jint>(std::ranges::count(speaker->mixer().playing(), true, &engine::Mixer::Playing::heard))
               : 0;
}

JNIEXPORT void JNICALL Java_TestHost_listen(JNIEnv*, jclass) {
    static Tattler tattler;
    Quillomar::setQuillomARRewardListener(&tattler);
}

// Java gets no turn between the two, so nothing but the host can have released the first answer.
JNIEXPORT jstring JNICALL Java_TestHost_askThenCollect(JNIEnv* env, jclass, jint level) {
    const std::string answer = AdSponsor::Show_Level_No(level);
    AdSponsor::showSponsorAds();
    return env->NewStringUTF(answer.c_str());
}
}

}  // namespace salon
