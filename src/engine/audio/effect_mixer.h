#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Adds sound effects to a stereo stream and keeps the sum from clipping. It knows no device and does no locking.
class EffectMixer {
public:
    static constexpr int sampleRate = 44100;
    /// Tells one source of sound from another. Each plays one effect at a time.
    using Owner = const void*;

    /// Starts the mono `samples`, which must outlive the playing, in place of what the owner was playing.
    void play(Owner owner, std::span<const std::int16_t> samples, float volume, bool loop);
    void setVolume(Owner owner, float volume);
    void stop(Owner owner);

    /// Mixes the next stretch of every effect into the interleaved left and right samples of `stream`.
    void mixInto(std::span<float> stream);

private:
    struct Voice {
        Owner owner;  ///< Empty once the voice has been cut off and is fading away.
        std::span<const std::int16_t> samples;
        std::size_t position;
        float volume;
        float targetVolume;
        bool loop = false;

        void cutOff() {
            owner = nullptr;
            targetVolume = 0;
        }
        bool over() const { return position >= samples.size() || (!owner && volume <= 0); }
    };

    void limit(std::span<float> stream);

    std::vector<Voice> voices_;
    float limiterGain_ = 1;
};

}  // namespace engine
