/*
 * Seals text with libsodium's XChaCha20-Poly1305 and opens it again, refusing bytes whose tag does
 * not match. Sealing lays out the header first and lets the cipher write tag and ciphertext into
 * the same string. Opening checks length, magic and version before any key is derived, and hands
 * out text only after the tag has matched. Both directions share deriveKey, so a change there
 * leaves earlier files unopenable.
 */
#include "store/save_crypt.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <sodium.h>

namespace platform {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 24;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kNonceAt = 5;
// The tag follows 4 magic bytes, 1 version byte and the nonce: 5 + 24 = 29, and 29 + 16 = 45 is
// the header's length. The asserts stop the build when these sizes and libsodium's disagree.
constexpr std::size_t kTagAt = kNonceAt + kNonceBytes;
static_assert(kTagAt + kTagBytes == kSealHeader);
static_assert(kKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(kNonceBytes == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);

// Key material: any fixed constants do; changing them orphans every
// existing save file (it would be moved aside as manipulated).
constexpr std::uint8_t kSeeds[32] = {
    0x3b, 0x91, 0x5e, 0xc4, 0x07, 0xd2, 0x68, 0xaf, 0x14, 0xe9, 0x72, 0x3d, 0xb6, 0x0c, 0x85, 0x5a,
    0xf1, 0x2e, 0x97, 0x40, 0xcb, 0x63, 0x18, 0xde, 0x79, 0xa4, 0x0f, 0x56, 0xbd, 0x22, 0xe8, 0x9c,
};
constexpr char kLabel[17] = "TarnwickMoltaven";  // 16 printable bytes

bool sodiumReady() {
    // Runs once, even with several threads calling; sodium_init returns 1 when it was already
    // initialised, which counts as success.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// Hashes seeds and label, 32 + 16 bytes in this order and without the label's terminator, down to
// the 32-byte key. The caller has to wipe the key.
void deriveKey(std::uint8_t key[kKeyBytes]) {
    std::uint8_t material[48];
    std::memcpy(material, kSeeds, 32);
    std::memcpy(material + 32, kLabel, 16);
    crypto_generichash(key, kKeyBytes, material, sizeof material, nullptr, 0);
    // Unlike a plain memset before the return, this wipe is not optimised away.
    sodium_memzero(material, sizeof material);
}

void makeNonce(std::uint8_t nonce[kNonceBytes]) {
    std::random_device rd;
    // Six 32-bit draws fill the 24 bytes, low byte first.
    for (int i = 0; i < 6; ++i) {
        const std::uint32_t v = rd();
        for (int b = 0; b < 4; ++b) nonce[i * 4 + b] = std::uint8_t(v >> (8 * b));
    }
    // The clock guards against a random device that repeats itself.
    const auto ns = std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count());
    // XOR mixes the clock into the first 8 bytes only; the other 16 stay as drawn.
    for (int k = 0; k < 8; ++k) nonce[k] ^= std::uint8_t(ns >> (8 * k));
}

}  // namespace

std::string saveEncrypt(const std::string& plain) {
    sodiumReady();
    std::uint8_t key[kKeyBytes];
    deriveKey(key);
    std::uint8_t nonce[kNonceBytes];
    makeNonce(nonce);

    // The ciphertext is as long as the text, so the final size is known at once: 5 bytes seal to
    // 50.
    std::string out(kSealHeader + plain.size(), '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(o, kMagic, 4);
    o[4] = 1;
    std::memcpy(o + kNonceAt, nonce, kNonceBytes);
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(
        o + kSealHeader, o + kTagAt, nullptr, reinterpret_cast<const unsigned char*>(plain.data()),
        plain.size(), nullptr, 0, nullptr, nonce, key);
    sodium_memzero(key, sizeof key);
    return out;
}

int saveDecrypt(const std::string& sealed, std::string* plain) {
    if (plain) plain->clear();
    if (sealed.empty()) return 1;
    // Must precede the magic check and the subtraction below, which would read past the end or
    // wrap round. Exactly 45 bytes pass as a sealed empty text.
    if (sealed.size() < kSealHeader) return 2;
    if (std::memcmp(sealed.data(), kMagic, 4) != 0 || std::uint8_t(sealed[4]) != 1) return 2;
    sodiumReady();

    const auto* s = reinterpret_cast<const unsigned char*>(sealed.data());
    const std::size_t n = sealed.size() - kSealHeader;
    std::uint8_t key[kKeyBytes];
    deriveKey(key);
    // One spare byte keeps the pointer valid for an empty text.
    std::vector<unsigned char> work(n + 1);
    const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
        work.data(), nullptr, s + kSealHeader, n, s + kTagAt, nullptr, 0, s + kNonceAt, key);
    sodium_memzero(key, sizeof key);
    // The caller's string is touched only after the tag matched; with a null plain the call merely
    // verifies.
    if (rc == 0 && plain) plain->assign(reinterpret_cast<const char*>(work.data()), n);
    sodium_memzero(work.data(), work.size());
    return rc == 0 ? 0 : 2;
}

// A quick look without the key: saveDecrypt may still refuse what passes here.
bool looksSealed(const std::string& bytes) {
    return bytes.size() >= kSealHeader && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

}  // namespace platform
