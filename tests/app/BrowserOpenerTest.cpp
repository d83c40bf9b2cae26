// Outbound links reach the system's browser opener as one argument, with no shell between
// them, and only when they are http or https addresses.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/backend/desktop/BrowserOpener.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace pl {
namespace {
namespace fs = std::filesystem;

class BrowserOpener : public testing::Test {
protected:
    fs::path dir = fs::path(PAIRLINK_TEST_OUTPUT_DIR) / ("opener-" + std::to_string(::getpid()));
    fs::path opener = dir / "fake-xdg-open", record = dir / "opened.txt";

    // A stand-in for xdg-open that writes down how many arguments it got and each of them.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The script writes to a .part file and renames it when done, so a record that exists is
        // already complete and Recorded() cannot read half of it.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record.string() << ".part\"\nmv \""
                              << record.string() << ".part\" \"" << record.string() << "\"\n";
        ::chmod(opener.c_str(), 0755);
        // The tests search the log, so lines left by an earlier test must not count.
        Log::Clear();
    }
    void TearDown() override {
        // The opener a test installs captures the fixture, so it has to go before the fixture
        // does.
        Application::SetOpener(nullptr);
        fs::remove_all(dir);
    }
    std::string Recorded() {
        // The opener may still be running when the call returns, so this polls for up to 500 × 10
        // ms, about five seconds. If no record appears, the result is an empty string and the
        // caller's comparison fails.
        for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(BrowserOpener, HandsTheAddressOverAsOneArgumentThatNoShellReads) {
    const std::string address = "https://example.org/a?b=1&c=$(touch%20x);d='e'`f`|g";
    ASSERT_TRUE(OpenInBrowser(address, opener.string()));
    // The leading 1 is the argument count: an address split at a space or & would change it.
    EXPECT_EQ(Recorded(), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

TEST_F(BrowserOpener, TheGamesLinksGoThroughTheOpenerAndPlaceholdersStayRefused) {
    Application::SetOpener([this](const std::string& a) { OpenInBrowser(a, opener.string()); });
    EXPECT_FALSE(Application::OpenURL("your facebook link"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_TRUE(Log::Contains(
        "Refused to open address 'your facebook link': only http and https addresses are opened"));
    EXPECT_FALSE(fs::exists(record));
    EXPECT_TRUE(Application::OpenURL("http://example.org/privacy"));
    EXPECT_EQ(Recorded(), "1\nhttp://example.org/privacy\n");
}

TEST_F(BrowserOpener, AMissingOpenerIsALogLineNotACrash) {
    EXPECT_FALSE(OpenInBrowser("https://example.org/", (dir / "no-such-opener").string()));
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_NE(Log::Lines().back().text.find("cannot be started"), std::string::npos) << Log::Lines().back().text;
}

}  // namespace
}  // namespace pl
