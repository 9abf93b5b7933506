// The huey's tail rotor is drawn by the game as an image of its own over the
// body, 50 x 50 with its top-left corner at the rotor point: (-1, 71) in the
// box facing right and (211, 71) facing left, at tilt 0. Its hub must sit on
// the fin in both facings, or the rotor hangs in the air behind the tail.
#include <gtest/gtest.h>
#include <string>

#include "tests/assets_world/generated_world.h"

namespace world_test {
namespace {

TEST(TailRotorArt, TheHubSitsOnTheFinInBothFacings) {
    std::string error;
    const std::string& root = generated_root(&error);
    ASSERT_FALSE(root.empty()) << error;
    struct Facing {
        const char* image;
        int hub_x, hub_y;
    };
    const Facing facings[] = {{"p", 24, 96}, {"p1", 24, 96}, {"l", 236, 96}, {"l2", 236, 96}};
    for (const Facing& f : facings) {
        const Picture p =
            load_png(host(root, std::string("grafa\\helikoptery\\huey\\") + f.image + ".png"));
        ASSERT_TRUE(p.ok()) << "image " << f.image;
        // The hub's disc (radius 2.5 in the rotor images) is covered.
        for (int y = f.hub_y - 2; y <= f.hub_y + 2; ++y)
            for (int x = f.hub_x - 2; x <= f.hub_x + 2; ++x)
                EXPECT_FALSE(p.at(x, y) == kMagenta)
                    << "image " << f.image << " at " << x << "," << y;
    }
}

}  // namespace
}  // namespace world_test
