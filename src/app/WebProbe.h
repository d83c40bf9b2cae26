#pragma once

// What the page and the browser tests may ask the running game (exported to JavaScript):
//   pairlink_probe()        JSON: the scene, score, level clock and the board's tiles with
//                           their places on the page and one linkable pair
//   pairlink_locate(name)   JSON: the page position of the named active object, or null
//   pairlink_pref_int(key)  the stored whole number under key (0 when none)
//   pairlink_set_pref_int(key, value)  stores one through the game's preference store
// Positions are CSS pixels from the canvas's top-left, where a tap or click lands.
extern "C" {
const char* pairlink_probe();
const char* pairlink_locate(const char* name);
int pairlink_pref_int(const char* key);
void pairlink_set_pref_int(const char* key, int value);
}
