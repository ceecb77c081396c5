package com.orvex.TarvoQV;

/** The engine's natives. Everything from start to stop is called on one thread, the engine's. */
final class Engine {
    static {
        System.loadLibrary("tarvo");
    }

    private Engine() {}

    static native String appVersion();

    /** The text by which the game knows the language of that tag. */
    static native String localeText(String languageTag);

    /** Launches the game. The handle that it returns is good until stop. */
    static native long start(
            String home, String routerUrl, String languageTag, int width, int height, boolean verbose);

    /** Runs one frame, which waits for the transfers in flight, and returns the game seconds that it covered. */
    static native float frame(long game);

    /** Puts the finger down or lifts it, in pixels from the frame's top left corner. */
    static native void touch(boolean down, float x, float y);

    static native void setInBackground(long game, boolean inBackground);

    static native void stop(long game);
}
