// The stored form of the system password. A password is kept only as a
// salted Argon2id hash of its upper-cased text: "$a$", the 16-byte salt,
// "$" and the 16-byte hash, both in unpadded base64 (48 characters, within
// the 49 of the misc record's field). Any stored text not starting with
// "$a$" is a password an older version kept in plain form. Neither an
// upper-cased entry nor such a plain form can start with the small "a".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vernmark {

constexpr std::size_t kMaxPasswordLength = 49;

// What counts of an entry: its first 49 characters in upper case
// (Windows-1252 letter case).
std::string PasswordEntryText(std::string_view entry);

bool IsSafePasswordForm(std::string_view stored);

// The stored form of an entry, with a fresh salt; nothing when the hash
// cannot be computed (no memory for it).
std::optional<std::string> SafePasswordForm(std::string_view entry);

// Whether an entry is the password stored: hashed with the stored salt for
// the safe form, compared without regard to case for the plain form. A safe
// form that cannot be decoded matches nothing. Nothing when the hash cannot
// be computed.
std::optional<bool> PasswordMatches(std::string_view stored, std::string_view entry);

}  // namespace vernmark
