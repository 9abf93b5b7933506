// Set-up and release shared by the file, folder and pack files: files.cpp
// runs them from files_set_up and files_release.
#pragma once

namespace pf::internal {

void folders_release();
void pack_release();

}  // namespace pf::internal
