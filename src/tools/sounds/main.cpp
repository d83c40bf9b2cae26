// pairlink-sounds OUTDIR [--rate HZ]
// Writes every clip the game synthesises as a 16-bit WAV, for listening.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "WavWriter.h"
#include "tools/synth/ClipSynth.h"

// Exit status is 2 for bad arguments, 1 when the folder or a WAV file can't be written, and 0 once
// every clip is saved.
int main(int argc, char** argv) {
    std::string outDir;
    int rate = 44100;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A trailing --rate with no value fails this test and, because of its dashes, the next one
        // too, so it ends as an unknown argument.
        if (arg == "--rate" && i + 1 < argc) {
            // atoi turns text such as "abc" into 0, which the rate check after the loop rejects.
            rate = std::atoi(argv[++i]);
        } else if (outDir.empty() && !arg.starts_with("--")) {
            outDir = arg;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    if (outDir.empty() || rate <= 0) {
        std::fprintf(stderr, "usage: pairlink-sounds OUTDIR [--rate HZ]\n");
        return 2;
    }
    std::error_code ec;
    // An existing folder leaves ec clear, so a second run can write into it again.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "pairlink-sounds: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    double totalMs = 0;
    for (const std::string& name : pl::synth::ClipNames()) {
        const auto begin = std::chrono::steady_clock::now();
        const auto clip = pl::synth::SynthesizeClip(name, rate);
        // The clock stops before the file is written, so the times cover synthesis alone.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        totalMs += ms;
        const std::string path = outDir + "/" + name + ".wav";
        if (!pl::tools::WriteWav16(path, clip, rate)) {
            std::fprintf(stderr, "pairlink-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-12s %7.3f s  synthesised in %6.1f ms  -> %s\n", name.c_str(),
                    static_cast<double>(clip.size()) / rate, ms, path.c_str());
    }
    std::printf("all clips synthesised in %.1f ms\n", totalMs);
    return 0;
}
