// The generator is deterministic: a second run writes the same files with the
// same bytes, so the build's asset stamp and the shipped files never drift.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "tests/assets_world/generated_world.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;

TEST(WorldDeterminism, SecondRunWritesTheSameBytes) {
    std::string error;
    const std::string& first = generated_root(&error);
    ASSERT_FALSE(first.empty()) << error;
    char pattern[] = "/tmp/assets_world_again_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string second = std::string(pattern) + "/";
    ASSERT_TRUE(run_generator(second, &error)) << error;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(first)) {
        if (!e.is_regular_file() || e.path().filename() == kStampName) continue;
        ++files;
        std::string rel = fs::relative(e.path(), first).string();
        ASSERT_TRUE(fs::is_regular_file(second + rel)) << "file " << rel;
        EXPECT_TRUE(read_file(e.path().string()) == read_file(second + rel)) << "file " << rel;
    }
    int again = 0;
    for (const auto& e : fs::recursive_directory_iterator(second)) again += e.is_regular_file();
    EXPECT_EQ(files, again);
    std::error_code ec;
    fs::remove_all(second, ec);
}

}  // namespace
}  // namespace world_test
