// What a PNG from outside must show before any decoder sees it. A few dozen
// bytes can state a picture of gigabytes, which a decoder would allocate and
// clear before it finds the data missing; so the header is read first, and
// the image data is inflated through a small buffer, without the picture, to
// see that every row of it is really there. Safe on several threads at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <zlib.h>

#include "platform/picture_loads.h"

namespace pf {

// The bytes before the first chunk after IHDR: signature and IHDR chunk.
constexpr size_t PNG_HEADER_BYTES = 33;

struct PngHeader {
    uint32_t width = 0, height = 0;
    uint8_t depth = 0, colour_type = 0, interlace = 0;
};

// NotPng without the signature; Damaged when IHDR is not the first chunk or
// states what no PNG may (a depth its colour type has not, an unknown
// method); TooLarge for a size beyond the picture limits.
PictureRefusal read_png_header(const uint8_t* data, size_t size, PngHeader& header);
// The bytes that the image data inflates to: every row with its filter byte,
// for each of the seven passes of an interlaced picture.
uint64_t png_image_data_size(const PngHeader& header);
// The most bytes a PNG file of that header needs: its image data stored
// without compression, the framing of the chunks, and some room for others.
uint64_t png_file_size_bound(const PngHeader& header);

// Follows a PNG's chunks after the IHDR chunk, given in pieces of any size,
// and inflates its image data into a small buffer of its own.
class PngDataCheck {
  public:
    explicit PngDataCheck(const PngHeader& header);
    ~PngDataCheck();
    PngDataCheck(const PngDataCheck&) = delete;
    PngDataCheck& operator=(const PngDataCheck&) = delete;

    // False once the bytes so far cannot begin a PNG whose image data is
    // whole: a chunk of a wrong length or type, image data that does not
    // inflate or ends short. Once every row has come, the rest is taken as it is.
    bool feed(const uint8_t* data, size_t size);
    // Every row of the image data has come.
    bool complete() const { return data_left_ == 0; }

  private:
    bool take_chunk_head();
    bool inflate_image_data(const uint8_t* data, size_t size);

    uint64_t data_left_;  // image data bytes still to come
    bool failed_ = false;
    bool zlib_open_ = false;
    z_stream zlib_{};
    uint8_t head_[8] = {};
    size_t head_have_ = 0;
    uint64_t chunk_left_ = 0;  // data and checksum bytes of the current chunk
    uint64_t crc_left_ = 0;    // of those, the checksum's
    bool in_image_data_ = false;
    bool image_data_seen_ = false;
};

// The header read as read_png_header does, then the whole file through a
// PngDataCheck: None when every row is there.
PictureRefusal check_png(const uint8_t* data, size_t size, PngHeader& header);

}  // namespace pf
