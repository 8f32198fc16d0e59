// AES-256-CBC with PKCS7 padding, and standard Base64, over OpenSSL.
// Stateless: every call uses its own cipher context, so any thread may call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::cipher {

// key: 32 bytes, iv: 16 bytes.
std::string aes_cbc_encrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Nothing when the length is not a whole number of blocks or the padding is wrong.
std::optional<std::string> aes_cbc_decrypt(std::string_view enciphered, std::string_view key, std::string_view iv);

std::string base64_encode(std::string_view bytes);
// Strict standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks); nothing otherwise.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace platform::cipher
