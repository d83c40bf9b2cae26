/*
 * Turns a RIFF/WAVE file into float samples and measures them. Load walks the chunks and keeps the
 * data position and sample width, which Between later uses to turn file sizes into sample
 * positions. Rms and Peak work on whatever samples an object holds, so they serve a whole file or
 * a part.
 */
#include "WaveFile.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace pairlink::test {
namespace {
// The top byte is widened before the shift, since 0x80 << 24 does not fit a signed int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

WaveFile WaveFile::Load(const std::string& path) {
    WaveFile w;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return w;
    int format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = U32(&d[at + 4]);
        const unsigned char* body = &d[at + 8];
        const size_t available = d.size() - (at + 8);
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && available >= 16) {
            format = U16(body);
            w.channels = U16(body + 2);
            w.sampleRate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            if (format == 0xFFFE && available >= 26) format = U16(body + 24);  // extensible: the sub-format
        } else if (std::memcmp(&d[at], "data", 4) == 0) {
            // A writer that was not closed leaves the size at 0: take the rest of the file.
            const size_t n = size == 0 || size > available ? available : size;
            // The width comes from the format chunk, so that chunk has to precede the data;
            // without it no samples are decoded.
            w.dataOffset = at + 8;
            w.bytesPerSample = bits / 8;
            if (format == 1 && bits == 16)
                for (size_t i = 0; i + 1 < n; i += 2) w.samples.push_back(static_cast<int16_t>(U16(body + i)) / 32768.f);
            else if (format == 3 && bits == 32)
                for (size_t i = 0; i + 3 < n; i += 4) {
                    float f;
                    std::memcpy(&f, body + i, 4);
                    w.samples.push_back(f);
                }
            break;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by a pad byte, so the step
        // is 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

WaveFile WaveFile::Between(size_t fromBytes, size_t toBytes) const {
    WaveFile part = *this;
    part.samples.clear();
    if (bytesPerSample <= 0) return part;
    // Positions clamp to the samples held. With data at 44 and 2 bytes a sample, 48 gives 2 and
    // anything up to 44 gives 0.
    auto index = [&](size_t bytes) {
        return std::min(samples.size(), bytes > dataOffset ? (bytes - dataOffset) / static_cast<size_t>(bytesPerSample) : 0);
    };
    const size_t a = index(fromBytes), b = index(toBytes);
    if (a < b) part.samples.assign(samples.begin() + static_cast<long>(a), samples.begin() + static_cast<long>(b));
    return part;
}

double WaveFile::Rms() const {
    double sq = 0;
    for (float s : samples) sq += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sq / static_cast<double>(samples.size()));
}

double WaveFile::Peak() const {
    double p = 0;
    for (float s : samples) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

}  // namespace pairlink::test
