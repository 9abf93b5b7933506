/*
 * Gathers the plant then object decorations and writes each as a PNG under ozdobki, returning
 * false if any write fails.
 */
#include "tools/assets/world/decorations.h"

#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"

namespace world {

bool make_decorations(const std::string& root) {
    bool ok = true;
    std::vector<Decoration> all = plant_decorations();
    for (Decoration& d : object_decorations()) all.push_back(std::move(d));
    for (const Decoration& d : all)
        ok = art::write_asset(root, "ozdobki\\" + d.name + ".png", d.image) && ok;
    return ok;
}

}  // namespace world
