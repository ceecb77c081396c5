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
 * As a real SDK does, it answers on a thread of its own, and it pays only once the player has said Pay to the
 * order that it holds up; without a window, the player answers through {@link #answer}. The game takes a payment
 * to be for the newest order that it handed over, so a newer order abandons the one held up, unpaid and unreported.
 */
public final class Tarvo {
    private static final Logger LOG = Logger.getLogger("tarvo");
    private static final Duration PAYMENT_TIMEOUT = Duration.ofSeconds(10);

    private static Tarvo running;

    private final Home home;
    private final URI router;
    private CompletableFuture<Void> sdkWork = CompletableFuture.completedFuture(null);
    private String[] asking;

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
        running.ask(amount, orderId);
    }

    /** The player's answer to the order held up: Pay pays it, Cancel leaves it unpaid and says nothing. */
    synchronized void answer(boolean pay) {
        String[] order = asking;
        asking = null;
        if (order == null) {
            throw new IllegalStateException("the channel is not asking for a payment");
        }
        if (pay) {
            onSdkThread(() -> pay(order[0], order[1]));
        } else {
            LOG.info("order " + order[1] + " left unpaid");
        }
    }

    private synchronized void ask(String amount, String orderId) {
        if (asking != null) {
            LOG.info("order " + asking[1] + " abandoned for order " + orderId);
        }
        asking = new String[] {amount, orderId};
        LOG.info("asking to pay " + amount + " yuan for order " + orderId);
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
                LOG.info("payment complete");
            } else {
                LOG.warning("the payment was not taken: " + reply);
            }
        } catch (IOException | InterruptedException failure) {
            LOG.warning("the payment was not taken: " + failure);
        }
    }
}
