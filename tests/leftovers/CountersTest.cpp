/*
 * Checks small components that keep their numbers in PlayerPrefs: defaults being filled in,
 * purchases, the money display and the full reset. The tests write the stored values first, stage
 * a scene holding the component, step the runner and then compare the store with the texts.
 * PlayerPrefs outlives a scene, so a value written before staging is there when the component
 * runs.
 */
#include "LeftoversFixture.h"

#include "audio/SoundManager.h"
#include "leftovers/MoneyUpdate.h"
#include "leftovers/Reset.h"
#include "leftovers/Statistic.h"
#include "leftovers/StatusControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace {
using namespace pl;
using leftoverstest::LeftoversFixture;
using namespace pairlink;

using CountersTest = LeftoversFixture;

TEST_F(CountersTest, StatisticFillsOnlyTheMissingEntries) {
    PlayerPrefs::SetInt("MONEY", 500);
    PlayerPrefs::SetInt("LEVEL", 3);
    Stage([](Scene& s) { s.CreateObject("Stats")->AddComponent<Statistic>(); });
    struct Entry { const char* key; int value; };
    // The first element names the type, which lets the list be deduced; the rest need only braces.
    // LEVEL and MONEY expect the amounts stored above, not defaults.
    for (auto e : {Entry{"LEVEL", 3}, {"HP", 100}, {"MONEY", 500}, {"HANDGUNPOWER", 20}, {"HANDGUNAMMO", 20},
                   {"SHOTGUNAMMO", 20}, {"SHOTGUNPOWER", 20}, {"AK47POWER", 20}, {"AK47AMMO", 20},
                   {"M416POWER", 20}, {"M416AMMO", 20}, {"PlayTime", 1}, {"PlayerPower", 100}, {"PlayerHP", 100}}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(e.key)) << e.key;
        // The fallback of -1 is none of the expected values, so an absent key cannot pass for a
        // default.
        EXPECT_EQ(PlayerPrefs::GetInt(e.key, -1), e.value) << e.key;
    }
}

// The price is tested on both sides of its edge: 10000 buys health from 100 to 110 and leaves 0,
// while 9999 buys nothing and stays. With 25000, power goes to 110 and 15000 is left.
TEST_F(CountersTest, BuyingHealthOrPowerCostsExactlyTenThousand) {
    struct Case { int money; bool health; int moneyAfter; int hpAfter; int powerAfter; };
    for (auto c : {Case{10000, true, 0, 110, 100}, Case{9999, true, 9999, 100, 100}, Case{25000, false, 15000, 100, 110},
                   Case{9999, false, 9999, 100, 100}}) {
        // Cases share one store, so the health bought in the first would otherwise carry over into
        // the second.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("MONEY", c.money);
        Ref<StatusControl> status;
        Stage([&](Scene& s) {
            status = s.CreateObject("Status")->AddComponent<StatusControl>();
            status->Health = s.CreateObject("Health")->AddComponent<Text>();
            status->Power = s.CreateObject("Power")->AddComponent<Text>();
        });
        runner->Step();
        if (c.health) status->HPUP();
        else status->PowerUP();
        runner->Step();
        EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), c.moneyAfter) << c.money;
        EXPECT_EQ(status->Health->text, std::to_string(c.hpAfter)) << c.money;
        EXPECT_EQ(status->Power->text, std::to_string(c.powerAfter)) << c.money;
        // A refused purchase need not have written the key, so an absent one reads as 100, the
        // amount expected then.
        EXPECT_EQ(PlayerPrefs::GetInt(c.health ? "PlayerHP" : "PlayerPower", 100),
                  c.health ? c.hpAfter : c.powerAfter);
    }
}

TEST_F(CountersTest, MoneyShowsTheStoredAmountEveryFrame) {
    Ref<MoneyUpdate> money;
    Stage([&](Scene& s) {
        money = s.CreateObject("Gold")->AddComponent<MoneyUpdate>();
        money->Money = s.CreateObject("MoneyText")->AddComponent<Text>();
    });
    runner->Step();
    EXPECT_EQ(money->Money->text, "0");
    PlayerPrefs::SetInt("MONEY", 1234);
    runner->Step();
    EXPECT_EQ(money->Money->text, "1234");
}

TEST_F(CountersTest, ResetAllClicksAndErasesEveryModesProgressAndTheLevelResults) {
    for (const char* key : {"ClassicEasyReach", "ExplosionHighScore", "NoMistakeHINT", "isFinished0", "startsCount0",
                            "LEVEL", "MONEY"})
        PlayerPrefs::SetInt(key, 4);
    // A string entry beside the integers, so the erasing is checked for both kinds of value.
    PlayerPrefs::SetString("currentCamPos", "AwAAAA==");
    Ref<Reset> reset;
    Stage([&](Scene& s) {
        auto* sound = s.CreateObject("SoundManager")->AddComponent<SoundManager>();
        sound->soundClick = std::make_shared<AudioClip>(AudioClip{"soundClick", 100, std::vector<int16_t>(10, 3277)});
        reset = s.CreateObject("Reset")->AddComponent<Reset>();
    });
    runner->Step();
    reset->ResetAll();
    // Stops here if nothing was played, since back() on an empty list is undefined.
    ASSERT_FALSE(runner->sounds().empty());
    EXPECT_EQ(runner->sounds().back().clip, "soundClick");
    for (const char* key : {"ClassicEasyReach", "ExplosionHighScore", "NoMistakeHINT", "isFinished0", "startsCount0",
                            "LEVEL", "MONEY", "currentCamPos"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

}  // namespace
