#pragma once
// A loaded sound. Clips are shared: the game keeps them in its sound table
// and a source holds the ones it is playing, so a clip never disappears
// under a channel that still mixes it. A clip's samples are decoded when it
// first plays as an effect: the game's sound table names every effect and
// both tracks at start, and most of them wait minutes for their turn, or
// never come. Played as a source's main clip it is streamed from its file
// instead, never decoded whole (a track of music is megabytes of samples).
#include <filesystem>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  // `file` is what plays; none on a silent device, where only the length matters.
  AudioClip(std::string label, double seconds, std::filesystem::path file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // What the journal calls this clip when it plays; the file's stem unless set.
  const std::string& label() const { return label_; }
  void set_label(std::string label) { label_ = std::move(label); }

  double seconds() const { return seconds_; }
  const std::filesystem::path& file() const { return file_; }
  // The whole clip decoded, on the first call; nullptr without a file or
  // when it cannot be decoded (the clip then plays as silence).
  Mix_Chunk* chunk() const;
  // Whether the decoded samples are held now.
  bool decoded() const { return chunk_ != nullptr; }

 private:
  friend class Audio;
  // Frees the decoded samples, to be decoded again at the next play; only
  // for a clip no channel mixes (Audio::forget_samples sees to that).
  void forget_samples();

  std::string label_;
  double seconds_;
  std::filesystem::path file_;
  mutable bool decoded_ = false;
  mutable Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eng
