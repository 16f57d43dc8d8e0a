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
    /// Has a tune ready before it is played. It is loaded once the one that is due has started.
    void prepareMusic(std::string clip) { clipToPrepare_ = std::move(clip); }
    bool musicPrepared(std::string_view clip) const { return nextClip_ == clip && nextTuneLoaded(); }

    void play(Owner owner, const std::string& clip, float volume, bool loop);
    void setVolume(Owner owner, float volume);
    void stop(Owner owner);
    void setPaused(bool paused);

private:
    using Tune = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

    AudioOutput();

    void loadNextTune(const std::string& clip);
    bool nextTuneLoaded() const;
    void mix(std::span<float> stream);

    std::map<std::string, std::vector<std::int16_t>> effects_;
    /// Each tune brings its own synthesiser, 9 MB that take two frames to set up. So only one is kept beside the next,
    /// which is loaded on another thread.
    Tune tune_;
    std::future<Tune> nextTune_;
    std::string nextClip_;
    std::string clipToPrepare_;
    bool nextTuneDue_ = false;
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
