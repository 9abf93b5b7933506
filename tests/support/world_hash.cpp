#include "tests/support/world_hash.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/headless.h"

#include "core/world.h"

#include "mapfiles/record_fields.h"

namespace {

// FNV-1a over the values, each widened to a fixed size and taken byte by byte
// from its lowest: the same on every machine, whatever the records' padding.
struct Hash {
    uint64_t value = 14695981039346656037ull;

    void byte(uint8_t b) { value = (value ^ b) * 1099511628211ull; }
    void word(uint64_t w) {
        for (int i = 0; i < 8; ++i) byte(uint8_t(w >> (8 * i)));
    }
    template <class T>
    void operator()(const T& v) {
        if constexpr (std::is_same_v<T, float>) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            word(bits);
        } else if constexpr (std::is_integral_v<T>) {
            word(uint64_t(int64_t(v)));
        } else {
            static_assert(std::is_same_v<T, std::string>);
            word(v.size());
            for (char c : v) byte(uint8_t(c));
        }
    }
};

// The fields the files keep, then the ones that live only while the game runs.
template <class Record>
void record(Hash& h, Record& r) {
    visit_fields(h, r);
}
template <class Soldier>
void soldier(Hash& h, Soldier& s) {
    visit_fields(h, s);
    h(s.burst_cooldown), h(s.weapon_ready), h(s.aim_x), h(s.aim_y), h(s.burst_shots_left);
    h(s.target_name), h(s.has_target);
}
void record(Hash& h, SoldierRecord& s) {
    soldier(h, s);
}
void record(Hash& h, DormantSoldierRecord& s) {
    soldier(h, s);
}
void record(Hash& h, HelicopterRecord& r) {
    visit_fields(h, r);
    h(r.passengers);
}
void record(Hash& h, GrenadeRecord& g) {
    h(g.x), h(g.y), h(g.fall), h(g.heading), h(g.fuse);
}

template <class Record>
void list(Hash& h, WorldList<Record>& list) {
    int64_t count = 0;
    for (Record& r : list) record(h, r), ++count;
    h(count);
}

void decorations(Hash& h, const DecorationSet& set) {
    h(set.last);
    for (int32_t i = 0; i <= set.last; ++i)
        h(set.x[i]), h(set.y[i]), h(set.angle[i]), h(set.alpha[i]), h(set.image[i]);
}

template <class Soldier>
void route(Hash& h, const Soldier& s) {
    for (int32_t k = 0; k <= s.route_step; ++k) h(route_table.at(s.route_id, k));
}

void names(Hash& h, const std::vector<text>& list, int32_t count) {
    h(count);
    for (const text& name : list) h(name);
}

}  // namespace

// Every value of the world that lasts from one frame to the next: the lists,
// the decorations, the waypoints with their links and the soldiers' routes,
// the snow, the states, settings and view, the name lists and the random
// generator. The lists' current elements are left out: they matter only
// through what they make the game do, and that shows in the lists.
uint64_t world_hash() {
    Hash h;
    list(h, grenade_list), list(h, guided_missile_list), list(h, ladder_list);
    list(h, mounted_gun_list), list(h, soldier_list), list(h, helicopter_list);
    list(h, triangle_list), list(h, terrain_piece_list), list(h, bullet_list);
    list(h, explosion_list), list(h, corpse_list), list(h, rocket_list), list(h, pickup_list);
    list(h, dormant_soldier_list), list(h, smoke_list), list(h, blood_list);

    decorations(h, back_decorations());
    decorations(h, front_decorations());
    h(waypoint_last), h(waypoint_link_count), h(link_start_waypoint);
    for (int32_t a = 0; a <= waypoint_last; ++a) {
        h(waypoint_x[a]), h(waypoint_y[a]), h(waypoint_name[a]);
        for (int32_t b = 0; b <= waypoint_last; ++b) h(waypoint_links.at(a, b));
    }
    for (const SoldierRecord& s : soldier_list) route(h, s);
    for (const DormantSoldierRecord& s : dormant_soldier_list) route(h, s);
    for (int64_t i = 0; i < snow_x.size(); ++i) h(snow_x[i]), h(snow_y[i]), h(snow_size[i]);

    h(simulation_running), h(editor_mode), h(free_camera), h(menu_state), h(load_dialog_open);
    h(save_dialog_open), h(options_dialog_open), h(editor_page);
    h(sound_enabled), h(blood_enabled), h(snow_enabled), h(graphics_dir), h(refresh_setting);
    h(frame_time_ms), h(gravity), h(jump_speed), h(max_fall_speed);
    h(background_top_r), h(background_top_g), h(background_top_b);
    h(background_bottom_r), h(background_bottom_g), h(background_bottom_b);
    h(background_step_r), h(background_step_g), h(background_step_b);
    h(map_name), h(scroll_x), h(scroll_y), h(map_width), h(map_height), h(mouse_x), h(mouse_y);
    h(player_name), h(followed_unit_name), h(mouse_button);
    h(press_start_x), h(press_start_y), h(press_start_frame);
    h(viewer_x), h(viewer_y), h(viewer_health), h(viewer_team), h(viewer_rockets);
    h(viewer_guided_missiles), h(viewer_grenades), h(viewer_kind), h(viewer_found);
    h(status_message), h(frame_counter), h(frame_start_tick), h(frame_elapsed_ms);
    names(h, map_file_names, map_file_count);
    names(h, save_file_names, save_file_count);
    names(h, terrain_set_names, terrain_set_count);
    names(h, decoration_image_names, decoration_image_count);

    for (uint64_t word : pf::random_state()) h(word);
    return h.value;
}

uint64_t bytes_hash(const std::string& bytes) {
    Hash h;
    h(bytes);
    return h.value;
}
