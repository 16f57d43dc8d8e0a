/*
 * Fades between tunes and plays single effects through one shared source.
 */
#include "frontend/sound_playback.h"

// A new source needs its place here and a higher count, or the effects switch misses it.
std::array<Ref<AudioSource>*, 17> SoundPlayback::effectSources() {
    return {&AS_playerExplosion,
            &AS_EnemyExplosion_Big,
            &AS_respwan,
            &AS_playerSkillFire,
            &AS_playerShot,
            &AS_playerDamage,
            &AS_enemyDamage,
            &AS_enemyMissileDamage,
            &AS_getCoin,
            &AS_cancel,
            &AS_ShieldOff,
            &AS_Rocket,
            &AS_Evolve,
            &AS_click,
            &AS_Unlock,
            &AS_FireGun,
            &AS_etc};
}

void SoundPlayback::SfxPlay(int Num_clip, float Num_vol) {
    AS_etc->setClip(SfxClip.at(Num_clip));
    AS_etc->setVolume(Num_vol);
    AS_etc->play();
}

// `timer` counts steps, not seconds: volume 0.6 with 5 gives steps of 0.12.
Routine SoundPlayback::SoundVolumeCtrl(int bgm, float Vol, float timer) {
    // A fade can leave a rounding error in place of 0, and steps worked out from that would never reach `Vol`.
    constexpr float silence = 0.0001F;
    AudioSource& music = *AS_BgmGamePlay;
    const bool fades = timer > 0 && music.volume() > silence;
    const float step = fades ? music.volume() / timer : 0;

    while (fades && music.volume() > silence) {
        music.setVolume(music.volume() - step);
        co_await seconds(0.1F);
        co_await nextFrame();
    }
    music.setClip(BgmClip.at(bgm));
    music.play();
    // Runs once even without a fade, with a step of 0.
    do {
        music.setVolume(music.volume() + step);
        co_await seconds(0.2F);
        co_await nextFrame();
    } while (fades && music.volume() < Vol - silence);
    // Corrects a last step that went past `Vol`.
    music.setVolume(Vol);
}
