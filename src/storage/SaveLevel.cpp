/*
 * Holds the single explicit instantiation that the header's extern template declaration relies on.
 */
#include "storage/SaveLevel.h"

#include "storage/TypedPrefsImpl.h"

template class TypedPrefs<SaveLevel>;
