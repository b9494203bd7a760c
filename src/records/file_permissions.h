// The permission bits the record layer gives the files it creates and
// replaces. The misc file of the DATA directory holds the password's hash,
// so it is readable and writable by its owner alone: created so, and made
// so again by every replacement, whatever the umask and whatever bits the
// file had before. Every other file is created with the bits the umask
// leaves and keeps its own bits when it is replaced.
#pragma once

#include <optional>
#include <string>

namespace vernmark {

constexpr unsigned kOwnerOnlyBits = 0600;
constexpr unsigned kNewFileBits = 0666;  // less the umask

// Whether the file at path is kept readable by its owner alone.
bool IsOwnerOnlyFile(const std::string& path);

// The bits a new file at path (or a replacement file that takes its place
// later) is created with, less the umask.
unsigned NewFileBits(const std::string& path);

// The bits the complete replacement of the file at path is given before it
// takes that place: the old file's when there was one, exactly 0600 for an
// owner-only file; none when the replacement keeps the bits it was created
// with.
std::optional<unsigned> ReplacementBits(const std::string& path, bool existed, unsigned oldBits);

}  // namespace vernmark
