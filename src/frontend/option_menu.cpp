/*
 * Keeps the player's settings in step between Prefs, the NUM_ fields and what is seen or heard.
 * The load methods read Prefs into the fields; a tap changes the setting and stores it. Both then
 * run the same apply or show helper, so a restart and a tap end in the same state. Sensitivity is
 * held by its slider instead, and the language is handed to the text catalogue.
 */
#include "frontend/option_menu.h"

#include "core/game_mnger.h"
#include "core/screen_edges.h"
#include "daily/daily_reward.h"
#include "daily/quest_manager.h"
#include "economy/random_box.h"
#include "frontend/drop_in.h"
#include "frontend/vibration.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/weekly/weekly_boss.h"
#include "services/social_mnger.h"

void OptionMenu::loadControlOptions() {
    NUM_control = Prefs::GetInt("control");
    // Any other stored number leaves the buttons and their marks where they are.
    if (NUM_control == 0 || NUM_control == 1) applyButtonSide(*GM->OBJ_GameplayUI_R);
    NUM_controlFinger = Prefs::GetInt("control_fingerMove");
    applySteering();
    // Stored on the first start, so that the read below finds a value.
    if (!Prefs::HasKey("ControlSensitivity")) Prefs::SetFloat("ControlSensitivity", 1.3F);
    Slider_ControlSensitivity->setValue(Prefs::GetFloat("ControlSensitivity"));
}

void OptionMenu::loadLanguage() {
    // The device's language is not saved here, so it is asked for again at each start until the
    // player picks one.
    if (!Prefs::HasKey("Language")) return GM->LocalMng->LocalizingMngerStart();
    NUM_Language = Prefs::GetInt("Language");
    GM->LocalMng->applyLanguage(NUM_Language);
}

void OptionMenu::loadSoundOptions() {
    NUM_bgm = Prefs::GetInt("bgm");
    NUM_sfx = Prefs::GetInt("sfx");
    applyMutes();
}

void OptionMenu::Go_Option() {
    GM->AS_click->play();
    GM->GS = GameState::OptionMenu;
    dropIn(*OBJ_OptionMenu, 70, -85);
    if (Prefs::GetInt("BannerClick") >= 1) GM->OBJ_Banner->hide();
}

void OptionMenu::Close_Option() {
    GM->GS = GameState::Lobby;
    OBJ_OptionMenu->hide();
    // A moved slider is stored on closing, not while it moves.
    Prefs::SetFloat("ControlSensitivity", Slider_ControlSensitivity->value());
}

void OptionMenu::Close_OptionBackground() { GM->GS == GameState::OptionMenu ? Close_Option() : GM->Close_PauseMenu(); }

// Flips the stored value and reloads it: 0 becomes 1, anything else 0.
void OptionMenu::SetBgm() {
    Prefs::SetInt("bgm", Prefs::GetInt("bgm") == 0 ? 1 : 0);
    loadSoundOptions();
}

void OptionMenu::SetSfx() {
    NUM_sfx = NUM_sfx == 0 ? 1 : 0;
    Prefs::SetInt("sfx", NUM_sfx);
    applyMutes();
}

// Only 1 mutes. The effect list holds pointers to the references, hence the double step to reach a
// source.
void OptionMenu::applyMutes() {
    OBJ_bgmOn->setActive(NUM_bgm != 1);
    GM->AS_BgmGamePlay->setMuted(NUM_bgm == 1);
    OBJ_sfxOn->setActive(NUM_sfx != 1);
    for (const auto& source : GM->effectSources()) (*source)->setMuted(NUM_sfx == 1);
}

void OptionMenu::chooseButtonSide(int side) {
    if (NUM_control == side) return;
    NUM_control = side;
    Prefs::SetInt("control", side);
    applyButtonSide(*GM->OBJ_GameplayUI_L);
}

void OptionMenu::applyButtonSide(const Object& level) {
    const bool left = NUM_control == 0;
    OBJ_controlOnL->setActive(left);
    OBJ_controlOnR->setActive(!left);
    Object& buttons = *GM->OBJ_GameplayUI_Item;
    moveToEdge(buttons, left ? ScreenEdge::Left : ScreenEdge::Right, level);
    // The sign mirrors the two buttons: x is 140 at the left edge and -140 at the right, with the
    // heights unchanged.
    const float inset = left ? 140 : -140;
    buttons.child(0).setLocalPosition({inset, -1055, 0});
    buttons.child(1).setLocalPosition({inset, -750, 0});
}

void OptionMenu::chooseSteering(int steering) {
    if (NUM_controlFinger == steering) return;
    NUM_controlFinger = steering;
    Prefs::SetInt("control_fingerMove", steering);
    applySteering();
}

void OptionMenu::applySteering() {
    OBJ_controlFreeMove->setActive(NUM_controlFinger == 0);
    OBJ_controlFingerMove->setActive(NUM_controlFinger != 0);
}

// With nothing saved yet, vibration starts at full, level 2.
void OptionMenu::Check_vibrate() {
    NUM_vibrate = Prefs::HasKey("Vibrate") ? Prefs::GetInt("Vibrate") : 2;
    showVibrationLevel();
}

// Steps 0, 1, 2 and back to 0, or just 0, 1, 0 where level 2 is not ready. A stored 2 on such a
// device fails the range test and goes to 0. The new level is then felt at once.
void OptionMenu::SetVibrate() {
    const int highest = Vibration::OK_vibrateRaedy ? 2 : 1;
    NUM_vibrate = NUM_vibrate >= 0 && NUM_vibrate < highest ? NUM_vibrate + 1 : 0;
    Prefs::SetInt("Vibrate", NUM_vibrate);
    showVibrationLevel();
    if (NUM_vibrate == 1) Vibration::CreateOneShot_Level1(50, 200);
    if (NUM_vibrate == 2) Vibration::CreateOneShot(50);
}

// The level marks are children of OBJ_vibrateOn, so hiding it at level 0 hides both.
void OptionMenu::showVibrationLevel() {
    if (NUM_vibrate < 0 || NUM_vibrate > 2) return;
    OBJ_vibrateOn->setActive(NUM_vibrate != 0);
    OBJ_vibrateOn->child(0).setActive(NUM_vibrate != 2);
    OBJ_vibrateOn->child(1).setActive(NUM_vibrate == 2);
}

void OptionMenu::Go_Language() {
    GM->OK_LanguageMenu = true;
    OBJ_LanguageMenu->show();
    for (int language = 0; language < std::ssize(languageHeaders); ++language) {
        // The current language cannot be picked again. Language 3, for instance, is child 2 + 3 =
        // 5.
        OBJ_LanguageMenu->child(firstLanguageButton + language).get<Button>().setInteractable(language != NUM_Language);
    }
}

void OptionMenu::Close_Language() {
    GM->OK_LanguageMenu = false;
    OBJ_LanguageMenu->hide();
}

// The catalogue has to change first, because the calls further down take their texts from it.
void OptionMenu::Set_Language(int NUM_lang) {
    GM->LocalMng->applyLanguage(NUM_lang);
    NUM_Language = NUM_lang;
    Prefs::SetInt("Language", NUM_lang);

    // These copied their texts earlier and do not redraw when they open.
    GM->social->Set_ScoreLanguage();
    get<ChallengeMode>().StartChallenge();
    get<RandomBox>().Start_RandomBox();
    get<QuestManager>().Set_QuestText();
    get<DailyReward>().SRT_reset = GM->LocalMng->STR_ResetTime[0];
    GM->weeklyBoss->Check_WeeklyBossMenu();
    Close_Language();
}
