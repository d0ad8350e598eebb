#include "bridge/quillomar.h"

#include <climits>
#include <cstdlib>

namespace salon {
namespace {

void deliver(Reward news) {
    if (news == Reward::Loaded) LockManage = true;
    if (!quillomARRewardListener) return;
    switch (news) {
        case Reward::Loaded: quillomARRewardListener->onRewardAdLoaded(); break;
        case Reward::Failed: quillomARRewardListener->onRewardAdFailedToLoad(); break;
        case Reward::Earned: quillomARRewardListener->onUserEarnedReward(); break;
    }
}

}  // namespace

QuillomARRewardListener::~QuillomARRewardListener() {
    if (quillomARRewardListener == this) Quillomar::removeQuillomARRewardListener();
}

int Quillomar::getBannerHeight() {
    const long height = std::strtol(engine::host().ask(SERVICE, "bannerHeight", {}).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(height, INT_MIN, INT_MAX));
}

void Quillomar::showRectangleBanner(rectangleBannerPostion position) {
    engine::host().call(SERVICE, "showRectangleBanner", {static_cast<int>(position)});
}

void Quillomar::showIconAd(float x, float y, float width, float height) {
    const engine::Rect box = engine::director().to_screen(engine::Rect::around({x, y}, {width, height}));
    engine::host().call(SERVICE, "showIconAd",
                        {static_cast<int>(box.low.x), static_cast<int>(box.low.y), static_cast<int>(box.size().x),
                         static_cast<int>(box.size().y)});
}

void Quillomar::notify(Reward news) {
    engine::director().post([news] { deliver(news); });
}

}  // namespace salon
