#include "engine/audio/effect_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// An effect at full volume takes this much of the range, so that a busy fight seldom needs the limiter.
constexpr float effectHeadroom = 0.6F;
constexpr float limiterCeiling = 0.95F;
constexpr float limiterRecovery = 1.0F / (0.15F * EffectMixer::sampleRate);
/// Volume changes take 4 ms. A wave that is cut off dead clicks, and rapid fire cuts off many a second.
constexpr float volumeSlew = 1.0F / (0.004F * EffectMixer::sampleRate);

}  // namespace

void EffectMixer::play(Owner owner, std::span<const std::int16_t> samples, float volume, bool loop) {
    // Ten hits in one step are one sound, not ten on top of each other.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.owner == owner && voice.position == 0; });
    for (Voice& voice : voices_) {
        if (voice.owner == owner) voice.cutOff();
    }
    voices_.push_back({owner, samples, 0, volume, volume, loop});
}

void EffectMixer::setVolume(Owner owner, float volume) {
    for (Voice& voice : voices_) {
        if (voice.owner == owner) voice.targetVolume = volume;
    }
}

void EffectMixer::stop(Owner owner) {
    for (Voice& voice : voices_) {
        if (voice.owner == owner) voice.cutOff();
    }
}

void EffectMixer::mixInto(std::span<float> stream) {
    for (Voice& voice : voices_) {
        for (std::size_t i = 0; i + 1 < stream.size() && !voice.over(); i += 2) {
            voice.volume += std::clamp(voice.targetVolume - voice.volume, -volumeSlew, volumeSlew);
            const float sample = voice.samples[voice.position++] * voice.volume * (effectHeadroom / 32768);
            stream[i] += sample;
            stream[i + 1] += sample;
            if (voice.loop && voice.position == voice.samples.size()) voice.position = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.over(); });
    limit(stream);
}

void EffectMixer::limit(std::span<float> stream) {
    for (std::size_t i = 0; i + 1 < stream.size(); i += 2) {
        const float peak = std::max(std::abs(stream[i]), std::abs(stream[i + 1]));
        limiterGain_ += (1 - limiterGain_) * limiterRecovery;
        if (peak * limiterGain_ > limiterCeiling) limiterGain_ = limiterCeiling / peak;
        stream[i] *= limiterGain_;
        stream[i + 1] *= limiterGain_;
    }
}

}  // namespace engine
