#pragma once
#include <string>
#include <vector>

namespace pairlink::test {

// The samples of a WAV file written by OpenAL Soft's wave writer (16-bit or float PCM),
// all channels interleaved, as -1..1.
struct WaveFile {
    int sampleRate = 0, channels = 0;
    std::vector<float> samples;
    size_t dataOffset = 0;   // where the samples start in the file
    int bytesPerSample = 0;

    // The samples written between two sizes of the growing file.
    WaveFile Between(size_t fromBytes, size_t toBytes) const;

    static WaveFile Load(const std::string& path);
    double Rms() const;
    double Peak() const;
};

}  // namespace pairlink::test
