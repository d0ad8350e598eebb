#pragma once

#include "engine/engine.h"

namespace salon {

using namespace engine;

// The host's activity.
class AdSponsor : public Scene {
public:
    static constexpr const char* SERVICE = "com/lumivetta/salon/SalonActivity";

    AdSponsor() : Scene("AdSponsor") {}
    static std::unique_ptr<Scene> createScene() { return std::make_unique<AdSponsor>(); }

    static void RateGame() { host().call(SERVICE, "Review_Popup", {}); }
    static void AppOpenMethod() { host().call(SERVICE, "AppOpenMethod", {}); }
    static void showVideoSponsorAds() { host().call(SERVICE, "showVideoSponsorAdsMethod", {}); }
    static void setFirebaseEvent(const std::string& event) { host().call(SERVICE, "firebaseEvent", {event}); }
    static void showSponsorAds() { host().call(SERVICE, "showSponsorAdsMethod", {}); }
    static std::string Show_Level_No(int level) { return host().ask(SERVICE, "Show_Level_call", {level}); }
};

}  // namespace salon
