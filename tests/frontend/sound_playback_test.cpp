/*
 * Follows the music through its changes by reading the volume before each step, and checks a sound
 * that waits after its object is shown. The fades run over game steps, so a test starts one and
 * then lets volumesOver() advance the app and collect the values.
 */
#include "frontend/sound_playback.h"

#include <gmock/gmock.h>

#include "core/game_mnger.h"
#include "scene/sounds.h"

namespace {

class MusicChange : public testing::Test {
protected:
    MusicChange() {
        buildSounds(sound_);
        app_.step();
    }

    AudioSource& music() { return *sound_.AS_BgmGamePlay; }

    /// Every volume that the music takes in the next seconds, in hundredths.
    std::vector<int> volumesOver(int duration) {
        std::vector<int> volumes;
        for (int step = 0; step < duration * 60; ++step, app_.step()) {
            const auto volume = static_cast<int>(std::lround(music().volume() * 100));
            // Repeats are dropped, so the list shows each level once, however long it lasted.
            if (volumes.empty() || volumes.back() != volume) volumes.push_back(volume);
        }
        return volumes;
    }

    engine::App app_;
    SoundPlayback& sound_ = app_.scene().root().add("Manager").add<SoundPlayback>();
};

TEST_F(MusicChange, FadesOutSwitchesAndFadesInEvenWhileMuted) {
    music().setMuted(true);
    sound_.BgmPlay(bgm::Boss, 0.8F, 5);
    EXPECT_EQ(music().clip(), "music/lobby");
    // The first reading, 48, is taken before any step has passed. The volume moves by 12 down to 0
    // and up again, goes past the target to 84 and is then set to exactly 80.
    EXPECT_THAT(volumesOver(4), testing::ElementsAre(48, 36, 24, 12, 0, 12, 24, 36, 48, 60, 72, 84, 80));
    EXPECT_EQ(music().clip(), "music/boss");
    EXPECT_TRUE(music().playing());
    EXPECT_TRUE(music().muted());
}

TEST_F(MusicChange, FromSilenceOrWithNoTimerItSwitchesAtOnce) {
    // A volume of 1e-8 counts as silence too, although it is not zero.
    for (const auto& [volume, timer] : {std::pair{0.F, 0.F}, {0.F, 10.F}, {1e-8F, 5.F}, {0.3F, 0.F}}) {
        music().setClip("music/lobby");
        music().setVolume(volume);
        sound_.BgmPlay(bgm::Endless, 0.6F, timer);
        EXPECT_EQ(music().clip(), "music/endless");
        // The clip changes within the call, but the volume follows in a later step, so the old
        // value is still read first.
        EXPECT_THAT(volumesOver(1), testing::ElementsAre(std::lround(volume * 100), 60));
    }
}

TEST_F(MusicChange, StandsStillWhileTheGameIsPaused) {
    sound_.BgmDealy();
    setTimeScale(0);
    // One value in sixty steps means that the fade did not move while time stood still.
    EXPECT_THAT(volumesOver(1), testing::ElementsAre(48));
    setTimeScale(1);
    EXPECT_EQ(volumesOver(3).back(), 60);
}

TEST(SoundWhenShown, GoesByTheEffectsSwitchAsItStandsWhenTheWaitEnds) {
    GameMnger manager;
    engine::App app;
    Object& banner = app.scene().root().add("Banner").hide();
    soundWhenShown(banner, "defeat", 0.5F);
    const auto run = [&](int steps) {
        while (steps-- > 0) app.step();
        return banner.get<AudioSource>().playing();
    };

    // The wait of half a second ends between the two runs of 20 steps. The switch is turned over
    // in that gap, so a value remembered from the start would give the wrong answer both times.
    // Here 0 lets the sound play and 1 keeps it silent.
    for (const int mutedAtTheEnd : {0, 1}) {
        manager.NUM_sfx = 1 - mutedAtTheEnd;
        banner.reshow();
        EXPECT_FALSE(run(20));
        manager.NUM_sfx = mutedAtTheEnd;
        EXPECT_EQ(run(20), mutedAtTheEnd == 0);
    }
}

}  // namespace
