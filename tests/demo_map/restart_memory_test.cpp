#include <cstddef>
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/system.h"

#include "core/scan_codes.h"

#include "tests/demo_map/shipped_map.h"
#include "tests/support/game_harness.h"

#if defined(__SANITIZE_ADDRESS__)
#define RESTART_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESTART_ASAN_HEAP 1
#endif
#endif
#ifdef RESTART_ASAN_HEAP
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the allocator has handed out and not yet had back; -1 when unknown.
long long heap_in_use() {
#ifdef RESTART_ASAN_HEAP
    return (long long)__sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return (long long)(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// One play of the shipped map: start-up, some frames, the End key.
void play_once_and_end() {
    GameHarness game(demo_test::shipped_config());
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.frames(60), 60);
    game.tap(KEY_END);
    ASSERT_TRUE(pf::program_ended());
}

// The soak starts the game again in the same process each time it ends, as
// the tests do: whatever one start-up makes (the world model, the sprites,
// the quads, the sounds, the font) must be given back by the exit or by the
// next start-up, or every restart would add a map's worth of memory. The
// heap after the third play must be where it was after the first, give or
// take a few small blocks of the libraries under the platform layer.
TEST(RestartMemory, StartingTheGameAgainKeepsNothingOfTheLastPlay) {
    if (heap_in_use() < 0) GTEST_SKIP() << "no count of the heap in use here";
    play_once_and_end();
    const long long after_first = heap_in_use();
    for (int play = 2; play <= 3; ++play) play_once_and_end();
    const long long after_third = heap_in_use();
    EXPECT_LE(after_third - after_first, 2 * 16 * 1024)
        << "heap in use after the first play " << after_first << " bytes, after the third "
        << after_third;
}

}  // namespace
