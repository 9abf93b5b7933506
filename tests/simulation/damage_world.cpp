/*
 * Builds the pieces that damage, boarding and pickup tests place around a soldier: each add_
 * function appends a filled record after its list's last element, and the _beside helpers offset
 * these from a soldier's reference point. load_death_sound writes a generated WAV into the game
 * folder and loads it through the sound service.
 */
#include "tests/simulation/damage_world.h"

#include <sys/stat.h>

#include "platform/drawing.h"
#include "platform/sound.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/sounds.h"
#include "core/world.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/temp_folder.h"

namespace {

// Walking to the end before add_element puts the new record last, whatever element was current.
template <class R>
R& append(WorldList<R>& list) {
    reset_list(list);
    while (next_element(list)) {
    }
    return *add_element(list);
}

std::string little_endian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
    return out;
}

// 8-bit mono, 11025 Hz, a tenth of a second of a square wave.
std::string short_wav() {
    std::string samples;
    // 1102 samples at 11025 Hz are about a tenth of a second; the level flips between 200 and 56
    // every 20 samples.
    for (int i = 0; i < 1102; ++i) samples.push_back(char((i / 20) % 2 ? 200 : 56));
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data, 1138
    // here.
    std::string wav = "RIFF" + little_endian(uint32_t(36 + samples.size()), 4) + "WAVE";
    // A 16-byte fmt chunk, format 1 (PCM), one channel.
    wav += "fmt " + little_endian(16, 4) + little_endian(1, 2) + little_endian(1, 2);
    // Byte rate equals sample rate and block align is 1, since each sample is one byte of one
    // channel.
    wav += little_endian(11025, 4) + little_endian(11025, 4) + little_endian(1, 2);
    wav += little_endian(8, 2) + "data" + little_endian(uint32_t(samples.size()), 4) + samples;
    return wav;
}

}  // namespace

void clear_damage_world() {
    clear_soldier_world();
    clear_list(blood_list);
    clear_list(corpse_list);
    clear_list(smoke_list);
    clear_list(bullet_list);
    clear_list(guided_missile_list);
    clear_list(grenade_list);
}

ExplosionRecord& add_explosion(float x, float y) {
    ExplosionRecord& e = append(explosion_list);
    e.x = x;
    e.y = y;
    return e;
}

PickupRecord& add_pickup(float x, float y, int kind, int amount) {
    PickupRecord& p = append(pickup_list);
    p.x = x;
    p.y = y;
    p.kind = int8_t(kind);
    p.amount = int8_t(amount);
    return p;
}

HelicopterRecord& add_helicopter(float x, float y, int team, const std::string& model,
                                 const std::string& pilot) {
    HelicopterRecord& h = append(helicopter_list);
    h.x = x;
    h.y = y;
    h.team = int8_t(team);
    h.model = model;
    h.pilot_name = pilot;
    // The name "Pusty" marks the helicopter as having no pilot; any other name sets has_pilot.
    h.has_pilot = pilot == "Pusty" ? 0 : 1;
    h.health = 100;
    return h;
}

ExplosionRecord& add_explosion_beside(const SoldierRecord& s, float d) {
    // The explosion's centre is its corner + 16: a soldier at (100, 200) with d 5 gets an
    // explosion at (101, 200).
    return add_explosion(s.x + 12 - 16 + d, s.y + 16 - 16);
}

HelicopterRecord& add_helicopter_beside(const SoldierRecord& s, float d, int team,
                                        const std::string& model, const std::string& pilot) {
    // The helicopter's centre is its corner + 128: a soldier at (100, 200) with d 0 gets one at
    // (-21, 82).
    return add_helicopter(s.x + 7 - 128 + d, s.y + 10 - 128, team, model, pilot);
}

void make_current(const SoldierRecord& s) {
    reset_list(soldier_list);
    // The walk stops with s current; if s is not in the list it runs to the end.
    while (SoldierRecord* each = next_element(soldier_list))
        if (each == &s) return;
}

bool in_soldier_list(const std::string& name) {
    for (const SoldierRecord& s : soldier_list)
        if (s.name == name) return true;
    return false;
}

bool load_death_sound(const std::string& game_folder) {
    ::mkdir((game_folder + "dzwieki").c_str(), 0777);
    if (!test_support::write_host_file(game_folder + "dzwieki/1.wav", short_wav())) return false;
    // True only when the load succeeds and sound is enabled.
    return pf::load_sound(SOUND_DEATH, "dzwieki\\1.wav") && sound_enabled == 1;
}

void make_package_image(int number, int width, int height, bool solid) {
    pf::create_sprite(number, width, height);
    pf::set_sprite_transparent_colour(number, COLOUR_KEY_MAGENTA);
    // A solid image is left as created; otherwise the whole area is drawn in the transparent
    // magenta.
    if (!solid && pf::start_drawing(pf::sprite_output(number))) {
        pf::draw_box(0, 0, width, height, COLOUR_KEY_MAGENTA);
        pf::stop_drawing();
    }
}
