// The record types of the world lists, each with its fields in their declared
// order and widths. A new record has every number 0 and every text empty.
// Fields marked runtime are not kept in map and save files.
#pragma once
#include <cstdint>
#include <string>

using text = std::string;  // single-byte Windows-1250

// The values the records' numbered fields hold, by name. They are the numbers
// map and save files carry, so none of them may change.

// SoldierRecord::weapon (and the wish for one).
constexpr int WEAPON_NONE = 0;
constexpr int WEAPON_RIFLE = 1;
constexpr int WEAPON_BAZOOKA = 2;
constexpr int WEAPON_MACHINE_GUN = 3;
constexpr int WEAPON_SHOTGUN = 4;
constexpr int WEAPON_PISTOL = 5;
constexpr int WEAPON_GUIDED_MISSILE = 6;
constexpr int WEAPON_GRENADE = 7;
constexpr int WEAPON_COUNT = 8;

// SoldierRecord::pose, a float like the field.
constexpr float POSE_STAND = 0;
constexpr float POSE_WALK_RIGHT = 1;
constexpr float POSE_WALK_LEFT = 2;
constexpr float POSE_SEATED = 3;
constexpr float POSE_JUMP = 4;
constexpr float POSE_CLIMB = 5;
constexpr float POSE_SLIDE = 6;

// SoldierRecord::helmet.
constexpr int HEADGEAR_NONE = 0;
constexpr int HEADGEAR_STANDARD = 1;
constexpr int HEADGEAR_FLAT = 2;
constexpr int HEADGEAR_DESERT = 3;
constexpr int HEADGEAR_OFFICER = 4;
constexpr int HEADGEAR_PILOT_CAP = 5;
constexpr int HEADGEAR_LAST = HEADGEAR_PILOT_CAP;

// SoldierRecord::backpack.
constexpr int BACKPACK_NONE = 0;
constexpr int BACKPACK_STANDARD = 1;
constexpr int BACKPACK_MINI = 2;
constexpr int BACKPACK_BIG = 3;
constexpr int BACKPACK_SPECIAL = 4;
constexpr int BACKPACK_LAST = BACKPACK_SPECIAL;

// TriangleRecord::material. Water is five frames of one animation; 0 and
// numbers above 10 are solid but never drawn.
constexpr int MATERIAL_ROCK = 1;
constexpr int MATERIAL_WATER_FIRST = 2;
constexpr int MATERIAL_WATER_LAST = 6;
constexpr int MATERIAL_GRASS = 7;
constexpr int MATERIAL_ICE = 8;
constexpr int MATERIAL_SAND = 9;
constexpr int MATERIAL_STONES = 10;
constexpr bool is_water(int material) {
    return material >= MATERIAL_WATER_FIRST && material <= MATERIAL_WATER_LAST;
}

// PickupRecord::kind.
constexpr int PICKUP_MEDKIT = 0;
constexpr int PICKUP_ROCKETS = 1;

// The editor's pages (the world's editor_page), by their place in the menu
// bar; 0 is none, and the last one is empty.
constexpr int EDITOR_PAGE_NONE = 0;
constexpr int EDITOR_PAGE_MAP = 1;
constexpr int EDITOR_PAGE_TERRAIN = 2;
constexpr int EDITOR_PAGE_TRIANGLES = 3;
constexpr int EDITOR_PAGE_SOLDIERS = 4;
constexpr int EDITOR_PAGE_HELICOPTERS = 5;
constexpr int EDITOR_PAGE_WAYPOINTS = 6;
constexpr int EDITOR_PAGE_OTHER = 7;
constexpr int EDITOR_PAGE_DECORATIONS = 8;
constexpr int EDITOR_PAGE_EMPTY = 9;
constexpr int EDITOR_PAGE_COUNT = 9;

// A soldier's body box, from his x and y; a helicopter's square box.
constexpr int SOLDIER_WIDTH = 25;
constexpr int SOLDIER_HEIGHT = 32;
constexpr int HELICOPTER_BOX = 256;
constexpr int HELICOPTER_CENTRE = HELICOPTER_BOX / 2;  // from the corner, on both axes

struct SoldierRecord {
    float x = 0;               // left edge of the body box
    float y = 0;               // top edge of the body box
    float vertical_speed = 0;  // pixels per frame, positive downwards
    int8_t helmet = 0;    // 0 none, 1 standard, 2 flat, 3 desert, 4 officer's hat, 5 pilot's cap
    int8_t backpack = 0;  // 0 none, 1 standard, 2 mini, 3 big, 4 special
    int8_t health = 0;    // dies below 0
    int8_t rockets = 0;
    int8_t burst_cooldown = 0;  // runtime
    int8_t weapon =
        0;  // 0 none, 1 rifle, 2 bazooka, 3 machine gun, 4 shotgun, 5 pistol, 6 guided, 7 grenade
    int8_t weapon_ready = 0;  // runtime, 0 after a switch, up to 100
    int8_t inaccuracy = 0;    // spread of rockets in degrees
    text name;
    float aim_x = 0;  // runtime, world
    float aim_y = 0;  // runtime, world
    int8_t has_parachute = 0;
    int8_t team = 0;              // 0 neutral
    int8_t burst_shots_left = 0;  // runtime
    text target_name;             // runtime, never set
    int8_t has_target = 0;        // runtime
    int8_t important = 0;         // never made dormant; woken at once
    float destination_x = 0;
    int8_t has_machine_gun = 0;
    int8_t has_shotgun = 0;
    int8_t has_pistol = 0;
    int8_t has_rifle = 0;
    text riding_in;  // pilot_name of the helicopter ridden in; "" on foot; " " jumped out
    float pose = 0;  // 0 stand, 1 walk right, 2 walk left, 3 seated, 4 jump, 5 climb, 6 slide down
    float anim_frame = 0;  // 1 to 9
    int8_t guided_missiles = 0;
    // Line 23 of a soldier in the map file: read, written back and carried
    // into and out of dormancy, and used by nothing else.
    float spare_62 = 0;
    int8_t grenades = 0;
    float reload_timer = 0;  // frames since the last shot
    int16_t route_id = 0;    // row of route_table
    int16_t route_step = 0;  // next waypoint index in the row, down to 0; -1 none
};

// The same fields as SoldierRecord; name stands right after vertical_speed.
struct DormantSoldierRecord {
    float x = 0;
    float y = 0;
    float vertical_speed = 0;
    text name;
    int8_t helmet = 0;
    int8_t backpack = 0;
    int8_t health = 0;
    int8_t rockets = 0;
    int8_t burst_cooldown = 0;
    int8_t weapon = 0;
    int8_t weapon_ready = 0;
    int8_t inaccuracy = 0;
    float aim_x = 0;
    float aim_y = 0;
    int8_t has_parachute = 0;
    int8_t team = 0;
    int8_t burst_shots_left = 0;
    text target_name;
    int8_t has_target = 0;
    int8_t important = 0;
    float destination_x = 0;
    int8_t has_machine_gun = 0;
    int8_t has_shotgun = 0;
    int8_t has_pistol = 0;
    int8_t has_rifle = 0;
    text riding_in;
    float pose = 0;
    float anim_frame = 0;
    int8_t guided_missiles = 0;
    float spare_62 = 0;
    int8_t grenades = 0;
    float reload_timer = 0;
    int16_t route_id = 0;
    int16_t route_step = 0;
};

struct HelicopterRecord {
    float x = 0;  // top-left of the 256 x 256 box
    float y = 0;
    float vertical_speed = 0;
    float horizontal_speed = 0;
    float tilt = 0;
    int8_t health = 0;
    int8_t rockets = 0;
    int8_t rocket_reload = 0;  // 0 to 20
    int8_t accuracy = 0;
    text pilot_name;  // identity; "Pusty" when empty
    float aim_x = 0;  // screen coordinates
    float aim_y = 0;
    int8_t team = 0;
    text target_name;
    int8_t has_target = 0;
    float destination_x = 0;
    int8_t has_pilot = 0;
    float gun_x = 0;
    float gun_y = 0;
    float gun_angle = 0;
    int8_t facing_left = 0;
    text model;             // "cobra", "huey", "Schweizer"
    int8_t passengers = 0;  // runtime, may reach -1
    int8_t guided_missiles = 0;
    int8_t guided_reload = 0;  // 0 to 20
    float spare_67 = 0;  // the file's last helicopter line: read and written back, nothing else
};

struct TriangleRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    int8_t material = 0;  // 1 rock, 2-6 water frames, 7 grass, 8 ice, 9 sand, 10 stones
    float spare_25 = 0;   // the file's last triangle line: read and written back, nothing else
};

struct TerrainPieceRecord {
    float x = 0;
    float y = 0;
    float piece_id = 0;  // images piece_id + 1000, 2000, 3000, 4000
    float width = 0;     // both 0: the ground image's size on loading and adding
    float height = 0;
};

struct BulletRecord {
    float x = 0;
    float y = 0;
    int8_t team = 0;
    float vx = 0;
    float vy = 0;
};

struct ExplosionRecord {
    float x = 0;  // top-left of the image; damage centre +16, +16
    float y = 0;
    float angle = 0;
    int8_t frame = 0;  // 0 to 9, image 30 + frame
};

struct CorpseRecord {
    float x = 0;
    float y = 0;
    int8_t variant = 0;  // 1 to 10
    int8_t age = 0;
};

struct RocketRecord {
    float x = 0;
    float y = 0;
    float angle = 0;
    int8_t flies_right = 0;
    text owner_name;
    int8_t team = 0;
    float vx = 0;
    float vy = 0;
};

struct PickupRecord {
    float x = 0;
    float y = 0;
    int8_t amount = 0;
    int8_t kind = 0;  // 0 medkit, 1 bazooka ammunition
};

struct SmokeRecord {
    float x = 0;
    float y = 0;
    int8_t life = 0;
};

struct BloodDropRecord {
    float x = 0;
    float y = 0;
    float direction = 0;  // moves along (-cos d, -sin d)
    float vertical_speed = 0;
};

struct MountedGunRecord {
    float tilt = 0;  // comes before the position
    float x = 0;
    float y = 0;
    float gun_angle = 0;
};

struct LadderRecord {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct GuidedMissileRecord {
    float x = 0;
    float y = 0;
    float heading = 0;  // 0 up, 90 right
    int8_t team = 0;
};

struct GrenadeRecord {
    float x = 0;  // centre
    float y = 0;
    float fall = 0;
    float heading = 0;
    float fuse = 0;  // frames since the throw
};
