/*
 * Reads a whole file into a string under a size limit, checking its type and size before opening
 * it and the byte count again after reading. Every refusal fills why and returns an empty
 * optional; on success why is left as it was.
 */
#include "platform/core/TextFile.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace pl {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                        const std::string& kind, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(file, ec);
    const auto refuse = [&why](std::string text) {
        why = std::move(text);
        return std::nullopt;
    };
    if (ec || !fs::exists(status)) return refuse("cannot be read");
    if (fs::is_directory(status)) return refuse("is a folder, not a " + kind);
    if (!fs::is_regular_file(status)) return refuse("is not a regular file (a device, a pipe or a socket), so it is not read");
    const auto tooBig = [&](std::uintmax_t bytes) {
        return refuse("is " + std::to_string(bytes) + " bytes, more than the " + std::to_string(maxBytes) + " a " + kind +
                      " may hold");
    };
    // A failed size query passes on to the read, which enforces the limit itself.
    if (const std::uintmax_t size = fs::file_size(file, ec); !ec && size > maxBytes) return tooBig(size);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return refuse("cannot be read");
    // The file may have grown since it was looked at: never take more than the limit.
    std::string text(static_cast<size_t>(maxBytes) + 1, '\0');
    // The buffer holds one byte more than the limit: with maxBytes 10, a file of 10 bytes gives
    // got 10 and passes, a longer one gives 11 and is refused.
    const size_t got = std::fread(text.data(), 1, text.size(), in.get());
    if (std::ferror(in.get())) return refuse("cannot be read");
    if (got > maxBytes) return tooBig(got);
    text.resize(got);
    return text;
}

}  // namespace pl
