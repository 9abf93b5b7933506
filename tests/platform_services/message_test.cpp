// A message box that cannot be shown still says what it would have said.
#include "platform/message.h"

#include <gtest/gtest.h>
#include <string>

#include "platform/headless.h"

#include "core/texts.h"

#include "tests/platform_services/services_fixture.h"

namespace {

// With the box set to fail, show_message falls back to writing the title, a colon, the text and a
// newline to standard error, keeping the Polish letters as UTF-8.
TEST_F(ServicesTest, AMessageThatCannotBeShownGoesToStandardErrorInUtf8) {
    pf::HeadlessConfig settings = config();
    settings.message_box_fails = true;
    restart(settings);
    ::testing::internal::CaptureStderr();
    pf::show_message(std::string("Przegrałeś"_pl), std::string("Zabili cię"_pl));
    const std::string written = ::testing::internal::GetCapturedStderr();
    // find, not equality, so other output around the line does not fail the check.
    EXPECT_NE(written.find("Przegrałeś: Zabili cię\n"), std::string::npos) << "printed " << written;
    ASSERT_EQ(pf::recorded_messages().size(), 1u);  // the attempt is still recorded
    EXPECT_EQ(pf::recorded_messages()[0].title, std::string("Przegrałeś"_pl));
}

// Under the fixture's default settings the box is shown, so the text must not reach standard
// error, yet the message is still recorded.
TEST_F(ServicesTest, AShownMessageWritesNothing) {
    ::testing::internal::CaptureStderr();
    pf::show_message("Error", "ErrorSound");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written.find("ErrorSound"), std::string::npos) << "printed " << written;
    ASSERT_EQ(pf::recorded_messages().size(), 1u);
    EXPECT_EQ(pf::recorded_messages()[0].text, "ErrorSound");
}

}  // namespace
