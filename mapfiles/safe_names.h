// The rule for the names that the player types for saves and maps: the
// panels and the editor put them below their own folder, so a name must not
// reach outside it.
#pragma once

#include "core/records.h"

// True when a name can only ever name a file directly inside its folder: no
// folder separators, no "..", no control characters, not too long.
bool is_safe_file_name(const text& name);
// True when the name is not safe; the status line then says which name was
// refused.
bool refuse_unsafe_file_name(const text& name);
