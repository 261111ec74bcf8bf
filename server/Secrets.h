#pragma once

#include <cstddef>
#include <string>

namespace taptail::server {

// Random secrets and their digests. Randomness comes from the kernel's
// generator (getrandom); throws std::runtime_error when it is unavailable.
class Secrets {
  public:
    Secrets() = delete;

    static std::string RandomBytes(std::size_t count);
    // 256 random bits as 64 hexadecimal digits.
    static std::string NewAccessToken();
    // 21 random bytes as 28 characters of Base64, the request key's form.
    static std::string NewRequestKey();
    // What is stored in place of a token: its SHA-256, in hexadecimal.
    static std::string Hash(const std::string& token);
    // A password's slow salted digest (PBKDF2 with SHA-256), in hexadecimal.
    static std::string PasswordHash(const std::string& password, const std::string& salt);
    // Compares in time independent of where the texts differ.
    static bool SameSecret(const std::string& a, const std::string& b);

    static std::string Hex(const std::string& bytes);
    static std::string Base64(const std::string& bytes);
};

}  // namespace taptail::server
