// The targeting's foresight begun before the soldier pass, while the world
// is drawn, and kept across the phases in between until the pass takes it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "core/world.h"

#include "simulation/foresight.h"
#include "simulation/passes.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/targeting_parts.h"

using namespace targeting_parts;

// A foresight begun before the pass, during the drawing, and the edits of the
// lists it read at that moment: one that adds or removes a soldier, a
// helicopter or a triangle after it makes it stale.
Early targeting_parts::early = Early::None;

namespace {

uint64_t early_edits[3] = {};

void note_early_edits(uint64_t (&edits)[3]) {
    edits[0] = list_edits(soldier_list);
    edits[1] = list_edits(helicopter_list);
    edits[2] = list_edits(triangle_list);
}

#ifdef BELMORAK_CHECK_EDITS
// The checking build also proves that no phase between the start of the
// foresight and the soldier pass changed what it read without counting an
// edit: the foresight would then be taken with the answers of other lines.
uint64_t early_read = 0;

struct ReadHash {
    uint64_t h = 0xcbf29ce484222325u;
    void bytes(const void* p, size_t n) {
        const unsigned char* c = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 0x100000001b3u;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
    void words(const text& t) {
        value(t.size());
        bytes(t.data(), t.size());
    }
};

// Everything of the lists that the foresight reads, in list order.
uint64_t hash_of_what_the_foresight_reads() {
    ReadHash r;
    for (const SoldierRecord& s : soldier_list) {
        r.value(&s), r.value(s.x), r.value(s.y), r.value(s.team);
        r.words(s.name), r.words(s.target_name), r.words(s.riding_in);
    }
    for (const HelicopterRecord& h : helicopter_list) {
        r.value(&h), r.value(h.x), r.value(h.y), r.value(h.team), r.value(h.facing_left);
        r.value(h.horizontal_speed), r.value(h.vertical_speed), r.value(h.tilt);
        r.words(h.pilot_name);
    }
    for (const TriangleRecord& t : triangle_list) {
        r.value(&t), r.value(t.x1), r.value(t.y1), r.value(t.x2), r.value(t.y2);
        r.value(t.x3), r.value(t.y3);
    }
    return r.h;
}
#endif

}  // namespace

void targeting_parts::check_early_inputs([[maybe_unused]] const char* phase) {
#ifdef BELMORAK_CHECK_EDITS
    if (early == Early::None || !early_still_fits()) return;
    if (hash_of_what_the_foresight_reads() == early_read) return;
    std::fprintf(stderr,
                 "%s changed a soldier, helicopter or triangle that the targeting's foresight "
                 "read, without a counted edit\n",
                 phase);
    std::abort();
#endif
}

bool targeting_parts::early_still_fits() {
    uint64_t now[3];
    note_early_edits(now);
    return std::equal(std::begin(now), std::end(now), std::begin(early_edits));
}

void start_targeting_foresight() {
    drop_targeting_foresight();
    // The triangle grid is brought up to date now, so that the drawing,
    // which also asks for it, leaves it as it is while the workers read it.
    prepare_sight_lines();
    if (!begin_foresight(false)) return;
    note_early_edits(early_edits);
#ifdef BELMORAK_CHECK_EDITS
    early_read = hash_of_what_the_foresight_reads();
#endif
    early = Early::Running;
}

void finish_targeting_foresight() {
    if (early != Early::Running) return;
    finish_foresight();
    early = Early::Ready;
    // The phases from the start to here: the drawing.
    check_early_inputs("draw_world");
}

void drop_targeting_foresight() {
    finish_targeting_foresight();
    early = Early::None;
}

namespace {

// A world cleared or loaded starts with no foresight of the old one.
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(drop_targeting_foresight);

}  // namespace