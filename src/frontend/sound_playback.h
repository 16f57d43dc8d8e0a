#pragma once

#include "engine/engine.h"

/// Positions in `BgmClip`. The stage tunes are played in turn.
namespace bgm {
enum Tune { Lobby, Boss, Stage1, Stage2, Stage3, Endless };
}

/// Positions in `SfxClip`.
namespace sfx {
enum Effect { FlyOff, Warning, Fanfare, Shuffle, TakeOff };
}

/// The game's shared sounds and its music. It works on clips and volumes only: muting is the options' business.
class SoundPlayback : public virtual Component {
public:
    Ref<AudioSource> AS_playerExplosion;
    Ref<AudioSource> AS_EnemyExplosion_Big;
    Ref<AudioSource> AS_respwan;
    Ref<AudioSource> AS_playerSkillFire;
    Ref<AudioSource> AS_playerShot;
    Ref<AudioSource> AS_playerDamage;
    Ref<AudioSource> AS_enemyDamage;
    Ref<AudioSource> AS_enemyMissileDamage;
    Ref<AudioSource> AS_getCoin;
    Ref<AudioSource> AS_cancel;
    Ref<AudioSource> AS_ShieldOff;
    Ref<AudioSource> AS_Rocket;
    Ref<AudioSource> AS_Evolve;
    Ref<AudioSource> AS_click;
    Ref<AudioSource> AS_Unlock;
    Ref<AudioSource> AS_FireGun;
    /// Plays the clips of `SfxClip`, one at a time.
    Ref<AudioSource> AS_etc;
    Ref<AudioSource> AS_BgmGamePlay;

    std::vector<std::string> BgmClip;
    std::vector<std::string> SfxClip;

    /// All sources but the music's: the ones that the effects switch mutes.
    std::array<Ref<AudioSource>*, 17> effectSources();

    void SfxPlay(int Num_clip, float Num_vol);
    void BgmPlay(int bgm, float Vol, float timer) { start<&SoundPlayback::SoundVolumeCtrl>(bgm, Vol, timer); }
    void playLobbyMusic() { BgmPlay(bgm::Lobby, 0.6F, 5); }
    /// Called a second after a run has ended.
    void BgmDealy() { playLobbyMusic(); }

    /// Fades the music out in `timer` steps, switches it, and fades it in to `Vol` by steps of the same size. From
    /// silence, or with a timer of 0, it switches at once.
    Routine SoundVolumeCtrl(int bgm, float Vol, float timer);
};
