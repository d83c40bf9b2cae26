/*
 * Checks web addresses before handing them to an installed opener, passes quit requests to the
 * engine, and keeps a numbered list of handlers to run when the window is hidden or closed.
 * OpenURL goes through IsOpenableAddress first, so a refused address is neither recorded nor
 * passed on. Everything is kept in one static state.
 */
#include "platform/services/Application.h"

#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace pl {
namespace {
struct State {
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
    std::vector<std::pair<int, std::function<void()>>> suspend;
    // Numbers start at 1 and aren't given out again, so an old number can't remove a newer
    // handler.
    int nextSuspend = 1;
};
State& S() {
    static State s;
    return s;
}
// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool Application::IsOpenableAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' ) return false;
    // No spaces or control characters: an address is one token, never a command line.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableAddress(url)) {
        Log::Error("Refused to open address '" + std::string(url) + "': only http and https addresses are opened");
        return false;
    }
    auto& s = S();
    s.opened.emplace_back(url);
    Log::Info("Opening address " + std::string(url));
    if (s.opener) s.opener(std::string(url));
    return true;
}

void Application::SetOpener(std::function<void(const std::string&)> opener) { S().opener = std::move(opener); }
const std::vector<std::string>& Application::openedAddresses() { return S().opened; }
void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}
// The opener and the suspend handlers stay installed.
void Application::Reset() { S().opened.clear(); }

int Application::OnSuspend(std::function<void()> handler) {
    const int id = S().nextSuspend++;
    S().suspend.emplace_back(id, std::move(handler));
    return id;
}

void Application::RemoveSuspendHandler(int id) {
    auto& list = S().suspend;
    std::erase_if(list, [id](const auto& h) { return h.first == id; });
}

void Application::NotifySuspend() {
    // A copy: a handler may remove itself.
    const auto handlers = S().suspend;
    // A handler removed during this walk is still called this time, because the copy holds it.
    for (const auto& h : handlers) h.second();
}

}  // namespace pl
