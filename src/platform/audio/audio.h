#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/system/service.h"

namespace lark {

class AssetLibrary;
class AudioSource;
class Mixer;
class SoundTable;

// Plays the sounds of the assets by name, without the "Sounds/". A name that has no entry plays nothing. With no
// device, whether none was asked for or none was found, everything works but is silent and no file is read.
class Audio;
Audio& audio();

class Audio : public Service<Audio> {
 public:
  Audio(const AssetLibrary& assets, bool openDevice);
  ~Audio();

  // The volume runs from 0 to 1.
  void playOnce(std::string_view name, float volume = 1);

  // Passes the sources' volumes on to the device and notices which have ended.
  void update();

  // While one lives, nothing starts to play: for copies that are made only to be ready.
  class Hush {
   public:
    Hush() { ++audio().hushes_; }
    ~Hush() { --audio().hushes_; }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
  };

 private:
  friend class AudioSource;

  void play(AudioSource& source);
  void stop(const AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  void freeTrack(int track);

  std::unique_ptr<SoundTable> table_;
  std::unique_ptr<Mixer> mixer_;
  // The source that each of the mixer's tracks plays for.
  std::vector<Ref<AudioSource>> tracks_;
  int hushes_ = 0;
};

inline Audio& audio() { return Audio::current(); }

}  // namespace lark
