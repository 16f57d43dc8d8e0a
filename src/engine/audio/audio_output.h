#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/effect_mixer.h"

using Mix_Music = struct _Mix_Music;  // NOLINT(clang-diagnostic-reserved-identifier)

namespace engine {

/// The audio device: one piece of music, and any number of effects. While none is open the game is silent.
class AudioOutput {
public:
    using Owner = EffectMixer::Owner;

    /// Empty when the machine has no audio device. There is one at a time.
    static std::unique_ptr<AudioOutput> open();
    static AudioOutput* current();
    static bool isMusic(std::string_view clip) { return clip.starts_with("music/"); }
    /// The content file of a clip.
    static std::string pathOf(std::string_view clip) { return std::string(clip) + (isMusic(clip) ? ".mid" : ".wav"); }

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Starts a tune that has finished loading. Call it on every frame.
    void update();
    bool musicPlaying() const;

    void play(Owner owner, const std::string& clip, float volume, bool loop);
    void setVolume(Owner owner, float volume);
    void stop(Owner owner);
    void setPaused(bool paused);

private:
    using Tune = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

    AudioOutput();

    void mix(std::span<float> stream);

    std::map<std::string, std::vector<std::int16_t>> effects_;
    /// Each tune brings its own synthesiser, 9 MB that take two frames to set up. So only one is kept, and the next is
    /// loaded on another thread.
    Tune tune_;
    std::future<Tune> nextTune_;
    bool tuneLoops_ = false;
    Owner musicOwner_ = nullptr;

    /// Guards what the device's thread reads: the members below.
    std::mutex mutex_;
    EffectMixer mixer_;
    float musicVolume_ = 0;
    float musicGain_ = 0;
    bool paused_ = false;
};

}  // namespace engine
