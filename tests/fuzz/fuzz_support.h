// What every fuzz target shares: a program directory of the process's own
// (DATA and TEMP, emptied before each input), a host that answers every box
// without a screen, and a working file to load into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vernmark::fuzz {

// A fresh run: empty DATA and TEMP, a clean context, the silent host, and
// the working file name TEMP/00000000.TMP (not yet created).
void PrepareRun();

// Closes the working file if the run left it open.
void FinishRun();

std::string DataPath(const std::string& name);
// Writes the bytes as a file of that path (replacing one there).
void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size);

}  // namespace vernmark::fuzz
