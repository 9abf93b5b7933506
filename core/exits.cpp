/*
 * Both mission exits close the screen and show a two-line message before the common exit, which
 * only calls pf::shutdown_and_exit.
 */
#include "core/exits.h"

#include "platform/display.h"
#include "platform/message.h"
#include "platform/system.h"

#include "core/texts.h"

void common_exit() {
    pf::shutdown_and_exit();
}

void mission_lost_exit() {
    pf::close_screen();
    pf::show_message(std::string("Przegrałeś"_pl), std::string("Zabili cię"_pl));
    common_exit();
}

void mission_won_exit() {
    pf::close_screen();
    pf::show_message(std::string("Wygrałeś"_pl), std::string("Misja zakończona sukcesem"_pl));
    common_exit();
}
