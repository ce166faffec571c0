/*
 * Decodes sound files into samples of one rate, format and speaker count, whatever the file holds.
 * `readSoundFile` picks a reader by extension; the reader feeds raw samples to a `Converter`,
 * which wraps an SDL audio stream, and collects the result with `finish`. Errors are thrown as
 * runtime_error, and the path is put in front at the outermost level.
 */
#include "platform/audio/sound_file.h"

#include <SDL.h>
#include <fmt/format.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

namespace lark {
namespace {

// Takes samples in a file's own format and gives them in ours.
class Converter {
 public:
  Converter(SDL_AudioFormat format, int channels, int rate)
      : stream_(SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, kSpeakers, kSampleRate),
                SDL_FreeAudioStream) {
    if (!stream_) throw std::runtime_error(SDL_GetError());
  }

  void add(const void* bytes, int size) {
    if (SDL_AudioStreamPut(stream_.get(), bytes, size) < 0) throw std::runtime_error(SDL_GetError());
  }

  Samples finish() {
    // The stream holds back some samples while it resamples; without the flush the end of the
    // sound would be missing.
    SDL_AudioStreamFlush(stream_.get());
    const int size = SDL_AudioStreamAvailable(stream_.get());
    if (size == 0) throw std::runtime_error("it is empty");
    // SDL counts in bytes: 8 bytes are two floats, one for each speaker.
    Samples samples(static_cast<size_t>(size) / sizeof(float));
    SDL_AudioStreamGet(stream_.get(), samples.data(), size);
    return samples;
  }

 private:
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_;
};

Samples readWav(const std::filesystem::path& file) {
  SDL_AudioSpec wave;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &wave, &bytes, &size)) throw std::runtime_error(SDL_GetError());
  // Frees the buffer even if the converter throws.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

  Converter converter(wave.format, wave.channels, wave.freq);
  converter.add(bytes, static_cast<int>(size));
  return converter.finish();
}

// SDL_mixer reads Vorbis too, but holds the device's lock for the whole file, which would stop sound and game alike.
Samples readOgg(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error("it is not Ogg Vorbis");
  // Taken over once opening has succeeded; `ov_clear` closes the file as well.
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owner(&vorbis, ov_clear);

  const vorbis_info& info = *ov_info(&vorbis, -1);
  Converter converter(AUDIO_S16SYS, info.channels, static_cast<int>(info.rate));
  constexpr bool kBigEndian = std::endian::native == std::endian::big;
  constexpr bool kSigned = true;
  std::array<char, 16384> block;
  // ov_read may fill just part of the block. It returns 0 at the end, which stops the loop, and a
  // negative number on an error, which enters it and throws.
  while (const long size = ov_read(&vorbis, block.data(), block.size(), kBigEndian, sizeof(Sint16), kSigned, nullptr)) {
    if (size < 0) throw std::runtime_error("it is damaged");
    converter.add(block.data(), static_cast<int>(size));
  }
  return converter.finish();
}

}  // namespace

Samples readSoundFile(const std::filesystem::path& file) {
  try {
    // Any extension other than exactly `.ogg` goes to the WAV reader.
    return file.extension() == ".ogg" ? readOgg(file) : readWav(file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace lark
