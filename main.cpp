#include "game/frame_loop.h"
#include "game/startup.h"

// A start-up that failed (its box told why) ends with a failure code.
int main() {
    if (!start_up()) return 1;
    while (run_frame()) {
    }
    return 0;
}
