// Set-up and release shared by the file, folder and pack files: files.cpp
// runs them from files_set_up and files_release.
#pragma once
#include <cstddef>
#include <cstdio>

namespace pf::internal {

void folders_release();
void pack_release();

// Every write into a file of the layer: true when all bytes went. With the
// headless seam's disk limit, only what still fits is written.
bool write_host(FILE* handle, const void* data, size_t size);

}  // namespace pf::internal
