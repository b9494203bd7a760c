#include "tournament/password_hash.h"

#include <sodium.h>

#include <array>
#include <cstdint>

#include "platform/windows1252.h"

namespace vernmark {
namespace {

constexpr std::string_view kSafeFormPrefix = "$a$";
constexpr char kSeparator = '$';
constexpr std::size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t kHashSize = 16;
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;

static_assert(kSaltSize == 16);
static_assert(kHashSize >= crypto_pwhash_BYTES_MIN);
static_assert(kSafeFormPrefix.size() + sodium_base64_ENCODED_LEN(kSaltSize, kBase64Variant) - 1 +
                      1 + sodium_base64_ENCODED_LEN(kHashSize, kBase64Variant) - 1 <=
                  kMaxPasswordLength,
              "the safe form must fit the misc record's password field");

using Salt = std::array<unsigned char, kSaltSize>;
using Hash = std::array<unsigned char, kHashSize>;

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::optional<Hash> HashEntry(std::string_view entry, const Salt& salt) {
  if (!SodiumReady()) return std::nullopt;
  const std::string text = PasswordEntryText(entry);
  Hash hash{};
  if (crypto_pwhash(hash.data(), hash.size(), text.data(), text.size(), salt.data(),
                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  return hash;
}

template <std::size_t N>
std::string ToBase64(const std::array<unsigned char, N>& bytes) {
  std::array<char, sodium_base64_ENCODED_LEN(N, kBase64Variant)> text{};
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64Variant);
  return text.data();
}

// Exactly N bytes from the whole of the text, or nothing.
template <std::size_t N>
std::optional<std::array<unsigned char, N>> FromBase64(std::string_view text) {
  std::array<unsigned char, N> bytes{};
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                        &end, kBase64Variant) != 0 ||
      length != N || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return bytes;
}

struct SafeForm {
  Salt salt;
  Hash hash;
};

std::optional<SafeForm> DecodeSafeForm(std::string_view stored) {
  stored.remove_prefix(kSafeFormPrefix.size());
  const std::size_t separator = stored.find(kSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  const auto salt = FromBase64<kSaltSize>(stored.substr(0, separator));
  const auto hash = FromBase64<kHashSize>(stored.substr(separator + 1));
  if (!salt || !hash) return std::nullopt;
  return SafeForm{*salt, *hash};
}

}  // namespace

std::string PasswordEntryText(std::string_view entry) {
  return UpperCaseWindows1252(entry.substr(0, kMaxPasswordLength));
}

bool IsSafePasswordForm(std::string_view stored) {
  return stored.substr(0, kSafeFormPrefix.size()) == kSafeFormPrefix;
}

std::optional<std::string> SafePasswordForm(std::string_view entry) {
  if (!SodiumReady()) return std::nullopt;
  Salt salt{};
  randombytes_buf(salt.data(), salt.size());
  const std::optional<Hash> hash = HashEntry(entry, salt);
  if (!hash) return std::nullopt;
  return std::string(kSafeFormPrefix) + ToBase64(salt) + kSeparator + ToBase64(*hash);
}

std::optional<bool> PasswordMatches(std::string_view stored, std::string_view entry) {
  if (!IsSafePasswordForm(stored)) return PasswordEntryText(stored) == PasswordEntryText(entry);
  const std::optional<SafeForm> safe = DecodeSafeForm(stored);
  if (!safe) return false;
  const std::optional<Hash> hash = HashEntry(entry, safe->salt);
  if (!hash) return std::nullopt;
  return sodium_memcmp(hash->data(), safe->hash.data(), kHashSize) == 0;
}

}  // namespace vernmark
