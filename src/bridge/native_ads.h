#pragma once

#include "engine/engine.h"

namespace salon {

// The host's native ad.
class QLMNativeJNI : public engine::Scene {
public:
    static constexpr const char* SERVICE = "com/sdk/quillomar/QuillomARNativeAd";

    QLMNativeJNI() : engine::Scene("QLMNativeJNI") {}
    static std::unique_ptr<engine::Scene> createScene() { return std::make_unique<QLMNativeJNI>(); }

    static void showNativeAds() { engine::host().call(SERVICE, "showNativeAds", {}); }
    static void hideNativeAds() { engine::host().call(SERVICE, "hideNativeAds", {}); }
};

}  // namespace salon
