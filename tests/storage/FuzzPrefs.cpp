// fuzz_prefs: libFuzzer over what the game reads back from disk. The first input byte picks
// the target: an entry under a key, read by every encoder reader of both classes (half of the
// inputs: these are cheap); raw bytes as the store file; edits (offset, byte) and a cut of a
// real store file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../platform/prefs/DamagedStore.h"
#include "EncoderInvariants.h"
#include "platform/prefs/MemoryPrefs.h"

namespace {
namespace fs = std::filesystem;
fs::path dir;
std::string realStore;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dir = fs::temp_directory_path() / ("fuzz_prefs_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        pl::SqlitePrefs s(dir / "seed.sqlite");
        for (int i = 0; i < 30; ++i) s.SetString("Level" + std::to_string(i), std::string(150, 'a' + i % 26));
        for (int i = 0; i < 30; ++i) s.SetInt("ClassicEasyReach" + std::to_string(i), i);
    }
    std::ifstream in(dir / "seed.sqlite", std::ios::binary);
    realStore.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(dir / "seed.sqlite");
    pl::PlayerPrefs::Install(std::make_unique<pl::MemoryPrefs>());
    std::atexit([] { fs::remove_all(dir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string fault;
    switch (data[0] % 4) {
    case 0:
    case 1:
        fault = encoder_invariants::Check(rest);
        pl::PlayerPrefs::DeleteAll();
        break;
    case 2:
        fault = damaged_store::Check(dir / "case", rest);
        break;
    default: {
        std::string bytes = realStore;
        size_t i = 0;
        for (; i + 3 <= rest.size(); i += 3) {
            size_t at = (static_cast<std::uint8_t>(rest[i]) << 8 | static_cast<std::uint8_t>(rest[i + 1])) % bytes.size();
            bytes[at] = rest[i + 2];
        }
        if (i < rest.size()) bytes.resize(static_cast<std::uint8_t>(rest[i]) * bytes.size() / 256);
        fault = damaged_store::Check(dir / "case", bytes);
    }
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_prefs: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
