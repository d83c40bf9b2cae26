// A real store file cut short or scribbled over at random places, from a fixed seed.
#include <gtest/gtest.h>

#include <random>

#include "DamagedStore.h"
#include "TestDir.h"

namespace {
namespace fs = std::filesystem;

TEST(DamagedStoreProperty, AnyDamageOpensAFreshOrSoundStore) {
    const fs::path dir = FreshTestDir("pl_damage_");
    std::string real;
    {
        pl::SqlitePrefs s(dir / "seed.sqlite");
        for (int i = 0; i < 40; ++i) s.SetString("Level" + std::to_string(i), std::string(200, 'a' + i % 26));
        for (int i = 0; i < 40; ++i) s.SetInt("ClassicEasyReach" + std::to_string(i), i);
    }
    {
        std::ifstream in(dir / "seed.sqlite", std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::mt19937 rng(90210);
    int setAside = 0;
    const int files = 150;
    for (int i = 0; i < files; ++i) {
        std::string bytes = real;
        if (rng() % 3 == 0) bytes.resize(rng() % bytes.size());
        int edits = 1 + static_cast<int>(rng() % 12);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            // Half of the edits hit the first page: header, schema and the table root.
            size_t span = rng() % 2 ? std::min<size_t>(bytes.size(), 4096) : bytes.size();
            size_t at = rng() % span;
            bytes[at] = static_cast<char>(rng());
        }
        bool movedAside = false;
        ASSERT_EQ(damaged_store::Check(dir / "case", bytes, &movedAside), "") << "file #" << i;
        setAside += movedAside;
    }
    std::printf("[ figures  ] %d damaged files, %d of them set aside\n", files, setAside);
    fs::remove_all(dir);
}

}  // namespace
