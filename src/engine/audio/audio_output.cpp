#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int bufferFrames = 1024;
/// Sets the synthesiser's level against that of the effects.
constexpr float musicLevel = 0.85F;
/// The game fades its music in coarse steps; sliding over 50 ms hides them.
constexpr float musicSlew = musicLevel / (0.05F * EffectMixer::sampleRate * 2);

AudioOutput* openOutput = nullptr;

std::vector<std::int16_t> loadEffect(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV(content::locate(path).c_str(), &format, &bytes, &length) != nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    if (!loaded || format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != EffectMixer::sampleRate) {
        throw std::runtime_error('"' + path + "\" is not a 16-bit mono sound at 44.1 kHz");
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {samples, samples + length / sizeof(std::int16_t)};
}

/// The synthesiser loads its samples with OpenMP, whose idle threads spin on every core and starve the drawing.
void keepToOneThread() {
    if (void* found = dlsym(RTLD_DEFAULT, "omp_set_num_threads")) reinterpret_cast<void (*)(int)>(found)(1);
}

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

AudioOutput::AudioOutput() : tune_(nullptr, Mix_FreeMusic) {
    for (const std::string& path : content::list("sounds"))
        effects_[path.substr(0, path.rfind('.'))] = loadEffect(path);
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
    nextTune_ = {};
    tune_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::update() {
    if (nextTuneDue_ && nextTuneLoaded()) {
        nextTuneDue_ = false;
        tune_ = nextTune_.get();
        // Without a sound font there is no tune, and the game goes on with its effects alone.
        if (tune_ && musicOwner_) Mix_PlayMusic(tune_.get(), tuneLoops_ ? -1 : 0);
    }
    if (!nextTuneDue_ && !clipToPrepare_.empty()) loadNextTune(std::exchange(clipToPrepare_, {}));
}

void AudioOutput::loadNextTune(const std::string& clip) {
    if (nextTune_.valid() && nextClip_ == clip) return;
    nextTune_ = {};  // Waits for a load that is under way: two at once are not safe.
    nextClip_ = clip;
    nextTune_ = std::async(std::launch::async, [file = content::locate(pathOf(clip))] {
        keepToOneThread();
        Tune tune(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
        SDL_TLSCleanup();
        return tune;
    });
}

bool AudioOutput::nextTuneLoaded() const {
    return nextTune_.valid() && nextTune_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool AudioOutput::musicPlaying() const { return tune_ && Mix_PlayingMusic() != 0; }

void AudioOutput::play(Owner owner, const std::string& clip, float volume, bool loop) {
    if (isMusic(clip)) {
        Mix_HaltMusic();
        musicOwner_ = owner;
        tuneLoops_ = loop;
        setVolume(owner, volume);
        if (nextTune_.valid()) nextTune_.wait();  // no synthesiser is freed while another is being set up
        tune_.reset();
        loadNextTune(clip);
        nextTuneDue_ = true;
        return;
    }
    const std::scoped_lock lock(mutex_);
    mixer_.play(owner, effects_.at(clip), volume, loop);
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
