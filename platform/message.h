// Modal message box with an OK button.
#pragma once
#include <string>

namespace pf {

// Title and text are Windows-1250.
void show_message(const std::string& title, const std::string& text);

}  // namespace pf
