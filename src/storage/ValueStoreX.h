#pragma once
#include "storage/TypedPrefs.h"

// The typed preference encoder as the level map uses it. Same operations and stored format as
// SaveLevel, with working state of its own.
class ValueStoreX : public TypedPrefs<ValueStoreX> {
public:
    ValueStoreX() = delete;
};

extern template class TypedPrefs<ValueStoreX>;
