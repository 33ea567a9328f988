// The sealed envelope of the settings and save files: "OVCR", version 1,
// a 24-byte nonce, a 16-byte Poly1305 tag, then the XChaCha20 ciphertext
// (45 + n bytes for an n-byte text, no associated data). The key is derived
// afresh from built-in material on every call and wiped after use. No
// state; any thread may call these.
#pragma once

#include <string>

namespace platform {

inline constexpr char kMagic[4] = {'O', 'V', 'C', 'R'};
inline constexpr std::size_t kSealHeader = 45;

// Seals text under a fresh nonce: two seals of one text differ.
std::string saveEncrypt(const std::string& plain);

// Opens sealed bytes into *plain (cleared first; may be null).
// 0 opened; 1 empty input; 2 short, wrong magic or version, or the
// authentication failed (*plain then stays empty).
int saveDecrypt(const std::string& sealed, std::string* plain);

// At least a header's length and the magic; the version is not examined.
bool looksSealed(const std::string& bytes);

}  // namespace platform
