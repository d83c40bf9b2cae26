/*
 * Answers the web page's questions about the running game. A probe takes tile ids and cell
 * positions from the live board, turns each position into canvas-relative CSS pixels through the
 * camera, and runs a grid search over the same ids for one linkable pair. The JSON answers share
 * one static text buffer, so a caller must copy an answer before asking for the next.
 */
#include "app/WebProbe.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "board/BoardGeometry.h"
#include "board/GridPairSearch.h"
#include "board/HandleGameplay.h"
#include "board/KuvoItem.h"
#include "game/GameManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Widget.h"

using namespace pairlink;

namespace {

// Canvas pixels per CSS pixel: a canvas 1600 pixels wide shown 800 wide gives 2. A missing or
// zero-width element gives 1, which leaves positions unscaled.
EM_JS(double, pl_web_css_ratio, (), {
    var canvas = document.getElementById('canvas');
    var css = canvas ? canvas.getBoundingClientRect().width : 0;
    return css > 0 ? canvas.width / css : 1;
});

// A point as the player sees it on the page (the board's view may be turned upright).
nlohmann::json PagePoint(pl::Vec2 seen) {
    const pl::Vec2 s = pl::Camera::WorldToScreen(seen);
    const double ratio = pl_web_css_ratio();
    // Screen y grows upwards and page y downwards, hence the flip: at height 1200 and ratio 2, a
    // screen y of 200 becomes (1200 - 200) / 2 = 500.
    return {{"x", s.x / ratio}, {"y", (pl::Screen::height() - s.y) / ratio}};
}

const char* Answer(const nlohmann::json& j) {
    // Static, because the returned pointer has to outlive this call.
    static std::string text;
    text = j.dump();
    return text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pairlink_probe() {
    nlohmann::json j;
    pl::Scene* scene = pl::Engine::HasCurrent() ? pl::Engine::Current().activeScene() : nullptr;
    j["scene"] = scene ? scene->name() : "";
    if (GameManager* gm = GameManager::Instance.get()) {
        j["score"] = gm->Score;
        j["levelTime"] = gm->time;
    }
    HandleGameplay* board = HandleGameplay::Instance.get();
    if (!board) return Answer(j);
    BoardGeometry geometry(*board);
    const pl::WorldView view = pl::Camera::CurrentWorldView();
    const std::vector<int> ids = geometry.Snapshot(*board);
    nlohmann::json tiles = nlohmann::json::array();
    for (int r = 0; r < geometry.rows(); ++r)
        for (int c = 0; c < geometry.columns(); ++c) {
            const int id = ids[static_cast<size_t>(r * geometry.columns() + c)];
            if (id < 0) continue;
            nlohmann::json t = PagePoint(view.Show(geometry.World({r, c})));
            t["row"] = r;
            t["col"] = c;
            t["id"] = id;
            tiles.push_back(t);
        }
    j["rows"] = geometry.rows();
    j["cols"] = geometry.columns();
    j["tiles"] = tiles;
    GridPairSearch search(geometry.rows(), geometry.columns(), ids);
    for (int a = 0; a < static_cast<int>(ids.size()); ++a) {
        if (ids[static_cast<size_t>(a)] < 0) continue;
        // Starting after a tests each pair once. The first hit ends the search, and without one
        // the answer has no "pair" key.
        for (int b = a + 1; b < static_cast<int>(ids.size()); ++b) {
            if (!search.Linkable(a, b)) continue;
            const int cols = geometry.columns();
            // Undoes the row-major index: with 12 columns, cell 27 is row 2, column 3.
            j["pair"] = {PagePoint(view.Show(geometry.World({a / cols, a % cols}))),
                         PagePoint(view.Show(geometry.World({b / cols, b % cols})))};
            return Answer(j);
        }
    }
    return Answer(j);
}

EMSCRIPTEN_KEEPALIVE const char* pairlink_locate(const char* name) {
    pl::Scene* scene = pl::Engine::HasCurrent() ? pl::Engine::Current().activeScene() : nullptr;
    pl::GameObject* o = scene ? scene->FindObject(name) : nullptr;
    // Gives the JSON text "null", not a null pointer, so the caller can parse every answer alike.
    if (!o || !o->activeInHierarchy()) return Answer(nullptr);
    pl::Widget* w = o->GetComponent<pl::Widget>();
    // An object without a widget of its own is placed by one among its children, and failing that
    // by its own position.
    if (!w) w = o->GetComponentInChildren<pl::Widget>();
    return Answer(PagePoint(w ? w->SeenCenter() : pl::Camera::Seen(o, o->position().xy())));
}

EMSCRIPTEN_KEEPALIVE int pairlink_pref_int(const char* key) { return pl::PlayerPrefs::GetInt(key); }

EMSCRIPTEN_KEEPALIVE void pairlink_set_pref_int(const char* key, int value) { pl::PlayerPrefs::SetInt(key, value); }

}
