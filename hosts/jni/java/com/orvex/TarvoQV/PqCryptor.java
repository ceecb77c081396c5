package com.orvex.TarvoQV;

import java.io.IOException;
import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/** The cipher of the body container: AES-128-CBC with PKCS#7 padding. Both directions give null on failure. */
public final class PqCryptor {
    private PqCryptor() {}

    public static byte[] encrypt(byte[] data, byte[] key, byte[] iv) {
        return run(Cipher.ENCRYPT_MODE, data, key, iv);
    }

    public static byte[] decrypt(byte[] data, byte[] key, byte[] iv) {
        return run(Cipher.DECRYPT_MODE, data, key, iv);
    }

    private static byte[] run(int mode, byte[] data, byte[] key, byte[] iv) {
        try {
            Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
            cipher.init(mode, new RawKey(key), initialVector(iv));
            return cipher.doFinal(data);
        } catch (GeneralSecurityException | IOException | IllegalArgumentException refused) {
            return null;
        }
    }

    /** The IV as the provider reads it: a DER octet string of its 16 bytes. */
    private static AlgorithmParameters initialVector(byte[] iv) throws GeneralSecurityException, IOException {
        if (iv == null || iv.length > 127) throw new IllegalArgumentException("an IV of 16 bytes is wanted");
        byte[] encoded = new byte[iv.length + 2];
        encoded[0] = 0x04;
        encoded[1] = (byte) iv.length;
        System.arraycopy(iv, 0, encoded, 2, iv.length);
        AlgorithmParameters parameters = AlgorithmParameters.getInstance("AES");
        parameters.init(encoded);
        return parameters;
    }

    /** An AES key given by its raw bytes. */
    private static final class RawKey implements SecretKey {
        private static final long serialVersionUID = 1L;
        private final byte[] bytes;

        RawKey(byte[] bytes) {
            if (bytes == null) throw new IllegalArgumentException("no key");
            this.bytes = bytes.clone();
        }

        @Override
        public String getAlgorithm() {
            return "AES";
        }

        @Override
        public String getFormat() {
            return "RAW";
        }

        @Override
        public byte[] getEncoded() {
            return bytes.clone();
        }
    }
}
