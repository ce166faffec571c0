#pragma once

#include <filesystem>
#include <vector>

namespace lark {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;

// Left and right in turn, from -1 to 1, at kSampleRate.
using Samples = std::vector<float>;

// Decodes a whole .ogg or .wav file; throws std::runtime_error if it cannot. Needs no device, and any thread may call.
Samples readSoundFile(const std::filesystem::path& file);

}  // namespace lark
