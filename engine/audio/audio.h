#pragma once
// The sound device. Without one (headless runs, or a machine where the
// mixer cannot open a device) it runs silent: clips still load and sources
// keep their state by the clips' lengths, so the game cannot tell the
// difference except by ear.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

struct _Mix_Music;

namespace eng {

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // True when a device plays; false when running silent, which `headless`
  // asks for and a failed device falls back to. Only one Audio at a time
  // holds the device; another runs silent.
  bool open(bool headless);
  // Ends everything that plays; sources see their clips as stopped.
  void close();
  bool silent() const { return !device_; }

  // Sources write what they play into journals for the console to read. A
  // game in a window has no console: its journals would only grow, by a
  // line for every tune and every button sound, for as long as it runs.
  void keep_journals(bool on) { journals_ = on; }
  bool journal_kept() const { return journals_; }

  // The whole device held still while the game is away (focus lost, window
  // minimised, app in the background); waking lifts only what suspending
  // stopped, so a pause the game made itself stays a pause.
  void suspend();
  void wake();
  bool suspended() const { return suspended_; }

  // Clip paths are relative to this folder (the baked asset folder by default).
  void set_asset_root(std::filesystem::path root) { root_ = std::move(root); }
  // A path without extension tries .wav, then .ogg. Missing or unreadable:
  // an error in the log and nullptr.
  std::shared_ptr<AudioClip> load_clip(const std::string& path);
  // Frees a clip's decoded samples unless a channel still mixes them (a
  // paused one counts); its next play decodes them again. For the effects a
  // screen that has gone played: each holds its samples at the device's rate.
  void forget_samples(AudioClip& clip);

 private:
  friend class AudioSource;

  // One start of a clip on a mixer channel or the music stream. Both are
  // reused by later starts, so a voice only speaks for the start it was made by.
  struct Voice {
    int channel = -1;  // -1: nothing audible (silent device, or no channel free)
    std::uint64_t serial = 0;
  };

  int claim_main_channel();
  void release_main_channel(int channel);
  // `channel` -1 takes any effect channel, the oldest one if all are busy.
  // A main channel's clip streams from its file while the mixer's one music
  // stream is free (a single source plays music), and is decoded onto the
  // channel only when another source's main clip holds the stream.
  Voice start(const AudioClip& clip, bool loop, int channel);
  bool stream(const AudioClip& clip, int loops);
  void free_music();
  bool sounding(const Voice& voice) const;
  void halt(const Voice& voice);
  void pause(const Voice& voice);
  void resume(const Voice& voice);

  bool owns(const Voice& voice) const;

  bool device_ = false;
  bool journals_ = true;
  bool suspended_ = false;
  std::vector<int> held_;  // channels suspend() paused
  _Mix_Music* music_ = nullptr;  // what the stream plays or last played
  std::filesystem::path root_;
  std::vector<std::uint64_t> serials_;
  std::vector<bool> main_taken_;
};

}  // namespace eng
