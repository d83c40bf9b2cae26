#pragma once
#include <string>
#include <vector>

namespace pl::tools {

// Writes mono samples (-1..1, clipped) as a 16-bit PCM WAV file.
bool WriteWav16(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace pl::tools
