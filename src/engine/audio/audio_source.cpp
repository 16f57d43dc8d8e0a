/*
 * Plays, stops and times one clip per source. The end of a clip is worked out from the clock and
 * the file's length, apart from the audio output, so playing() gives its answer even when there is
 * no output. Calls to the output pass the source's own address as the key, which is why the
 * destructor stops the sound.
 */
#include "engine/audio/audio_source.h"

#include <limits>
#include <map>

#include "engine/app/clock.h"
#include "engine/audio/audio_output.h"
#include "engine/content/content.h"
#include "engine/objects/scene.h"

namespace engine {
namespace {

constexpr double withoutEnd = std::numeric_limits<double>::infinity();

/// In seconds, going by the size of the file, so that a silent run loads nothing. Throws for an unknown clip.
double clipLength(std::string_view clip) {
    static std::map<std::string, double, std::less<>> lengths;
    if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
    const auto bytes = static_cast<double>(std::filesystem::file_size(content::locate(AudioOutput::pathOf(clip))));
    return lengths[std::string(clip)] =
               AudioOutput::isMusic(clip) ? withoutEnd : bytes / sizeof(std::int16_t) / EffectMixer::sampleRate;
}

}  // namespace

AudioSource::AudioSource(std::string_view clip, float volume) : volume_(clamp01(volume)) { setClip(clip); }

AudioSource::~AudioSource() { stopPlaying(); }

void AudioSource::setClip(std::string_view clip) {
    // Looked up only for its exception: an unknown clip throws here, before the old one is stopped
    // or replaced.
    if (!clip.empty()) clipLength(clip);
    stopPlaying();
    clip_ = clip;
}

void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
    if (auto* output = AudioOutput::current()) output->setVolume(this, audibleVolume());
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    // Sends the output 0 or the kept volume; volume_ itself does not change, so unmuting brings it
    // back.
    setVolume(volume_);
}

void AudioSource::play() {
    if (clip_.empty()) return;
    // 88200 bytes of effect are 44100 samples, so the clip ends one second from now.
    endsAt_ = loop ? withoutEnd : object().scene().clock().realTime() + clipLength(clip_);
    if (auto* output = AudioOutput::current()) output->play(this, clip_, audibleVolume(), loop);
}

void AudioSource::stopPlaying() {
    endsAt_ = 0;
    if (auto* output = AudioOutput::current()) output->stop(this);
}

bool AudioSource::playing() const { return object().scene().clock().realTime() < endsAt_; }

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() { stopPlaying(); }

}  // namespace engine
