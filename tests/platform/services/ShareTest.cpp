/*
 * Checks what starting an intent does here: a text sent through a chooser is copied to the
 * clipboard with a short note on screen, and an intent of another kind is only logged. The
 * activity keeps the intents it was given, so a test can look into the chooser and the intent it
 * wraps.
 */
#include "ServiceFixture.h"

#include "platform/services/Activity.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Intent.h"

namespace {
using namespace pl;

using ShareTest = ServiceFixture;

TEST_F(ShareTest, AChooserAroundASentTextPutsSubjectAndTextOnTheClipboardWithANote) {
    std::string installed;
    // The backend writes to a local variable, so it has to be removed again before this test
    // returns.
    Clipboard::SetBackend([&](const std::string& t) { installed = t; });
    Intent send;
    send.setAction(Intent::ACTION_SEND).setType("text/plain");
    send.putExtra(Intent::EXTRA_SUBJECT, "Subject").putExtra(Intent::EXTRA_TEXT, "https://example.org/game");
    Activity::currentActivity().startActivity(Intent::createChooser(send, "Share Via"));
    Clipboard::SetBackend(nullptr);

    EXPECT_EQ(Clipboard::text(), "Subject\nhttps://example.org/game");
    EXPECT_EQ(installed, Clipboard::text());
    runner->Step();
    EXPECT_EQ(TextOf("ToastNoteText"), "Copied to clipboard");
    // Long enough for the note to vanish without a tap.
    runner->StepSeconds(2.1f);
    EXPECT_FALSE(Drawn("ToastNoteText"));

    const Intent& started = Activity::currentActivity().started().back();
    EXPECT_EQ(started.action(), Intent::ACTION_CHOOSER);
    EXPECT_EQ(started.extra(Intent::EXTRA_TITLE), "Share Via");
    // The wrapped intent is reached through a pointer, so this must stop the test before the next
    // line follows it.
    ASSERT_NE(started.target(), nullptr);
    EXPECT_EQ(started.target()->type(), "text/plain");
}

TEST_F(ShareTest, AnIntentNothingHereTakesLeavesTheClipboardAlone) {
    Intent view;
    view.setAction("android.intent.action.VIEW");
    Activity::currentActivity().startActivity(view);
    runner->Step();
    EXPECT_TRUE(Clipboard::text().empty());
    EXPECT_FALSE(Drawn("ToastNoteText"));
    EXPECT_TRUE(Log::Contains("No app here takes the intent android.intent.action.VIEW"));
}

}  // namespace
