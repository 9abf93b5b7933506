#include "simulation/targeting/soldiers_named.h"

#include "core/world.h"

namespace {

struct NamedSoldiers {
    text name;
    std::vector<const SoldierRecord*> soldiers;
};
// Few names are sought in a pass: a short list beats a map.
std::vector<NamedSoldiers> named;

}  // namespace

void forget_soldier_names() {
    named.clear();
}

const std::vector<const SoldierRecord*>& soldiers_named(const text& name) {
    for (const NamedSoldiers& n : named)
        if (n.name == name) return n.soldiers;
    NamedSoldiers& n = named.emplace_back();
    n.name = name;
    for (const SoldierRecord& o : soldier_list)
        if (o.name == name && o.team != 0) n.soldiers.push_back(&o);
    return n.soldiers;
}
