/*
 * Checks sealed saves from the outside: their layout, the round trip, and the refusal of changed,
 * cut or extended bytes. A seal is a 45-byte header (4 magic, 1 version, 24 nonce, 16 tag)
 * followed by ciphertext as long as the text. In these tests saveDecrypt returns 0 when it opens a
 * seal, 1 for empty input and 2 for other refusals. The last test goes past the platform functions
 * and calls libsodium directly, so it initialises the library itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sodium.h>

#include "store/save_crypt.h"

namespace {

// Two digits make one byte, so "5051" becomes "PQ". An odd last digit is dropped, and stoi throws
// on a pair that doesn't start with a hex digit.
std::string hex(const std::string& h) {
    std::string out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) out += char(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

// Names the field an offset falls in, for failure messages; each bound is the sum of the sizes
// before it, so 28 is the last nonce byte and 29 the first of the tag.
const char* region(std::size_t at) {
    if (at < 4) return "magic";
    if (at < 5) return "version";
    if (at < 29) return "nonce";
    if (at < 45) return "tag";
    return "ciphertext";
}

}  // namespace

TEST(Seal, EmptyTextSealsToHeaderOnly) {
    const std::string sealed = platform::saveEncrypt("");
    ASSERT_EQ(sealed.size(), 45u);
    // Starts non-empty to show that opening an empty text overwrites the string.
    std::string out = "left over";
    EXPECT_EQ(platform::saveDecrypt(sealed, &out), 0);
    EXPECT_EQ(out, "");
}

TEST(Seal, LayoutAndRoundTrip) {
    // The explicit length keeps the NUL and what follows it; without it the text would end after
    // "nul". The third text is longer than a 16-bit length can hold.
    const std::string texts[] = {"format=1\n", std::string("nul\0inside", 10),
                                 std::string(70000, 'x')};
    for (const std::string& text : texts) {
        const std::string sealed = platform::saveEncrypt(text);
        ASSERT_EQ(sealed.size(), 45 + text.size());
        EXPECT_EQ(sealed.substr(0, 4), "OVCR");
        EXPECT_EQ(sealed[4], '\x01');
        EXPECT_TRUE(platform::looksSealed(sealed));
        // Eight bytes are enough that a chance match in the ciphertext is negligible.
        EXPECT_EQ(sealed.find(text.substr(0, 8)), std::string::npos) << "text stored in the clear";
        std::string out;
        ASSERT_EQ(platform::saveDecrypt(sealed, &out), 0);
        EXPECT_EQ(out, text);
        // A null output checks the seal without handing back the text.
        EXPECT_EQ(platform::saveDecrypt(sealed, nullptr), 0);
    }
}

TEST(Seal, TwoSealsDifferAndBothOpen) {
    const std::string text = "credits=120\n";
    const std::string a = platform::saveEncrypt(text), b = platform::saveEncrypt(text);
    EXPECT_NE(a, b);
    EXPECT_NE(a.substr(5, 24), b.substr(5, 24)) << "nonce repeated";
    std::string ta, tb;
    EXPECT_EQ(platform::saveDecrypt(a, &ta), 0);
    EXPECT_EQ(platform::saveDecrypt(b, &tb), 0);
    EXPECT_EQ(ta, text);
    EXPECT_EQ(tb, text);
}

TEST(Seal, EveryChangedByteIsRefused) {
    const std::string sealed = platform::saveEncrypt("stagesCleared=37\n");
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        // Low bit, high bit and all bits, at each of the 62 positions (45 + 17), so header fields
        // are covered as well as the ciphertext.
        for (unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string bad = sealed;
            bad[at] = char(bad[at] ^ flip);
            // Set afresh for each try, so an empty string afterwards proves that the refusal
            // cleared it.
            std::string out = "junk";
            EXPECT_EQ(platform::saveDecrypt(bad, &out), 2) << region(at) << " byte " << at;
            EXPECT_EQ(out, "") << region(at) << " byte " << at;
        }
    }
}

TEST(Seal, ShortAndEmptyInput) {
    const std::string sealed = platform::saveEncrypt("");
    std::string out = "junk";
    EXPECT_EQ(platform::saveDecrypt("", &out), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(platform::saveDecrypt(sealed.substr(0, 44), &out), 2);
    EXPECT_EQ(platform::saveDecrypt("OVCR\x01", &out), 2);
    // The magic is intact here, so looksSealed must also ask for a full header.
    EXPECT_FALSE(platform::looksSealed(sealed.substr(0, 44)));
    // A longer file cut short or grown by a byte no longer authenticates.
    const std::string longer = platform::saveEncrypt("format=1\n");
    // At 53 bytes this still holds a full header, so a minimum-size check alone would not refuse
    // it.
    EXPECT_EQ(platform::saveDecrypt(longer.substr(0, longer.size() - 1), &out), 2);
    EXPECT_EQ(platform::saveDecrypt(longer + "x", &out), 2);
    // Another version byte is refused even though only the magic is "looked" at.
    std::string v2 = longer;
    v2[4] = 2;
    EXPECT_TRUE(platform::looksSealed(v2));
    EXPECT_EQ(platform::saveDecrypt(v2, &out), 2);
}

// The published AEAD_XChaCha20_Poly1305 vector: proves the primitive the
// seal is built on is the IETF construction with a 24-byte nonce.
TEST(Seal, AeadMatchesPublishedVector) {
    // libsodium returns 1 when it is already initialised, as after an earlier seal in the same
    // process, so only a negative value is a failure.
    ASSERT_GE(sodium_init(), 0);
    const std::string plain =
        "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
        "future, sunscreen would be it.";
    const std::string aad = hex("50515253c0c1c2c3c4c5c6c7");
    const std::string key = hex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
    const std::string nonce = hex("404142434445464748494a4b4c4d4e4f5051525354555657");
    const std::string cipher = hex(
        "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb"
        "731c7f1b0b4aa6440bf3a82f4eda7e39ae64c6708c54c216cb96b72e1213b452"
        "2f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff9"
        "21f9664c97637da9768812f615c68b13b52e");
    const std::string tag = hex("c0875924c1c7987947deafd8780acf49");
    // The pointer is good only while its string lives, so it is used on named strings, not
    // temporaries.
    auto u = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };

    // Sized beforehand because libsodium writes through the bare pointers: ciphertext as long as
    // the plaintext, and a 16-byte tag.
    std::string c(plain.size(), '\0'), t(16, '\0');
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(
        reinterpret_cast<unsigned char*>(c.data()), reinterpret_cast<unsigned char*>(t.data()), nullptr,
        u(plain), plain.size(), u(aad), aad.size(), nullptr, u(nonce), u(key));
    EXPECT_EQ(c, cipher);
    EXPECT_EQ(t, tag);

    std::string p(cipher.size(), '\0');
    // Returns 0 only if the tag matches the ciphertext and the additional data.
    EXPECT_EQ(crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
                  reinterpret_cast<unsigned char*>(p.data()), nullptr, u(cipher), cipher.size(), u(tag),
                  u(aad), aad.size(), u(nonce), u(key)),
              0);
    EXPECT_EQ(p, plain);
}
