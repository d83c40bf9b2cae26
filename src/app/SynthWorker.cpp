// The browser's sound maker: a worker of its own that synthesises one clip a call, so the
// page's frames never wait for the music (a loop of half a minute takes a few hundred
// milliseconds to make). Asked with "rate name", it answers with the clip's samples as
// 32-bit floats, or nothing for a name it does not know.
#include <emscripten/emscripten.h>

#include <charconv>
#include <string_view>
#include <vector>

#include "tools/synth/ClipSynth.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pairlink_synthesize(char* data, int size) {
    const std::string_view ask(data, size > 0 ? static_cast<size_t>(size) : 0);
    const size_t space = ask.find(' ');
    int rate = 0;
    std::vector<float> samples;
    if (space != std::string_view::npos &&
        std::from_chars(ask.data(), ask.data() + space, rate).ptr == ask.data() + space)
        samples = pl::synth::SynthesizeClip(ask.substr(space + 1), rate);
    emscripten_worker_respond(reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size() * sizeof(float)));
}
