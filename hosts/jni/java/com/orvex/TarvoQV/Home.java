package com.orvex.TarvoQV;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.security.SecureRandom;
import java.util.function.Supplier;

/** What the device keeps in the home folder; the desktop host uses the same files. */
final class Home {
    private final Path device;

    Home(Path folder) {
        device = folder.resolve("device");
    }

    /** The text kept under that name; the first use makes it up and stores it. */
    String remembered(String name, Supplier<String> makeUp) {
        Path file = device.resolve(name);
        try {
            String text = Files.exists(file) ? Files.readString(file).trim() : "";
            if (text.isEmpty()) {
                text = makeUp.get();
                // A temporary file is readable by its owner only, and stays so when it is moved.
                Path draft = Files.createTempFile(Files.createDirectories(device), name, ".new");
                Files.move(Files.writeString(draft, text), file, StandardCopyOption.ATOMIC_MOVE);
            }
            return text;
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    static byte[] randomBytes(int count) {
        byte[] bytes = new byte[count];
        new SecureRandom().nextBytes(bytes);
        return bytes;
    }
}
