package com.orvex.TarvoQV;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.security.Key;
import javax.crypto.Cipher;

/** The cipher of the body container: AES-128-CBC with PKCS#7 padding. Both directions give null on failure. */
public final class PqCryptor {
    private static final byte DER_OCTET_STRING = 4;

    private record RawKey(String getAlgorithm, String getFormat, byte[] bytes) implements Key {
        @Override
        public byte[] getEncoded() {
            return bytes.clone(); // the cipher wipes what it is given
        }
    }

    private PqCryptor() {}

    public static byte[] encrypt(byte[] data, byte[] key, byte[] iv) {
        return run(Cipher.ENCRYPT_MODE, data, key, iv);
    }

    public static byte[] decrypt(byte[] data, byte[] key, byte[] iv) {
        return run(Cipher.DECRYPT_MODE, data, key, iv);
    }

    private static byte[] run(int mode, byte[] data, byte[] key, byte[] iv) {
        try {
            AlgorithmParameters parameters = AlgorithmParameters.getInstance("AES");
            parameters.init(
                    ByteBuffer.allocate(2 + iv.length).put(DER_OCTET_STRING).put((byte) iv.length).put(iv).array());
            Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
            cipher.init(mode, new RawKey("AES", "RAW", key), parameters);
            return cipher.doFinal(data);
        } catch (GeneralSecurityException | IOException refused) {
            return null;
        }
    }
}
