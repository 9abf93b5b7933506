#include "core/frame_loop.h"
#include "core/startup.h"

int main() {
    if (start_up())
        while (run_frame()) {
        }
    return 0;
}
