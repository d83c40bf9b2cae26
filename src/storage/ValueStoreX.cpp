/*
 * Instantiates TypedPrefs for ValueStoreX where its member definitions are visible.
 */
#include "storage/ValueStoreX.h"

#include "storage/TypedPrefsImpl.h"

template class TypedPrefs<ValueStoreX>;
