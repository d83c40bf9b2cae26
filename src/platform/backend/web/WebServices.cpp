#include "platform/backend/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/services/Activity.h"
#include "platform/services/Application.h"
#include "platform/services/Clipboard.h"

namespace pl {
namespace {

// 1 when the browser's share sheet took the text.
EM_JS(int, pl_web_share, (const char* subject, const char* text), {
    if (!navigator.share) return 0;
    var data = {title: UTF8ToString(subject), text: UTF8ToString(text)};
    if (navigator.canShare && !navigator.canShare(data)) return 0;
    navigator.share(data).catch(function(e) {
        // The player closing the sheet is no failure; anything else falls back to the clipboard.
        if (e && e.name === 'AbortError') return;
        if (navigator.clipboard) navigator.clipboard.writeText(data.title ? data.title + '\n' + data.text : data.text).catch(function() {});
    });
    return 1;
});
EM_JS(void, pl_web_copy, (const char* text), {
    var value = UTF8ToString(text);
    Module.pairlinkClipboard = value;
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).catch(function(e) { err('The clipboard refused the text: ' + e); });
    }
});
EM_JS(void, pl_web_open, (const char* url), {
    // A new tab keeps the game where it is; noopener keeps the other page away from it.
    window.open(UTF8ToString(url), '_blank', 'noopener');
});

}  // namespace

void InstallWebServices() {
    Activity::SetShareSheet([](const std::string& subject, const std::string& text) {
        return pl_web_share(subject.c_str(), text.c_str()) != 0;
    });
    Clipboard::SetBackend([](const std::string& text) { pl_web_copy(text.c_str()); });
    Application::SetOpener([](const std::string& url) { pl_web_open(url.c_str()); });
}

}  // namespace pl
