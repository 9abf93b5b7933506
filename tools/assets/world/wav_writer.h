// 16-bit PCM WAV output for the synthesised sound effects.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace world {

// Bytes of a mono 16-bit PCM RIFF/WAVE file; samples are clamped to [-1, 1].
std::vector<uint8_t> encode_wav(const std::vector<float>& samples, int sample_rate);
// Writes the file at a host path; false (with a message on stderr) on failure.
bool write_wav(const std::string& path, const std::vector<float>& samples, int sample_rate);

}  // namespace world
