package com.orvex.TarvoQV;

import java.net.URI;
import java.nio.file.Path;
import java.util.Locale;
import java.util.Scanner;

/**
 * Runs the game in this virtual machine, without a window, through the steps on standard input: "wait SECONDS",
 * "tap X Y", "background", "foreground", and "pay" or "cancel" for the channel's question about the order that
 * it holds up. The property tarvo.verbose switches the debug log on.
 */
public final class Main {
    private static final int WIDTH = 960;
    private static final int HEIGHT = 640;

    private final Tarvo app;
    private final long game;

    private Main(String home, String routerUrl) {
        app = Tarvo.open(Path.of(home), URI.create(routerUrl));
        game = Engine.start(
                home, routerUrl, Tarvo.languageTag(), WIDTH, HEIGHT, Boolean.getBoolean("tarvo.verbose"));
    }

    public static void main(String[] arguments) {
        if (arguments.length != 2) {
            System.err.println("usage: java -jar tarvo.jar HOME ROUTER_URL < steps");
            System.exit(2);
        }
        new Main(arguments[0], arguments[1]).play(new Scanner(System.in).useLocale(Locale.ROOT));
    }

    private void play(Scanner steps) {
        try {
            while (steps.hasNext()) {
                String step = steps.next();
                switch (step) {
                    case "wait" -> run(steps.nextFloat());
                    case "tap" -> tap(steps.nextFloat(), steps.nextFloat());
                    case "background" -> Engine.setInBackground(game, true);
                    case "foreground" -> Engine.setInBackground(game, false);
                    case "pay" -> app.answer(true);
                    case "cancel" -> app.answer(false);
                    default -> throw new IllegalArgumentException("unknown step: " + step);
                }
            }
        } finally {
            app.awaitSdk();
            Engine.stop(game);
        }
    }

    private void run(float seconds) {
        for (float left = seconds; left > 0; left -= Engine.frame(game)) {
            app.awaitSdk();
        }
    }

    private void tap(float x, float y) {
        Engine.touch(true, x, y);
        Engine.frame(game);
        Engine.touch(false, x, y);
    }
}
