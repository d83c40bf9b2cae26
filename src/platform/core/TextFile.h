#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pl {

// Reads a data file whole, or says why not, in words that follow the file's name: "is a
// folder, not a ...", "is 2097172 bytes, more than ...". Only a regular file (a link is
// followed) of at most maxBytes is opened, so a folder, a device such as /dev/zero or a
// pipe can neither fail with an exception, nor run forever, nor block.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                        const std::string& kind, std::string& why);

}  // namespace pl
