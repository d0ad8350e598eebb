#pragma once

#include "engine/engine.h"

namespace salon {

// What the host can report about a rewarded video.
enum class Reward : std::uint8_t { Loaded, Failed, Earned };

class QuillomARRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() = 0;

protected:
    // A listener that is gone is no longer the current one.
    ~QuillomARRewardListener();
};

inline QuillomARRewardListener* quillomARRewardListener = nullptr;
// A rewarded video has loaded in this run, so there is a way to open locks.
inline bool LockManage = false;

// The host's ad service. What the host lacks is skipped, and reads as "no" or 0.
class Quillomar {
public:
    static constexpr const char* SERVICE = "com/sdk/quillomar/Quillomar";
    enum class rectangleBannerPostion : std::uint8_t { Top = 1 };

    static bool isIconADLoaded() { return says_yes("isIconLoaded"); }
    static bool isInterstitalADLoaded() { return says_yes("isLoadinterstitialAd"); }
    static bool isOverlayADLoaded() { return says_yes("isAlertLoaded"); }
    // In pixels of the frame.
    static int getBannerHeight();

    static void ShowOverlayAD() { request("ShowAlertAD"); }
    static void showMoreApps() { request("moreApps"); }
    static void showRewardAds() { request("RewardVideoAD"); }
    static void showAppOpenAD() { request("AppOpenAD"); }
    static void showBannerAdsTop() { request("bannerAdTop"); }
    static void showBannerAdsBottom() { request("bannerAdBottom"); }
    static void hideBannerAds() { request("hideBanner"); }
    static void showInterstitialAds() { request("interstitialAd"); }
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner() { request("rectangleBannerHide"); }
    // The centre and size of a box on the canvas.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd() { showIconAd(0, 0, 0, 0); }

    static void setQuillomARRewardListener(QuillomARRewardListener* listener) { quillomARRewardListener = listener; }
    static void removeQuillomARRewardListener() { quillomARRewardListener = nullptr; }
    // For hosts, from any thread. Whoever is listening at the start of the next frame hears of it.
    static void notify(Reward news);

private:
    static void request(std::string_view method) { engine::host().call(SERVICE, method, {}); }
    static bool says_yes(std::string_view method) { return engine::host().ask(SERVICE, method, {}) == "YES"; }
};

}  // namespace salon
