// Random terrain pieces for the tests that hold the probes' grid and masks
// against the plain walk: ground images of many sizes and shapes (rows of
// ground, noise, discs, all solid, all key, odd key colours), probe images
// with holes, and the changes a running game makes between frames: craters
// and stains drawn into the images, images replaced, freed or rekeyed, pieces
// moved, resized, added and removed.
#pragma once
#include <random>

class RandomPieces {
  public:
    explicit RandomPieces(unsigned seed) : rng_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    // Whole, half and quarter pixels, so that rounding ties come up.
    float coordinate(float lo, float hi);

    // The three probe images, solid or with holes, keyed on magenta or black.
    void make_probe_images();
    // The ground image of piece id (image id + 1000), of a random size and
    // shape; the id's other images are left alone.
    void make_ground_image(int id);
    // A piece within x0..x1 by y0..y1 with id 1..ids (now and then a half id,
    // an id without images or a box other than its image's); appended.
    void add_piece(int ids, float x0, float y0, float x1, float y1);
    // Pieces no map holds but a record can: not finite, far away, huge,
    // negative or zero sizes.
    void add_odd_pieces();
    // One change of the kinds a running game or the editor makes.
    void change_something(int ids, float x0, float y0, float x1, float y1);

  private:
    void draw_into_ground(int id);
    std::mt19937 rng_;
};
