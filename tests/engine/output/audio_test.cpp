/*
 * Tests sound at three levels: the mixer that turns effects into samples, the sources in a scene
 * that keep time by the app's steps, and the output device that SDL opens. The mixer is pulled by
 * hand through mixed(), so single samples can be compared with no device at all. The device test
 * picks its driver through an environment variable, which has to be set before open().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"

namespace {

using engine::EffectMixer;

// Takes the mixer on by the given number of frames, two samples to a frame. Successive calls
// continue the same sound, which lets a test look at what follows a play() or stop().
std::vector<float> mixed(EffectMixer& mixer, std::size_t frames) {
    std::vector<float> stream(frames * 2);
    mixer.mixInto(stream);
    return stream;
}

TEST(EffectMixing, ManyLoudEffectsNeverClip) {
    const std::vector<std::int16_t> loud(4000, 32767);
    // The values do not matter: the thirty distinct addresses serve as owners, since a second
    // play() for the same owner would replace the first.
    const std::array<int, 30> owners{};
    EffectMixer mixer;
    for (const int& owner : owners) mixer.play(&owner, loud, 1, false);
    const float peak = std::ranges::max(mixed(mixer, 4000));
    // Thirty full-scale effects would add up to about 30, so the mixer has to hold them below 1
    // while still staying loud.
    EXPECT_LT(peak, 1);
    EXPECT_GT(peak, 0.8F);
}

TEST(EffectMixing, PlayingAgainReplacesTheSoundAndStoppingDoesNotClick) {
    const std::vector<std::int16_t> steady(2000, 8000);
    EffectMixer mixer;
    mixer.play(&mixer, steady, 1, true);
    const float level = mixed(mixer, 3000).back();
    ASSERT_GT(level, 0) << "it loops";

    for (int hits = 0; hits < 10; ++hits) mixer.play(&mixer, steady, 1, false);
    const auto restarted = mixed(mixer, 500);
    // The old sound may still be fading under the new one, hence up to twice the level at first.
    // Ten stacked hits would be far above that, and by the end one sound is left.
    EXPECT_LE(restarted.front(), 2 * level);
    EXPECT_FLOAT_EQ(restarted.back(), level);

    mixer.stop(&mixer);
    const auto tail = mixed(mixer, 500);
    // The first sample after stop() stays within five percent of the old level, because a sudden
    // drop to zero would be heard as a click. The fade is over within 500 frames.
    EXPECT_NEAR(tail.front(), level, level / 20);
    EXPECT_EQ(tail.back(), 0);
}

TEST(AudioSources, PlayForTheClipsLengthEvenWithoutADevice) {
    engine::App app;
    auto& source = app.scene().root().add("Speaker").add<AudioSource>("sounds/explosion");
    app.step();
    source.play();
    // The clip's end falls somewhere between 20 and 80 steps, so the source must know its length
    // without a device to play it.
    for (int step = 0; step < 20; ++step) app.step();
    EXPECT_TRUE(source.playing());
    for (int step = 0; step < 60; ++step) app.step();
    EXPECT_FALSE(source.playing());

    source.play();
    // Hiding the object ends the sound at once, with no step in between.
    source.object().hide();
    EXPECT_FALSE(source.playing());
}

TEST(AudioDevice, AMissingOneIsNoErrorAndAWorkingOneLoadsEveryClip) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(engine::AudioOutput::open());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto output = engine::AudioOutput::open();
    // The variable belongs to the whole process, so it is removed before later tests can see it.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(output);
    // Music becomes ready some time after it is asked for. This calls update() about every 5 ms
    // until the condition holds, and gives up after 2000 tries, which is ten seconds or a little
    // more.
    const auto comes = [&](const auto& condition) {
        for (int tries = 0; tries < 2000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            output->update();
        }
        return condition();
    };
    for (const std::string& path : engine::content::list("music")) {
        // Clips are named without their extension, so everything from the last dot on is cut off.
        output->play(output.get(), path.substr(0, path.rfind('.')), 1, true);
        EXPECT_TRUE(comes([&] { return output->musicPlaying(); })) << path;
    }

    // A prepared tune leaves the one that is due alone, and then starts with no loading.
    output->play(output.get(), "music/stage_1", 1, true);
    output->prepareMusic("music/boss");
    ASSERT_TRUE(comes([&] { return output->musicPrepared("music/boss"); }));
    EXPECT_TRUE(output->musicPlaying());
    output->play(output.get(), "music/boss", 1, true);
    // A single update has to be enough here, where the loop above was allowed to poll.
    output->update();
    EXPECT_TRUE(output->musicPlaying());
}

}  // namespace
