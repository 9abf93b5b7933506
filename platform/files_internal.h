// Set-up and release shared by the file, folder and pack files: files.cpp
// runs them from files_set_up and files_release.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace pf::internal {

void folders_release();
void pack_release();

// Every write into a file of the layer: true when all bytes went. With the
// headless seam's disk limit, only what still fits is written.
bool write_host(FILE* handle, const void* data, size_t size);
// Hands what was written into the file so far to the disk without waiting
// for it, from byte `from` on: a large file then reaches the disk while the
// rest is still being written, and the flush that makes it durable (at the
// replacement) has little left to wait for. False when the stream's own
// buffer could not be written out.
bool start_writeback(FILE* handle, uint64_t from);

// Every file the layer reads is opened here (host path): a regular file,
// links followed, of at most max_bytes; its size at the open goes to size.
// The name is looked at before it is opened, since opening a device may
// itself do something, and what was opened is looked at again; the open
// never waits, as a FIFO's would for a writer. Anything else is refused.
FILE* open_regular_file(const std::string& host, uint64_t max_bytes, uint64_t& size);
// Every file the layer writes is created here (host path), as create_file
// says.
FILE* create_host_file(const std::string& host);

}  // namespace pf::internal
