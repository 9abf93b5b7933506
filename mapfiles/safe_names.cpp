#include "mapfiles/safe_names.h"

#include <cstdint>
#include <string>

#include "platform/encoding.h"

#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

bool is_safe_file_name(const text& name) {
    // Without separators a name cannot leave its folder; "." and ".." alone
    // are refused all the same.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '\\' || c == '/' || uint8_t(c) < 32 || c == 127) return false;
    // The longest names on disk are name + ".dat.new" and ".dat.old", in UTF-8.
    return pf::cp1250_to_utf8(name).size() + 8 <= 255;
}

bool refuse_unsafe_file_name(const text& name) {
    if (is_safe_file_name(name)) return false;
    // Said by a save, a deletion or a map save the player asked for.
    say_confirmation(std::string("Niedozwolona nazwa pliku: "_pl) + name);
    return true;
}
