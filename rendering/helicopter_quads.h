// The textured quads that make up one helicopter on the screen, in the order
// they are drawn: the occupant's head and cap, the body, the huey's tail rotor
// and the gun turret. Worked out apart from the drawing so that each model
// and facing can be checked quad by quad.
#pragma once
#include <cstdint>

#include "core/records.h"

struct HelicopterQuad {
    int image;
    int32_t x, y;      // screen position of the top-left corner, rounded
    int32_t angle;     // whole degrees handed to rotate_quad
    int32_t relative;  // 1: added to the image's accumulated angle
    bool tail_rotor;   // set to the rotor's size before it is drawn
};

constexpr int HELICOPTER_QUADS_MAX = 6;
constexpr int TAIL_ROTOR_SIZE = 50;

// The quads of a helicopter that passed its culling and line-of-sight tests,
// into out; their number. first_rotor_frame picks the manned body's image
// (the drawing decides it by a random draw, made only for a manned body of
// one of the three models: see manned_body_shown). The scroll, the world's
// running state and nothing else are read from the globals.
int helicopter_quads(const HelicopterRecord& heli, bool first_rotor_frame,
                     HelicopterQuad (&out)[HELICOPTER_QUADS_MAX]);
// True when the body shows the pilot's rotor frames, which flicker by a random
// draw of each drawn frame.
bool manned_body_shown(const HelicopterRecord& heli);
