#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/Quaternion.h"
#include "storage/SaveLevel.h"
#include "storage/ValueStoreX.h"

namespace pl {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace pl

// The two encoder classes, for tests that run against each.
using Encoders = ::testing::Types<SaveLevel, ValueStoreX>;

// Each test starts with an empty memory store and an empty log.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<pl::MemoryPrefs>();
        memory = store.get();
        pl::PlayerPrefs::Install(std::move(store));
        pl::Log::Clear();
    }
    static std::string Stored(const std::string& key) { return pl::PlayerPrefs::GetString(key); }
    // The log as "error: text" / "info: text" lines, for exact comparison.
    static std::vector<std::string> LogLines() {
        std::vector<std::string> out;
        for (auto& l : pl::Log::Lines())
            out.push_back((l.level == pl::Log::Level::Error ? "error: " : "info: ") + l.text);
        return out;
    }
    pl::MemoryPrefs* memory = nullptr;
};
