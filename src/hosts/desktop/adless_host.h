#pragma once

#include "bridge/quillomar.h"

namespace salon {

// A desktop has no ads, so there is nothing to wait for and no video to sit through.
class AdlessHost : public Host {
public:
    void call(std::string_view, std::string_view method, Arguments) override {
        if (method == "RewardVideoAD") Quillomar::notify(Reward::Earned);
    }
    std::string ask(std::string_view, std::string_view method, Arguments) override {
        if (method == "isLoadinterstitialAd") return "YES";
        return method == "bannerHeight" ? "0" : "NO";
    }
};

}  // namespace salon
