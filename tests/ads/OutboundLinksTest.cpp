#include "AdsFixture.h"

#include "ads/MoreGame.h"
#include "ads/ShareAndRate.h"
#include "platform/services/Activity.h"
#include "platform/services/Application.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Intent.h"
#include "platform/services/SettingsFile.h"

namespace {
using namespace pl;
using adstest::AdsFixture;
using pairlink::MoreGame;
using pairlink::ShareAndRate;

// The links screen: three page buttons and the share and rate buttons.
class OutboundLinksTest : public AdsFixture {
protected:
    OutboundLinksTest() {
        runner->engine().AddScene("links", [](Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<Camera>();
            auto* more = s.CreateObject("MoreGame")->AddComponent<MoreGame>();
            auto* share = s.CreateObject("Share")->AddComponent<ShareAndRate>();
            // The handlers hold plain pointers, which works because the buttons and the two
            // components belong to the same scene.
            adstest::AddButton(s, "More", {-600, 200}, [more] { more->More(); });
            adstest::AddButton(s, "Privacy", {0, 200}, [more] { more->Privacy(); });
            adstest::AddButton(s, "Rate", {600, 200}, [more] { more->Rate(); });
            adstest::AddButton(s, "ShareAndroid", {-600, -200}, [share] { share->OnAndroidTextSharingClick(); });
            adstest::AddButton(s, "ShareiOS", {0, -200}, [share] { share->OniOSTextSharingClick(); });
            adstest::AddButton(s, "RateUs", {600, -200}, [share] { share->RateUs(); });
        });
        runner->Load("links");
    }
};

TEST_F(OutboundLinksTest, PageButtonsOpenTheConfiguredAddresses) {
    struct Case { const char* button; const char* setting; };
    // Rate and RateUs belong to different components but must open the same page.
    for (auto c : {Case{"More", "store.moreGames"}, Case{"Privacy", "privacyPage"}, Case{"Rate", "store.gamePage"},
                   Case{"RateUs", "store.gamePage"}}) {
        // Clears the addresses of the previous round; without it the second button would find two
        // entries and fail the size check.
        Application::Reset();
        ASSERT_TRUE(runner->TapObject(c.button));
        ASSERT_EQ(Application::openedAddresses().size(), 1u) << c.button;
        EXPECT_EQ(Application::openedAddresses()[0], SettingsFile::GetString(c.setting)) << c.button;
    }
}

TEST_F(OutboundLinksTest, TheAndroidShareCarriesTheDefaultsThroughAChooser) {
    // Nothing in the fixture assigns these fields, so the values checked are the component's own
    // defaults.
    auto* share = runner->Find("Share")->GetComponent<ShareAndRate>();
    EXPECT_EQ(share->subject, "Install this amazing Game");
    const std::string store = SettingsFile::GetString("store.gamePage");
    EXPECT_EQ(share->body, store);

    ASSERT_TRUE(runner->TapObject("ShareAndroid"));
    ASSERT_EQ(Activity::currentActivity().started().size(), 1u);  // at the end of the tap's frame
    const Intent& chooser = Activity::currentActivity().started()[0];
    EXPECT_EQ(chooser.action(), Intent::ACTION_CHOOSER);
    EXPECT_EQ(chooser.extra(Intent::EXTRA_TITLE), "Share Via");
    // Stops the test before the next line dereferences a missing target.
    ASSERT_NE(chooser.target(), nullptr);
    const Intent& sent = *chooser.target();
    EXPECT_EQ(sent.action(), Intent::ACTION_SEND);
    EXPECT_EQ(sent.type(), "text/plain");
    EXPECT_EQ(sent.extra(Intent::EXTRA_SUBJECT), "Install this amazing Game");
    EXPECT_EQ(sent.extra(Intent::EXTRA_TEXT), store);
    // The clipboard gets subject and address joined by a line break, while the intent carries them
    // as two separate extras.
    EXPECT_EQ(Clipboard::text(), "Install this amazing Game\n" + store);
    // The note is looked for one frame after the share has started.
    runner->Step();
    EXPECT_FALSE(runner->drawList().ByObject("ToastNoteText").empty());
}

TEST_F(OutboundLinksTest, TheiOSShareButtonDoesNothing) {
    // The tap itself must succeed, which shows that the button is there and reachable; the half
    // second after it gives any delayed effect time to appear.
    ASSERT_TRUE(runner->TapObject("ShareiOS"));
    runner->StepSeconds(0.5f);
    EXPECT_TRUE(Activity::currentActivity().started().empty());
    EXPECT_TRUE(Clipboard::text().empty());
    EXPECT_TRUE(Application::openedAddresses().empty());
    EXPECT_TRUE(runner->drawList().ByObject("ToastNoteText").empty());
}

}  // namespace
