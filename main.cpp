#include "game/frame_loop.h"
#include "game/startup.h"

int main() {
    if (start_up())
        while (run_frame()) {
        }
    return 0;
}
