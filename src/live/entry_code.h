// The entry codes of the groups: the code a group's phones send their
// scores with. Eight characters from an alphabet without look-alikes (no
// 0/O, 1/I/L), drawn from the system's random source, kept in the group's
// record. A code never changes by itself; only RenewEntryCode replaces one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_handle.h"

namespace vernmark {

constexpr std::size_t kEntryCodeLength = 8;
constexpr std::string_view kEntryCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// A new code from the system's random source.
std::string MakeEntryCode();
// Eight characters of the alphabet exactly.
bool IsEntryCode(std::string_view code);
// A code as a person may type it: letters in either case, blanks and
// hyphens between them.
std::string TypedEntryCode(std::string_view typed);

// Gives every group of the working file without a code one, unique among
// the groups, each written as the group's record. kFailed after the file
// layer's message.
Status GiveGroupsEntryCodes();
// A new code for the group with that id, written to its record.
Status RenewEntryCode(std::uint16_t groupId);

}  // namespace vernmark
