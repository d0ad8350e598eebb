#pragma once

#include "engine/engine.h"

namespace salon {

// The host's activity.
class AdSponsor : public engine::Scene {
public:
    static constexpr const char* SERVICE = "com/lumivetta/salon/SalonActivity";

    AdSponsor() : engine::Scene("AdSponsor") {}
    static std::unique_ptr<engine::Scene> createScene() { return std::make_unique<AdSponsor>(); }

    static void RateGame() { engine::host().call(SERVICE, "Review_Popup", {}); }
    static void AppOpenMethod() { engine::host().call(SERVICE, "AppOpenMethod", {}); }
    static void showVideoSponsorAds() { engine::host().call(SERVICE, "showVideoSponsorAdsMethod", {}); }
    static void setFirebaseEvent(const std::string& event) { engine::host().call(SERVICE, "firebaseEvent", {event}); }
    static void showSponsorAds() { engine::host().call(SERVICE, "showSponsorAdsMethod", {}); }
    static std::string Show_Level_No(int level) { return engine::host().ask(SERVICE, "Show_Level_call", {level}); }
};

}  // namespace salon
