package com.orvex.TarvoQV;

import java.io.IOException;
import java.util.HexFormat;
import java.util.logging.Logger;

/** Answers the game's questions about the device. */
public final class DeviceModule {
    private static final Logger LOG = Logger.getLogger("tarvo");

    private DeviceModule() {}

    public static String getAppVersion() {
        return Engine.appVersion();
    }

    /** Made up once, and locally administered, so that the real address never leaves the machine. */
    public static String getMacAddress() {
        return Tarvo.home().remembered(
                "address", () -> "02:" + HexFormat.ofDelimiter(":").formatHex(Home.randomBytes(5)));
    }

    public static String getMachineName() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static String getDeviceName() {
        return getMachineName();
    }

    public static String getLocale() {
        return Engine.localeText(Tarvo.languageTag());
    }

    public static float getBatteryLevel() {
        return 1;
    }

    public static boolean openApp(String app) {
        return false;
    }

    public static int isAppExist(String app) {
        return 0;
    }

    /** Opens web addresses only, and without a shell. */
    public static void openURL(String url) throws IOException {
        if (url.matches("https?://[^\\x00-\\x20]*")) {
            new ProcessBuilder("xdg-open", url).inheritIO().start();
        } else {
            LOG.warning("not a web address, so not opened: " + url);
        }
    }

    public static void scheduleLocalNotification(long seconds, String text) {
        LOG.info("notification in " + seconds + " s: " + text);
    }

    public static void cancelAllLocalNotifications() {
        LOG.info("notifications cancelled");
    }
}
