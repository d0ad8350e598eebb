#pragma once

#include "engine/engine.h"

namespace salon {

using namespace engine;

// The host's native ad.
class QLMNativeJNI : public Scene {
public:
    static constexpr const char* SERVICE = "com/sdk/quillomar/QuillomARNativeAd";

    QLMNativeJNI() : Scene("QLMNativeJNI") {}
    static std::unique_ptr<Scene> createScene() { return std::make_unique<QLMNativeJNI>(); }

    static void showNativeAds() { host().call(SERVICE, "showNativeAds", {}); }
    static void hideNativeAds() { host().call(SERVICE, "hideNativeAds", {}); }
};

}  // namespace salon
