package com.sdk.quillomar;

public class QuillomARRewardedAdmob {
    public static native void QuillomAROnRewardADLoaded();
    public static native void QuillomAROnRewardAdFailedToLoad();
    public static native void QuillomAROnUserEarnedReward();
}
