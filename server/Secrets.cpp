/*
 * Makes random secrets and the digests and text forms that go with them. The two key makers draw
 * from RandomBytes and then encode the bytes as Hex or Base64; both digest methods end in Hex.
 * Nothing is kept between calls.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace taptail::server {

std::string Secrets::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked, so the loop continues from where it stopped. A
    // signal's interruption is retried, not treated as failure.
    while (filled < count) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the system's random generator failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string Secrets::NewAccessToken() {
    return Hex(RandomBytes(32));
}

std::string Secrets::PasswordHash(const std::string& password, const std::string& salt) {
    // The count shapes the digest: after a change, the same password and salt no longer give the
    // earlier result.
    constexpr int kIterations = 20000;
    unsigned char digest[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), kIterations, EVP_sha256(), sizeof digest,
                          digest) != 1)
        throw std::runtime_error("cannot digest a password");
    return Hex(std::string(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::string Secrets::NewRequestKey() {
    return Base64(RandomBytes(21));
}

std::string Secrets::Hash(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(std::string(reinterpret_cast<const char*>(digest), length));
}

bool Secrets::SameSecret(const std::string& a, const std::string& b) {
    // Sizes are compared first, as CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Secrets::Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The byte must be unsigned, or values from 0x80 up would index before the table. 0xaf becomes
    // "af".
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

std::string Secrets::Base64(const std::string& bytes) {
    // Four characters for every three bytes begun: 21 bytes give 4 * (23 / 3) = 28.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace taptail::server
