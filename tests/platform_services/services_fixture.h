// Every test of the platform services runs on a freshly set-up headless
// platform whose base folder is a new temporary folder.
#pragma once
#include <gtest/gtest.h>
#include <string>

#include "platform/headless.h"
#include "platform/system.h"

#include "tests/support/temp_folder.h"

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { start(config()); }
    void TearDown() override {
        pf::shutdown_and_exit();
        pf::disable_headless();
    }

    pf::HeadlessConfig config() const {
        pf::HeadlessConfig settings;
        settings.base_folder = folder.path;
        return settings;
    }
    void start(const pf::HeadlessConfig& settings) {
        ASSERT_FALSE(folder.path.empty());
        pf::enable_headless(settings);
        pf::platform_set_up();
    }
    void restart(const pf::HeadlessConfig& settings) {
        pf::shutdown_and_exit();
        start(settings);
    }
    // The path on disk of a name below the base folder ('/' separated).
    std::string host(const std::string& relative) const { return folder.path + relative; }

    test_support::TempFolder folder;
};
