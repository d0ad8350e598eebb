package com.sdk.quillomar;

import java.util.ArrayList;
import java.util.List;

/** An ad service with faults: one answer is null, one method throws, and most are missing. */
public class Quillomar {
    public static final List<String> calls = new ArrayList<>();

    public static String isLoadinterstitialAd() { return "YES"; }
    public static String isIconLoaded() { return null; }
    public static void hideBanner() { throw new IllegalStateException("no banner"); }
    public static void RewardVideoAD() { calls.add("RewardVideoAD"); }
    public static void interstitialAd() { calls.add("interstitialAd"); }

    public static void showIconAd(int left, int top, int width, int height) {
        calls.add("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}
