package com.sdk.quillomar;

public class QuillomARNativeAd {
    public static void showNativeAds() { Quillomar.calls.add("showNativeAds"); }
    public static void hideNativeAds() { Quillomar.calls.add("hideNativeAds"); }
}
