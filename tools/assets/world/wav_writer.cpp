/*
 * Serialises float samples into a mono 16-bit PCM WAV byte buffer, then writes it to a file. Byte
 * helpers append little-endian fields in RIFF order.
 */
#include "tools/assets/world/wav_writer.h"

#include <cmath>
#include <cstdio>

namespace world {

namespace {

// Least significant byte first, as RIFF requires.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put_tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

// The header is 44 bytes. The RIFF size excludes its first 8 bytes: 1000 samples give 2000 data
// bytes, a RIFF size of 2036 and a 2044-byte file.
std::vector<uint8_t> encode_wav(const std::vector<float>& samples, int sample_rate) {
    const uint32_t data_bytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);  // PCM format chunk size
    put_u16(out, 1);   // PCM
    put_u16(out, 1);   // mono
    put_u32(out, uint32_t(sample_rate));
    put_u32(out, uint32_t(sample_rate) * 2);  // byte rate
    put_u16(out, 2);                          // block align
    put_u16(out, 16);                         // bits per sample
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float s : samples) {
        // Clamping before scaling keeps lround inside int16; -1 maps to -32767.
        float c = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
        long v = std::lround(c * 32767.0f);
        put_u16(out, uint16_t(int16_t(v)));
    }
    return out;
}

bool write_wav(const std::string& path, const std::vector<float>& samples, int sample_rate) {
    std::vector<uint8_t> bytes = encode_wav(samples, sample_rate);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_assets_world: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked because buffered data is flushed and may fail there.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "make_assets_world: write failed for %s\n", path.c_str());
    return ok;
}

}  // namespace world
