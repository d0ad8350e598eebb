package com.lumivetta.salon;

/**
 * How a host drives libsalon. Once it has loaded the library, it makes every call here on one thread, with
 * its OpenGL ES 2 context current. The game calls back on that thread: src/bridge/ names the classes and
 * their methods. Only the three notifications of the rewarded-ad class may come from any thread.
 */
public final class SalonNative {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    private SalonNative() {}

    /** Bits of red, green, blue, alpha, depth and stencil, and the samples, that the surface should have. */
    public static native int[] surfaceFormat();

    /** For every new context. The first launches the game; after a later one it carries on. */
    public static native void surfaceCreated(int width, int height, String assetFolder, String dataFolder);

    public static native void surfaceChanged(int width, int height);

    /** Moves the game on and draws it. Answers false once it has ended. */
    public static native boolean frame(double seconds);

    /** In pixels from the surface's top left. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void keyReleased(boolean back);

    public static native void background();

    public static native void foreground();
}
