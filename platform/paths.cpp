#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/internal.h"

namespace pf {

// Game names are Windows-1250 with backslashes ("mapy\demo.dat"); on disk they
// are UTF-8 below the base folder, so a save named with "ż" is a proper name.
std::string host_path(const std::string& name) {
    std::string utf8 = cp1250_to_utf8(name);
    for (char& c : utf8)
        if (c == '\\') c = '/';
    if (!utf8.empty() && utf8.front() == '/') return utf8;
    return internal::base_folder() + utf8;
}

}  // namespace pf
