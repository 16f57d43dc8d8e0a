#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int bufferFrames = 1024;
/// Sets the synthesiser's level against that of the effects.
constexpr float musicLevel = 0.5F;
/// The game fades its music in coarse steps; sliding over 50 ms hides them.
constexpr float musicSlew = musicLevel / (0.05F * EffectMixer::sampleRate * 2);

AudioOutput* openOutput = nullptr;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Floats have room above full scale, so the limiter sees a loud moment before anything has clipped.
    if (Mix_OpenAudioDevice(EffectMixer::sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput);
}

AudioOutput* AudioOutput::current() { return openOutput; }

AudioOutput::AudioOutput() {
    for (const char* folder : {"sounds", "music"}) {
        for (const std::string& path : content::list(folder)) unloaded_.push_back(path.substr(0, path.rfind('.')));
    }
    Mix_SetSoundFonts(soundFont);
    Mix_SetPostMix(
        [](void* self, Uint8* bytes, int length) {
            static_cast<AudioOutput*>(self)->mix({reinterpret_cast<float*>(bytes), length / sizeof(float)});
        },
        this);
    openOutput = this;
}

AudioOutput::~AudioOutput() {
    openOutput = nullptr;
    Mix_SetPostMix(nullptr, nullptr);
    tunes_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::preloadNext() {
    if (unloaded_.empty()) return false;
    if (isMusic(unloaded_.back())) {
        music(unloaded_.back());
    } else {
        effect(unloaded_.back());
    }
    unloaded_.pop_back();
    return true;
}

void AudioOutput::play(Owner owner, const std::string& clip, float volume, bool loop) {
    if (isMusic(clip)) {
        musicOwner_ = owner;
        setVolume(owner, volume);
        // Without a sound font the game goes on with its effects alone.
        if (Mix_Music* tune = music(clip)) Mix_PlayMusic(tune, loop ? -1 : 0);
        return;
    }
    const auto& samples = effect(clip);
    const std::scoped_lock lock(mutex_);
    mixer_.play(owner, samples, volume, loop);
}

void AudioOutput::playBeside(Owner owner, const std::string& clip, float volume, float share) {
    const auto& samples = effect(clip);
    const std::scoped_lock lock(mutex_);
    mixer_.playBeside(owner, samples, volume, share);
}

void AudioOutput::setVolume(Owner owner, float volume) {
    const std::scoped_lock lock(mutex_);
    mixer_.setVolume(owner, volume);
    if (owner == musicOwner_) musicVolume_ = volume;
}

void AudioOutput::stop(Owner owner) {
    if (owner == musicOwner_) {
        Mix_HaltMusic();
        musicOwner_ = nullptr;
    }
    const std::scoped_lock lock(mutex_);
    mixer_.stop(owner);
}

void AudioOutput::setPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    const std::scoped_lock lock(mutex_);
    paused_ = paused;
}

const std::vector<std::int16_t>& AudioOutput::effect(const std::string& clip) {
    if (const auto known = effects_.find(clip); known != effects_.end()) return known->second;
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV(content::locate(pathOf(clip)).c_str(), &format, &bytes, &length) != nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    if (!loaded || format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != EffectMixer::sampleRate) {
        throw std::runtime_error("\"" + clip + "\" is not a 16-bit mono sound at 44.1 kHz");
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return effects_[clip] = {samples, samples + length / sizeof(std::int16_t)};
}

Mix_Music* AudioOutput::music(const std::string& clip) {
    auto known = tunes_.find(clip);
    if (known == tunes_.end()) {
        known = tunes_.try_emplace(clip, Mix_LoadMUS(content::locate(pathOf(clip)).c_str()), Mix_FreeMusic).first;
    }
    return known->second.get();
}

void AudioOutput::mix(std::span<float> stream) {
    const std::scoped_lock lock(mutex_);
    if (paused_) return;
    for (float& sample : stream) {
        musicGain_ += std::clamp(musicVolume_ * musicLevel - musicGain_, -musicSlew, musicSlew);
        sample *= musicGain_;
    }
    mixer_.mixInto(stream);
}

}  // namespace engine
