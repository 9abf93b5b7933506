/*
 * Fills the platform's numbered image slots: load_images takes the decoration PNGs, then the
 * game's own images from three tables (single files, soldier parts in two facings, numbered
 * series), then the editor pictures, and makes the sky last. Every game sprite goes through
 * load_numbered, which loads the file, gives a texture a quad of the same number and sets the
 * magenta key. make_sky stores the sky's colours and per-row steps in globals that
 * draw_sky_gradient reads, so it must run before any redraw.
 */
#include "core/images.h"

#include <bit>
#include <cstdint>
#include <string>

#include "platform/drawing.h"
#include "platform/quads.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/text.h"

#include "core/numeric.h"
#include "core/refused_pictures.h"
#include "core/status_note.h"
#include "core/world.h"

// Each pair repeats the right- and left-facing numbers SOLDIER_PARTS loads, with {0, 0} at index 0
// for none: headgear 2 is images 41 and 44.
const FacingPair HEADGEAR_SPRITES[6] = {{0, 0}, {12, 16}, {41, 44}, {42, 45}, {43, 46}, {81, 82}};
const FacingPair BACKPACK_SPRITES[5] = {{0, 0}, {20, 21}, {47, 50}, {48, 51}, {49, 52}};
const FacingPair WEAPON_SPRITES[7] = {{0, 0},   {13, 17}, {23, 24},  {68, 69},
                                      {70, 71}, {72, 73}, {137, 138}};
// Nine of these are right-facing soldier parts; 53 and 67 are single images.
const int EDITOR_IMAGES[11] = {12, 20, 41, 42, 43, 47, 48, 49, 53, 67, 81};

// The band is added to the float id before conversion: piece 5 on layer 1 gives 1005, on layer 4
// gives 4005.
int piece_image_number(const TerrainPieceRecord& piece, int layer) {
    return to_int32(piece.piece_id + float(layer * TERRAIN_IMAGE_BAND));
}

void take_image_size(TerrainPieceRecord& piece) {
    if (!(piece.width == 0 && piece.height == 0)) return;
    // With no ground image the size read is 0 x 0, whose bits equal the stored zeros, so no edit
    // is counted.
    const int ground = piece_image_number(piece, 1);
    const float width = float(pf::sprite_width(ground));
    const float height = float(pf::sprite_height(ground));
    // The pieces' grid reads the box, bit for bit.
    if (std::bit_cast<uint32_t>(width) != std::bit_cast<uint32_t>(piece.width) ||
        std::bit_cast<uint32_t>(height) != std::bit_cast<uint32_t>(piece.height))
        note_edit(terrain_piece_list);
    // The box is written only after the check, which compares against the old values; counting the
    // edit keeps the checking build of BuiltAtEdits from stopping on this change.
    piece.width = width;
    piece.height = height;
}

namespace {

// TEXTURE selects the texture sprite mode and also gets a quad; MAGENTA sets the colour key,
// NO_KEY leaves the sprite unkeyed.
enum Kind { PLAIN, TEXTURE };
enum Key { MAGENTA, NO_KEY };

struct ImageFile {
    int number;
    const char* file;  // below graphics_dir
    Kind kind;
    Key key;
};

// Single images; soldier pairs and numbered series follow in their own tables.
const ImageFile IMAGES[] = {
    {0, "animacja\\nogi\\stoi.bmp", PLAIN, MAGENTA},
    {1, "tektury\\skala.png", TEXTURE, NO_KEY},
    {2, "gosc\\21.bmp", PLAIN, MAGENTA},
    {3, "gosc\\22.bmp", PLAIN, MAGENTA},
    {4, "tektury\\trawa.png", TEXTURE, NO_KEY},
    {7, "gosc\\bok.bmp", PLAIN, MAGENTA},
    {8, "animacja\\nogi\\siedzi.bmp", PLAIN, MAGENTA},
    {9, "inne\\mysz.bmp", PLAIN, MAGENTA},
    {10, "animacja\\nogi\\spuszczasie.bmp", PLAIN, MAGENTA},
    {22, "inne\\nabuj.bmp", PLAIN, MAGENTA},
    {26, "inne\\pocisktlo.bmp", PLAIN, MAGENTA},
    {28, "inne\\dym.bmp", PLAIN, MAGENTA},
    {53, "inne\\apteczka.bmp", PLAIN, MAGENTA},
    {54, "inne\\spadochron.bmp", TEXTURE, MAGENTA},
    {55, "inne\\krew.bmp", PLAIN, MAGENTA},
    {67, "inne\\nabojebazuka.bmp", PLAIN, MAGENTA},
    {74, "helikoptery\\cobra\\l1.png", TEXTURE, MAGENTA},
    {75, "helikoptery\\cobra\\l2.png", TEXTURE, MAGENTA},
    {76, "helikoptery\\cobra\\p1.png", TEXTURE, MAGENTA},
    {77, "helikoptery\\cobra\\p2.png", TEXTURE, MAGENTA},
    {78, "helikoptery\\cobra\\p.png", TEXTURE, MAGENTA},
    {79, "helikoptery\\cobra\\l.png", TEXTURE, MAGENTA},
    {80, "helikoptery\\cobra\\wiezycka.png", TEXTURE, MAGENTA},
    {83, "helikoptery\\huey\\l1.png", TEXTURE, MAGENTA},
    {84, "helikoptery\\huey\\l2.png", TEXTURE, MAGENTA},
    {85, "helikoptery\\huey\\p1.png", TEXTURE, MAGENTA},
    {86, "helikoptery\\huey\\p2.png", TEXTURE, MAGENTA},
    {87, "helikoptery\\huey\\wiezycka.png", TEXTURE, MAGENTA},
    {88, "helikoptery\\huey\\p.png", TEXTURE, MAGENTA},
    {89, "helikoptery\\huey\\l.png", TEXTURE, MAGENTA},
    {95, "tektury\\lod.png", TEXTURE, NO_KEY},
    {96, "tektury\\piasek.png", TEXTURE, NO_KEY},
    {97, "tektury\\kamienie.png", TEXTURE, NO_KEY},
    {127, "helikoptery\\Schweizer\\l1.png", TEXTURE, MAGENTA},
    {128, "helikoptery\\Schweizer\\l2.png", TEXTURE, MAGENTA},
    {129, "helikoptery\\Schweizer\\p1.png", TEXTURE, MAGENTA},
    {130, "helikoptery\\Schweizer\\p2.png", TEXTURE, MAGENTA},
    {131, "helikoptery\\Schweizer\\wiezycka.png", TEXTURE, MAGENTA},
    {132, "helikoptery\\Schweizer\\p.png", TEXTURE, MAGENTA},
    {133, "helikoptery\\Schweizer\\l.png", TEXTURE, MAGENTA},
    {134, "inne\\karabin\\karabin.png", TEXTURE, MAGENTA},
    {135, "inne\\karabin\\wiezycka.png", TEXTURE, MAGENTA},
    {136, "inne\\naprowadzka.png", TEXTURE, MAGENTA},
    {139, "inne\\lopasc.png", TEXTURE, NO_KEY},
    {140, "inne\\lopascstoi.png", TEXTURE, MAGENTA},
    {141, "inne\\granat.png", TEXTURE, MAGENTA},
};

// A soldier's part: the right-facing image from "animgosc\prawy\", the left
// from "animgosc\lewy\", the same file name.
struct SoldierPart {
    int right, left;
    const char* file;
    Kind kind;
};

// The numbers must match the FacingPair tables, which name the same pairs; backblast's right
// number 30 is also the explosion base, whose frames start at 31.
const SoldierPart SOLDIER_PARTS[] = {
    {12, 16, "kask.bmp", TEXTURE},          {13, 17, "bron.bmp", TEXTURE},
    {14, 18, "glowa.bmp", TEXTURE},         {15, 19, "klata.bmp", TEXTURE},
    {20, 21, "plecak.bmp", PLAIN},          {23, 24, "bazuka.bmp", TEXTURE},
    {25, 27, "pocisk.bmp", TEXTURE},        {30, 29, "odrzut.bmp", TEXTURE},
    {41, 44, "miska.bmp", TEXTURE},         {42, 45, "pustynna.bmp", TEXTURE},
    {43, 46, "kapelusz.bmp", TEXTURE},      {47, 50, "plecaczek.bmp", PLAIN},
    {48, 51, "bigplecak.bmp", PLAIN},       {49, 52, "splecak.bmp", PLAIN},
    {68, 69, "karabin.bmp", TEXTURE},       {70, 71, "shotgun.bmp", TEXTURE},
    {72, 73, "pistolet.bmp", TEXTURE},      {81, 82, "pilotka.bmp", TEXTURE},
    {137, 138, "naprowadzka.bmp", TEXTURE},
};

// Numbered series: image base + i from folder + i + extension, i = 1 to count.
struct Series {
    int base;
    const char* folder;
    int count;
    const char* extension;
    Kind kind;
    Key key;
};

// Each base sits one below its run: water fills 90 to 94 beside Huey image 89, snowflakes 142 to
// 151, climbing 152 to 160.
const Series SERIES[] = {
    {30, "animacja\\wybuch\\", 9, ".bmp", TEXTURE, MAGENTA},
    {56, "animgosc\\trup\\", 10, ".bmp", PLAIN, MAGENTA},
    {89, "tektury\\woda", 5, ".png", TEXTURE, NO_KEY},  // woda1 is image 90
    {98, "animacja\\nogi\\biegprawo\\", 9, ".bmp", PLAIN, MAGENTA},
    {107, "animacja\\nogi\\bieglewo\\", 9, ".bmp", PLAIN, MAGENTA},
    {117, "animacja\\nogi\\skok\\", 9, ".bmp", PLAIN, MAGENTA},
    {141, "sniezynki\\", 10, ".png", TEXTURE, MAGENTA},
    {151, "animacja\\wspinanie\\", 9, ".bmp", PLAIN, MAGENTA},
};

// The game's own images, and the decorations, which come from outside.
enum Origin { OWN, OUTSIDE };

// Game images use pf::load_sprite, decorations pf::load_png_sprite; the quad is made after its
// sprite and shares its number, and the key is set last.
void load_numbered(int number, const std::string& file, Kind kind, Key key, Origin origin = OWN) {
    const int mode = kind == TEXTURE ? pf::SPRITE_MODE_TEXTURE : pf::SPRITE_MODE_PLAIN;
    if (origin == OUTSIDE)
        pf::load_png_sprite(number, file, mode);
    else
        pf::load_sprite(number, file, mode);
    if (kind == TEXTURE) pf::create_quad(number, number);
    if (key == MAGENTA) pf::set_sprite_transparent_colour(number, COLOUR_KEY_MAGENTA);
}

// The decorations are one load: what it refused goes after whatever the
// status line already says (the start-up map's refusals).
void load_decoration_images() {
    // The picture-load bracket covers only this loop, so the note holds just the decorations'
    // refusals.
    begin_picture_load();
    // Names are indexed from 1 like the sprites: decoration i is sprite 6000 + i; a count of 0
    // loads nothing.
    for (int i = 1; i <= decoration_image_count; ++i) {
        const int number = DECORATION_SPRITE_BASE + i;
        const std::string file = "ozdobki\\" + decoration_image_names[size_t(i)] + ".png";
        load_numbered(number, file, TEXTURE, MAGENTA, OUTSIDE);
    }
    const text note = end_picture_load();
    if (!note.empty()) say_with_note(status_message, note);
}

void load_program_images() {
    for (const ImageFile& image : IMAGES)
        load_numbered(image.number, graphics_dir + image.file, image.kind, image.key);
    for (const SoldierPart& part : SOLDIER_PARTS) {
        // Both facings read the same file name from their own folder and take the magenta key
        // whatever their kind.
        load_numbered(part.right, graphics_dir + "animgosc\\prawy\\" + part.file, part.kind,
                      MAGENTA);
        load_numbered(part.left, graphics_dir + "animgosc\\lewy\\" + part.file, part.kind, MAGENTA);
    }
    // For example the explosion series loads animacja\wybuch\1.bmp to 9.bmp as images 31 to 39.
    for (const Series& series : SERIES)
        for (int i = 1; i <= series.count; ++i)
            load_numbered(series.base + i,
                          graphics_dir + series.folder + pf::int_to_text(i) + series.extension,
                          series.kind, series.key);
}

// The editor's pictures come from the same files as the sprites of their
// numbers.
void load_editor_images() {
    // Each number is looked up in both tables; a soldier part gives its right-facing file, and a
    // number found in neither loads no picture.
    for (int number : EDITOR_IMAGES) {
        for (const SoldierPart& part : SOLDIER_PARTS)
            if (part.right == number)
                pf::load_image(number, graphics_dir + "animgosc\\prawy\\" + part.file);
        for (const ImageFile& image : IMAGES)
            if (image.number == number) pf::load_image(number, graphics_dir + image.file);
    }
}

void make_sky() {
    background_top_r = 79;
    background_top_g = 240;
    background_top_b = 200;
    background_bottom_r = 79;
    background_bottom_g = 2;
    background_bottom_b = 200;
    // The step spreads the change over screen_height rows: green going from 240 to 2 over 600 rows
    // steps by about -0.397, so row 300 is about 121 and row 600 reaches 2.
    const float rows = float(screen_height);
    background_step_r = float(background_bottom_r - background_top_r) / rows;
    background_step_g = float(background_bottom_g - background_top_g) / rows;
    background_step_b = float(background_bottom_b - background_top_b) / rows;
    // If start_drawing fails, nothing is drawn into the sprite.
    pf::create_sprite(SPRITE_SKY, screen_width, screen_height);
    if (pf::start_drawing(pf::sprite_output(SPRITE_SKY))) {
        draw_sky_gradient();
        pf::stop_drawing();
    }
}

}  // namespace

void load_sounds() {
    // The sound paths take no graphics_dir prefix.
    for (int n = 1; n <= SOUND_COUNT; ++n)
        pf::load_sound(n, "dzwieki\\" + pf::int_to_text(n) + ".wav");
}

// Row 0 is never drawn and stays black; the last pass falls below the image.
void draw_sky_gradient() {
    // Row i takes top + step * i, so row 1 is one step past the top colour and row screen_height
    // is the bottom colour, each a 1 px box across the screen.
    for (int i = 1; i <= screen_height; ++i) {
        const int r = to_int32(float(background_top_r) + background_step_r * float(i));
        const int g = to_int32(float(background_top_g) + background_step_g * float(i));
        const int b = to_int32(float(background_top_b) + background_step_b * float(i));
        pf::draw_box(0, i, screen_width, 1, pf::rgb(r, g, b));
    }
}

// Filtering is switched on only after every quad exists, and the sky is made last.
void load_images() {
    load_decoration_images();
    load_program_images();
    load_editor_images();
    pf::set_quad_filtering(1);
    make_sky();
}
