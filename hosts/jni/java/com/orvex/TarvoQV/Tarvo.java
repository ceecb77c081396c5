package com.orvex.TarvoQV;

import java.io.IOException;
import java.net.URI;
import java.net.URLEncoder;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.time.Duration;
import java.util.HexFormat;
import java.util.Locale;
import java.util.concurrent.CompletableFuture;
import java.util.logging.Logger;

/**
 * The edition's main class, with a stand-in for the channel SDK: an account per home folder, and play money.
 * As a real SDK does, it answers on a thread of its own.
 */
public final class Tarvo {
    private static final Logger LOG = Logger.getLogger("tarvo");
    private static final Duration PAYMENT_TIMEOUT = Duration.ofSeconds(10);

    private static Tarvo running;

    private final Home home;
    private final URI router;
    private CompletableFuture<Void> sdkWork = CompletableFuture.completedFuture(null);

    private Tarvo(Path homeFolder, URI router) {
        this.home = new Home(homeFolder);
        this.router = router;
    }

    private native void getLoginSessionID(String sessionId, String userId);

    private native void getPaySuccess();

    static Tarvo open(Path homeFolder, URI router) {
        running = new Tarvo(homeFolder, router);
        return running;
    }

    static Home home() {
        return running.home;
    }

    static String languageTag() {
        return Locale.getDefault().toLanguageTag();
    }

    public static void melkaLogin() {
        running.onSdkThread(running::logIn);
    }

    public static void recharge(String amount, String orderId) {
        running.onSdkThread(() -> running.pay(amount, orderId));
    }

    /** Waits until the SDK has reported all that it was asked for; it must not report to a game that is stopping. */
    void awaitSdk() {
        sdkWork.join();
    }

    private void onSdkThread(Runnable work) {
        sdkWork = sdkWork.thenRunAsync(work);
    }

    private void logIn() {
        getLoginSessionID(accountField("channel_secret", 16), accountField("channel_uid", 8));
    }

    private String accountField(String name, int bytes) {
        return home.remembered(name, () -> HexFormat.of().formatHex(Home.randomBytes(bytes)));
    }

    private void pay(String amount, String orderId) {
        String form = "order_id=" + URLEncoder.encode(orderId, StandardCharsets.UTF_8)
                + "&amount=" + URLEncoder.encode(amount, StandardCharsets.UTF_8);
        HttpRequest request = HttpRequest.newBuilder(router.resolve("/pay_melka.php"))
                .version(HttpClient.Version.HTTP_1_1)
                .timeout(PAYMENT_TIMEOUT)
                .POST(HttpRequest.BodyPublishers.ofString(form))
                .build();
        try {
            String reply = HttpClient.newHttpClient().send(request, HttpResponse.BodyHandlers.ofString()).body();
            if (reply.matches("(?s).*\"result\":1[,}].*")) {
                getPaySuccess();
            } else {
                LOG.warning("the payment was not taken: " + reply);
            }
        } catch (IOException | InterruptedException failure) {
            LOG.warning("the payment was not taken: " + failure);
        }
    }
}
