// What every preference store promises, run against the memory store and the SQLite store.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "TestDir.h"
#include "platform/backend/sqlite/SqlitePrefs.h"
#include "platform/prefs/MemoryPrefs.h"

namespace {
namespace fs = std::filesystem;
using pl::PrefsStore;

// Runs the same test bodies against each store in the list at the end, using only the PrefsStore
// interface. A StoreKind pairs a name with a factory: SetUp calls the factory with a fresh folder,
// the body works on the store it returns, and TearDown destroys that store. To hold another store
// to the same rules, add a StoreKind to the list.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const fs::path& dir)> make;
};

void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

class StoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        dir_ = FreshTestDir("pl_contract_");
        store_ = GetParam().make(dir_);
    }
    void TearDown() override {
        // The store goes first, so that a file it holds open is closed before the folder is
        // deleted.
        store_.reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::unique_ptr<PrefsStore> store_;
};

// Plain == would accept 0.0f for -0.0f and reject NaN even against itself. Comparing bits tells
// the zeros apart, while any NaN matches any other.
bool SameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

TEST_P(StoreContract, EachKindReadsBackExactly) {
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX, 123456789};
    const float floats[] = {0.0f, -0.0f, 0.5f, -3.25f, FLT_MAX, FLT_TRUE_MIN, INFINITY, -INFINITY, NAN};
    // The explicit length 10 keeps the text after the embedded NUL; a plain literal would end at
    // "nul".
    const std::string texts[] = {"", "plain", "AwIAAw==|abc|d", "üñïçødé 🎉", std::string("nul\0inside", 10),
                                 std::string(100000, 'x')};
    for (int v : ints) {
        store_->SetInt("int", v);
        EXPECT_EQ(store_->GetInt("int"), v);
    }
    for (float v : floats) {
        store_->SetFloat("float", v);
        auto got = store_->GetFloat("float");
        ASSERT_TRUE(got.has_value()) << v;
        EXPECT_TRUE(SameFloat(*got, v)) << v << " came back as " << *got;
    }
    for (const auto& v : texts) {
        store_->SetString("text", v);
        EXPECT_EQ(store_->GetString("text"), v);
    }
}

TEST_P(StoreContract, AKeyHoldsOneKindAndAnotherKindReplacesIt) {
    store_->SetInt("k", 7);
    // A read of the wrong kind gives nothing: the 7 is not converted to 7.0f or "7".
    EXPECT_EQ(store_->GetFloat("k"), std::nullopt);
    EXPECT_EQ(store_->GetString("k"), std::nullopt);
    store_->SetString("k", "seven");
    EXPECT_EQ(store_->GetInt("k"), std::nullopt);
    EXPECT_EQ(store_->GetString("k"), "seven");
    store_->SetFloat("k", 7.5f);
    EXPECT_EQ(store_->GetString("k"), std::nullopt);
    EXPECT_EQ(store_->GetFloat("k"), 7.5f);
    EXPECT_TRUE(store_->HasKey("k"));
}

TEST_P(StoreContract, MissingKeysReadAsNothing) {
    EXPECT_FALSE(store_->HasKey("nothing"));
    EXPECT_EQ(store_->GetInt("nothing"), std::nullopt);
    EXPECT_EQ(store_->GetFloat("nothing"), std::nullopt);
    EXPECT_EQ(store_->GetString("nothing"), std::nullopt);
}

TEST_P(StoreContract, DeleteKeyRemovesOneAndDeleteAllRemovesEverything) {
    store_->SetInt("ClassicEasyReach", 4);
    store_->SetString("LevelStars", "AQEAAAA=");
    store_->SetFloat("Volume", 0.25f);
    store_->DeleteKey("ClassicEasyReach");
    // Deleting a key that does not exist is allowed and changes nothing.
    store_->DeleteKey("never written");
    EXPECT_FALSE(store_->HasKey("ClassicEasyReach"));
    EXPECT_EQ(store_->GetString("LevelStars"), "AQEAAAA=");
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("LevelStars"));
    EXPECT_FALSE(store_->HasKey("Volume"));
    store_->SetInt("after", 1);
    EXPECT_EQ(store_->GetInt("after"), 1);
}

// Keys come from the game and from stored data; they must never be taken as SQL.
TEST_P(StoreContract, KeysAreStoredLiterally) {
    const std::string keys[] = {"", "it's", "say \"hi\"", "'); DELETE FROM prefs; --", "k' OR '1'='1",
                                "%_*?", "a\\b", std::string("nul\0key", 7)};
    int n = 0;
    // Each key gets its position as value, 1 to 8, and all are written before any is read, so keys
    // that ran together or a DELETE that took effect would show as a wrong or missing number.
    for (const auto& k : keys) store_->SetInt(k, ++n);
    n = 0;
    for (const auto& k : keys) EXPECT_EQ(store_->GetInt(k), ++n) << k;
    EXPECT_FALSE(store_->HasKey("k"));
    // Fails if the key "nul\0key" were cut at its NUL.
    EXPECT_FALSE(store_->HasKey("nul"));
    // Spliced into SQL text, this key would match every row; "it's", the second key, must still
    // hold 2 afterwards.
    store_->DeleteKey("k' OR '1'='1");
    EXPECT_FALSE(store_->HasKey("k' OR '1'='1"));
    EXPECT_EQ(store_->GetInt("it's"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    ::testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_unique<pl::MemoryPrefs>(); }},
                      StoreKind{"Sqlite",
                                [](const fs::path& dir) {
                                    return std::make_unique<pl::SqlitePrefs>(dir / "prefs.sqlite");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
