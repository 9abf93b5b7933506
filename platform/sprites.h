// Numbered sprites. The CPU pixel image of a sprite is authoritative: pixel
// collisions, drawing into a sprite and PNG saving all use it; what the GPU
// shows is refreshed from it whenever it changes. An empty number does nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

enum class ImageDecoder { Tga, Tiff, Png, Jpeg };
// Registers a decoder so that files of its kind load like any other image.
bool enable_image_decoder(ImageDecoder decoder);

constexpr int SPRITE_MODE_PLAIN = 0;
constexpr int SPRITE_MODE_TEXTURE = 4;

// One of the game's own images: BMP, PNG, JPEG, TGA or TIFF. A missing or
// unreadable file leaves n empty.
bool load_sprite(int n, const std::string& file, int mode);
// A picture from outside the game (a decoration, a terrain set's image): a
// PNG only, taken as load_png_file of platform/image_io.h takes it. A refused
// file leaves n as it was.
bool load_png_sprite(int n, const std::string& file, int mode);
// A PNG file held in memory (the pack entries' kind), replacing n. Other
// kinds, a PNG that states a size no sprite may have and one whose image data
// is not all there are refused before decoding and leave n as it was.
bool catch_sprite(int n, const uint8_t* data, size_t size);
// A new black w x h sprite.
bool create_sprite(int n, int width, int height);
void free_sprite(int n);
// Every sprite numbered first to last, in one walk of the store.
void free_sprites(int first, int last);
bool sprite_exists(int n);
int sprite_width(int n);
int sprite_height(int n);
// Colour in the game's form r + 256 g + 65536 b; black until set.
void set_sprite_transparent_colour(int n, uint32_t colour);
uint32_t sprite_transparent_colour(int n);

void display_sprite(int n, int x, int y);
void display_transparent_sprite(int n, int x, int y);

// 1 when the placed rectangles overlap and a shared pixel is non-transparent
// in both sprites. Tested on each sprite's solid mask, made at first need and
// again after its pixels or key colour changed.
int sprite_pixel_collision(int a, int xa, int ya, int b, int xb, int yb);
// Makes sprite n's solid mask now when it is missing or out of date, so that
// collision tests on several threads at once only read it. Nothing for an
// empty n.
void make_solid_mask(int n);
// The same answer, pixel by pixel on the images (for the tests and the bench).
int sprite_pixel_collision_plain(int a, int xa, int ya, int b, int xb, int yb);

// Pixel access on the CPU image (r + 256 g + 65536 b); out of range reads 0
// and writes nothing.
uint32_t sprite_pixel(int n, int x, int y);
void set_sprite_pixel(int n, int x, int y, uint32_t colour);

void enable_png_encoder();
// 8-bit RGB, no alpha, no interlace. Nothing is written for an empty n.
bool save_sprite_png(int n, const std::string& file);
// The same PNG bytes, in memory; empty for an empty n.
std::vector<uint8_t> encode_sprite_png(int n);

}  // namespace pf
