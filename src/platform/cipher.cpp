// AES-256-CBC/PKCS7 through OpenSSL's EVP interface, and a strict Base64 codec.
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform::cipher {
namespace {
using context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on every way out, including the early return of a failed
// decryption and the throw of a failed encryption.
context new_context() {
  context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("out of memory for a cipher context");
  return ctx;
}

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// OpenSSL gets the key and vector as bare pointers without lengths, so a shorter one would be read
// past its end. A wrong size throws, which keeps it apart from undecipherable data, for which
// decryption returns nullopt.
void check_key(std::string_view key, std::string_view iv) {
  if (key.size() != 32 || iv.size() != 16)
    throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte vector");
}

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> decode_table() {
  std::array<signed char, 256> t{};
  // -1 marks characters outside the alphabet; the zero from initialisation would read as "A".
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
  return t;
}
constexpr auto table = decode_table();
}  // namespace

std::string aes_cbc_encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  check_key(key, iv);
  auto ctx = new_context();
  // PKCS7 adds 1 to 16 bytes, a full block when the text already fills its last one: 5 bytes
  // become 16, and 16 become 32.
  std::string out(plain.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1 ||
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1, bytes(plain),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
    throw std::runtime_error("AES encryption failed");
  // Update reports the whole blocks in n1 and Final the padded last one in n2. For 20 bytes that
  // is 16 + 16, so the 36-byte buffer is cut to 32.
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

std::optional<std::string> aes_cbc_decrypt(std::string_view enciphered, std::string_view key, std::string_view iv) {
  check_key(key, iv);
  // Padded CBC output is at least one block and always whole blocks, so other lengths are refused
  // before OpenSSL is called.
  if (enciphered.empty() || enciphered.size() % 16 != 0) return std::nullopt;
  auto ctx = new_context();
  std::string out(enciphered.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  // Final checks and strips the padding, so damaged data or a wrong key often shows only there,
  // after Update has already written bytes to out. Those are discarded with the buffer.
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1, bytes(enciphered),
                        static_cast<int>(enciphered.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
    return std::nullopt;
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

std::string base64_encode(std::string_view in) {
  // Rounds up to whole groups of three: 4 bytes give 8 characters. Filling with "=" beforehand
  // means the tail below writes only its data characters.
  std::string out((in.size() + 2) / 3 * 4, '=');
  const auto* p = bytes(in);
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= in.size(); i += 3, o += 4) {
    const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    o[0] = alphabet[(v >> 18) & 63];
    o[1] = alphabet[(v >> 12) & 63];
    o[2] = alphabet[(v >> 6) & 63];
    o[3] = alphabet[v & 63];
  }
  if (const std::size_t rest = in.size() - i; rest > 0) {
    // One leftover byte gives two characters, two give three. "M" is 77, whose bits split into 19
    // and 16, hence "TQ==".
    const unsigned v = (p[i] << 16) | (rest == 2 ? p[i + 1] << 8 : 0);
    o[0] = alphabet[(v >> 18) & 63];
    o[1] = alphabet[(v >> 12) & 63];
    if (rest == 2) o[2] = alphabet[(v >> 6) & 63];
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  // Unpadded text is refused, while empty text decodes to an empty string, not to nullopt.
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    unsigned v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      int d;
      // "=" counts as zero bits only in the last pad places of the last group. Elsewhere the table
      // gives -1 and the text is refused, as with "T===", where pad is 2 but the second character
      // is "=".
      if (c == '=' && last && k >= 4 - pad) {
        d = 0;
      } else {
        d = table[static_cast<unsigned char>(c)];
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<unsigned>(d);
    }
    out += static_cast<char>((v >> 16) & 0xFF);
    // Padding drops the bytes it stands for: "TQ==" has pad 2, so only the first byte, 77, is
    // kept.
    if (!(last && pad == 2)) out += static_cast<char>((v >> 8) & 0xFF);
    if (!(last && pad >= 1)) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

}  // namespace platform::cipher
