/*
 * Builds the game's audio sources as children of one "Sounds" object at the scene's root and
 * stores them in the fields through which the sound manager plays them. The music gets a looping
 * source that starts when it is enabled. A separate function gives a single object an effect of
 * its own, tied to when that object is shown.
 */
#include "scene/sounds.h"

#include "frontend/sound_ctrl.h"
#include "frontend/sound_playback.h"

void buildSounds(SoundPlayback& sound) {
    Object& speakers = sound.object().scene().root().add("Sounds");
    const auto source = [&](const std::string& clip, float volume = 1) -> AudioSource& {
        return speakers.add(clip).add<AudioSource>("sounds/" + clip, volume);
    };

    sound.AS_playerExplosion = source("explosion", 0.8F);
    sound.AS_EnemyExplosion_Big = source("explosion_big");
    sound.AS_respwan = source("power_up");
    sound.AS_playerSkillFire = source("missile", 0.6F);
    // The plane in flight puts its own clip into this one.
    sound.AS_playerShot = source("shot_1", 0.3F);
    sound.AS_playerDamage = source("player_hit");
    sound.AS_enemyDamage = source("hit");
    sound.AS_enemyMissileDamage = source("missile_hit");
    sound.AS_getCoin = source("coin");
    sound.AS_cancel = source("cancel");
    sound.AS_ShieldOff = source("shield_off");
    sound.AS_Rocket = source("alert");
    sound.AS_Evolve = source("evolve");
    sound.AS_click = source("click");
    sound.AS_Unlock = source("unlock");
    sound.AS_FireGun = source("flame");
    // Unlike the sources above, this one starts with no clip.
    sound.AS_etc = speakers.add("other").add<AudioSource>();

    sound.SfxClip = {"sounds/stage_clear", "sounds/warning", "sounds/fanfare", "sounds/wheel_tick", "sounds/take_off"};
    // The order counts: the music source below picks its first clip with the index bgm::Lobby, so
    // this list has to be filled first and keep in step with those indices.
    sound.BgmClip = {"music/lobby", "music/boss", "music/stage_1", "music/stage_2", "music/stage_3", "music/endless"};

    auto& music = speakers.add("music").add<AudioSource>(sound.BgmClip[bgm::Lobby], 0.6F);
    music.loop = true;
    music.playOnEnable = true;
    sound.AS_BgmGamePlay = music;
}

void soundWhenShown(Object& object, const std::string& effect, float delay) {
    object.add<AudioSource>("sounds/" + effect);
    object.add<SoundCtrl>().NUM_playTime = delay;
}
