// The headless start-up's cost in a fresh process, as a player meets it:
// start_up() (world model, services, sounds, the demo map and its pack,
// folder scans, images, snow) and the first frame; then a second start-up in
// the same process, whose memory is already mapped. With "model" it times
// only the creation of the world model's fixed arrays, cold.
//
//   build-rel/bench_start_up [base folder|.] [model]
//   for i in 1 2 3 4 5 6 7 8 9 10; do build-rel/bench_start_up; done
//   for i in 1 2 3 4 5 6 7 8 9 10; do build-rel/bench_start_up . model; done
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>

#include "platform/headless.h"
#include "platform/system.h"

#include "core/world.h"

#include "game/frame_loop.h"
#include "game/startup.h"

#include "bench/bench_support.h"

using bench::Clock;
using bench::ms_since;

int main(int argc, char** argv) {
    pf::HeadlessConfig config;
    if (argc > 1 && std::strcmp(argv[1], ".") != 0) config.base_folder = std::string(argv[1]) + "/";
    if (argc > 2 && std::strcmp(argv[2], "model") == 0) {
        const auto t = Clock::now();
        create_world_model();
        const double ms = ms_since(t);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("create_world_model, cold: %8.3f ms, peak memory %ld MB\n", ms,
                    usage.ru_maxrss / 1024);
        return 0;
    }

    pf::enable_headless(config);
    auto t = Clock::now();
    if (!start_up()) {
        std::printf("start-up failed\n");
        return 1;
    }
    const double cold = ms_since(t);
    t = Clock::now();
    run_frame();
    const double frame = ms_since(t);
    pf::shutdown_and_exit();

    pf::enable_headless(config);
    t = Clock::now();
    start_up();
    const double warm = ms_since(t);
    pf::shutdown_and_exit();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "headless start_up(): cold %8.3f ms, first frame %8.3f ms, again in the same "
        "process %8.3f ms, peak memory %ld MB\n",
        cold, frame, warm, usage.ru_maxrss / 1024);
    return 0;
}
