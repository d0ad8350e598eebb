package com.lumivetta.salon;

import com.sdk.quillomar.Quillomar;
import java.lang.ref.WeakReference;

public class SalonActivity {
    private static WeakReference<String> lastAnswer;

    public static void AppOpenMethod() { Quillomar.calls.add("AppOpenMethod"); }

    public static void firebaseEvent(String event) {
        Quillomar.calls.add(event + " on " + Thread.currentThread().getName());
    }

    public static String Show_Level_call(int level) {
        if (level < 0) throw new IllegalArgumentException();
        String answer = "level " + level;
        lastAnswer = new WeakReference<>(answer);
        return answer;
    }

    public static void showSponsorAdsMethod() {
        System.gc();
        Quillomar.calls.add(lastAnswer.get() == null ? "released" : "leaked");
    }
}
