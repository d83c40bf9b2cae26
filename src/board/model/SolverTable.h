#pragma once
#include <cstdint>
#include <vector>

namespace pairlink {

// A position as two independent 64-bit hashes of its cells. Two different positions share
// a key with a chance near 2^-128 per pair, far below anything a search of millions of
// positions could meet, so the key stands for the position itself.
struct PositionKey {
    uint64_t a = 0, b = 0;
    bool operator==(const PositionKey&) const = default;
};

class PositionKeyBuilder {
public:
    void Add(uint64_t v) {
        a_ = Mix(a_ ^ (v + 0x9E3779B97F4A7C15ull * ++n_));
        b_ = Mix(b_ + (v ^ 0xC2B2AE3D27D4EB4Full) * 0x165667B19E3779F9ull + n_);
    }
    PositionKey Key() const { return {Mix(a_ ^ n_), Mix(b_ + n_)}; }

private:
    static uint64_t Mix(uint64_t x) {
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    uint64_t a_ = 0x243F6A8885A308D3ull, b_ = 0x13198A2E03707344ull, n_ = 0;
};

// The positions a search has proved lost: open addressing, grown at half full.
class PositionTable {
public:
    bool Contains(const PositionKey& k) const {
        if (slots_.empty()) return false;
        for (size_t i = k.a & mask_;; i = (i + 1) & mask_) {
            if (!used_[i]) return false;
            if (slots_[i] == k) return true;
        }
    }
    void Insert(const PositionKey& k) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        if (Place(k)) ++count_;
    }
    size_t size() const { return count_; }

private:
    bool Place(const PositionKey& k) {
        for (size_t i = k.a & mask_;; i = (i + 1) & mask_) {
            if (!used_[i]) {
                used_[i] = 1;
                slots_[i] = k;
                return true;
            }
            if (slots_[i] == k) return false;
        }
    }
    void Grow() {
        std::vector<PositionKey> old;
        std::vector<uint8_t> oldUsed;
        old.swap(slots_);
        oldUsed.swap(used_);
        const size_t n = old.empty() ? 1024 : old.size() * 2;
        slots_.assign(n, {});
        used_.assign(n, 0);
        mask_ = n - 1;
        for (size_t i = 0; i < old.size(); ++i)
            if (oldUsed[i]) Place(old[i]);
    }
    std::vector<PositionKey> slots_;
    std::vector<uint8_t> used_;
    size_t mask_ = 0, count_ = 0;
};

}  // namespace pairlink
