/*
 * Hashes the soldier list by mixing each field's raw float bits into a running 64-bit value, in
 * list order.
 */
#include "tools/worldgen/soldier_hash.h"

#include <cstring>

#include "core/world.h"

namespace worldgen {

uint64_t mix(uint64_t hash, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // 1099511628211 is the 64-bit FNV prime. Because bits are mixed rather than values, 0.0 and
    // -0.0 hash apart.
    return (hash ^ bits) * 1099511628211ull;
}

uint64_t soldiers_hash() {
    uint64_t hash = HASH_START;
    for (const SoldierRecord& s : soldier_list) {
        hash = mix(hash, s.x);
        hash = mix(hash, s.y);
        hash = mix(hash, s.vertical_speed);
        hash = mix(hash, float(s.pose));
        hash = mix(hash, s.anim_frame);
    }
    return hash;
}

}  // namespace worldgen
