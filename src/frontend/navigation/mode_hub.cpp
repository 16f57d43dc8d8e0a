/*
 * Opens and closes the map and leads from it into the game's modes. Go_Map notes the state it came
 * from, celebrates a fresh victory, clears the marks of the last mode and dresses the icons;
 * Close_Map returns to the missions or the lobby by the mark that Go_Map left. The mode openers
 * set GM->GS, put the map away with Off_MapMenu and fill their own menu, after passGate or the
 * raid's own check has let the player in. The medal counter is shared and moves into whichever
 * medal mode opens.
 */
#include "frontend/navigation/mode_hub.h"

#include <utility>

#include "core/game_mnger.h"
#include "core/stage_table.h"
#include "daily/daily_reward.h"
#include "daily/star_reward.h"
#include "hangar/player_select.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/chosen_mode.h"
#include "modes/missions/game_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"

void ModeHub::On_MapMenu() {
    OBJ_MapMenu->show();
    GM->Scroll_mapSelect->object().setLocalPosition({0, 30.3F, 0});
}

void ModeHub::Off_MapMenu() {
    OBJ_MapMenu->hide();
    // The scroll is not hidden but parked 5000 units to the side, so On_MapMenu has to move it
    // back.
    GM->Scroll_mapSelect->object().setLocalPosition({5000, 30.3F, 0});
}

void ModeHub::Go_Map() {
    if (GM->playing()) return;
    GM->OBJ_PlayerUpgradeMenu->hide();
    GM->OBJ_DronUpgradeMenu->hide();
    // Sets the new state and keeps the old one, which decides between the branches below.
    const GameState from = std::exchange(GM->GS, GameState::MapMenu);
    if (from == GameState::MapSelectMenu) {
        GM->OBJ_Alarm[Alarm::HangarShortcut]->child(0).hide();
        if (GM->OK_stageClear) celebrateVictory();
    } else if (from == GameState::DailyMissionMenu) {
        GM->OK_fromMission = true;
    }
    forgetChosenMode();
    GM->OK_fromMapSelect = false;

    GM->showLobby(false);
    On_MapMenu();
    GM->OBJ_MapSelectMenu->hide();
    GM->OBJ_DailyMissionMenu->hide();
    GM->OBJ_IconBarMenu->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();
    GM->holdBackOnMap();

    get<StarReward>().CheckStarReward();
    slideIconsIn();
    colourIcons();
    GM->reportLevelUps();
}

void ModeHub::celebrateVictory() {
    askForRating();
    for (const auto& effect : GM->Eff_missionClear) effect->hide();
    offerFreePlane();
    if (GM->OK_firstClear) start<&StageMap::Effect_UnlockNewPlaneStage>();
    // Cleared so that one win is celebrated once, however often the map is reopened.
    GM->OK_stageClear = false;
}

void ModeHub::askForRating() {
    const bool indonesian = GM->NUM_Language == 9;
    // The review value counts the requests made and picks the next threshold. Starting at 0, a
    // NUM_lastClearLevel of 12 passes 11 and saves 1, so the next request waits for 30. When
    // indonesian holds, the first waits for 23 and saves 2, skipping straight to 51. Past the
    // third entry nothing more is asked.
    const std::array dueAt{indonesian ? 23 : 11, 30, 51};
    const int asked = Prefs::GetInt("review");
    if (asked < 0 || asked >= std::ssize(dueAt) || GM->NUM_lastClearLevel < dueAt[asked]) return;
    // Saved before the pop-up appears, so a request dropped because a run began within the half
    // second still counts as made.
    Prefs::SetInt("review", asked == 0 && indonesian ? 2 : asked + 1);
    GM->AS_cancel->play();
    callAfter(0.5F, [] {
        if (!GM->playing()) GM->Go_Review();
    });
}

void ModeHub::offerFreePlane() {
    struct Offer {
        int plane;
        int stage;
        bool needsDifficulty;
    };
    // The first plane still locked decides the outcome. If plane 1 is owned and plane 2 is not,
    // NUM_lastClearLevel must be at least 41 and the stars saved for stage 40 must exceed the
    // card's NUM_unlockDifficult; plane 4 is not looked at until plane 2 is unlocked.
    for (const auto [plane, stage, needsDifficulty] : {Offer{1, 21, false}, Offer{2, 40, true}, Offer{4, 60, true}}) {
        auto& card = GM->planeEntry(plane);
        if (card.NUM_playerUnlock != 0) continue;
        const bool hardEnough = !needsDifficulty || Prefs::GetInt(stages::starsKey(stage)) > card.NUM_unlockDifficult;
        if (GM->NUM_lastClearLevel > stage && hardEnough) card.Unlock_PlaneFree();
        return;  // the later planes wait their turn
    }
}

void ModeHub::slideIconsIn() {
    const auto slide = [](Object& icon, Vec2 from, float toX, float delay) {
        // An earlier slide still running would fight the new start position, so it is stopped
        // first. The tween moves x alone, so the starting y is also the final height.
        tween::kill(icon);
        icon.setLocalPosition({from, 0});
        tween::localMoveX(icon, toX, 0.5F).ease(Ease::OutBack).delay(delay);
    };
    slide(OBJ_colletStarUi->child(0), {300, 0}, 0, 0.3F);
    slide(OBJ_colletStarUi->child(1), {300, 0}, 0, 0.5F);
    slide(OBJ_infinityIcon->child(0), {300, 250}, 0, 0.6F);
    slide(OBJ_raidIcon->child(0), {-150, 600}, 150, 0.3F);
    slide(OBJ_challengeIcon->child(0), {-150, 250}, 150, 0.4F);
    slide(OBJ_sMissionIcon->child(0), {-150, -100}, 150, 0.5F);
    slide(OBJ_WeeklyBossIcon->child(0), {-150, -450}, 150, 0.6F);
}

void ModeHub::colourIcons() {
    // The raid's icon is not painted here: its children are in another order, and index 1, the
    // plate in the others, is its badge.
    const auto paint = [](const Object& icon, Label& caption, int gate, Color plateColour, Color captionColour) {
        constexpr Color locked = Color::bytes(130, 150, 160);
        // Strictly greater, as in passGate: a NUM_lastClearLevel of 20 leaves gate 20 shut and 21
        // opens it.
        const bool open = GM->NUM_lastClearLevel > gate;
        icon.child(0).child(ModeIconPart::Plate).get<Image>().color = open ? plateColour : locked;
        caption.color = open ? captionColour : locked;
    };
    constexpr Color blue = Color::bytes(0, 125, 255);
    constexpr Color teal = Color::bytes(0, 160, 200);
    constexpr Color pink = Color::bytes(255, 0, 140);
    const LocalizingMnger& texts = *GM->LocalMng;
    paint(*OBJ_challengeIcon, *texts.TXT_challenge[19], ModeGate::Challenges, Color::bytes(255, 160, 0),
          Color::bytes(240, 135, 0));
    paint(*OBJ_sMissionIcon, *texts.TXT_sMission[1], ModeGate::SpecialMissions, blue, blue);
    paint(*OBJ_infinityIcon, OBJ_infinityIcon->child(0).child(ModeIconPart::Caption).get<Label>(), ModeGate::Endless,
          teal, teal);
    paint(*OBJ_WeeklyBossIcon, *texts.TXT_weeklyBoss[1], ModeGate::WeeklyBoss, pink, pink);
}

void ModeHub::Close_Map() {
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->OBJ_IconBarMenu->show();
    GM->OK_stageClear = false;
    std::exchange(GM->OK_fromMission, false) ? GM->Go_DailyMission() : GM->Go_Lobby();
}

bool ModeHub::passGate(int stage) {
    const bool open = GM->NUM_lastClearLevel > stage;
    if (!open) GM->Go_LockMessagePopup(stage);
    return open;
}

void ModeHub::moveMedalCounterTo(Object& menu) {
    Object& counter = *GM->TXT_medal->object().parent();
    counter.setParent(menu, false);
    counter.setLocalPosition({-607, 1027, 0});
}

void ModeHub::openMedalMode(Object& menu, int badge) {
    Off_MapMenu();
    moveMedalCounterTo(menu.show());
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    GM->OBJ_IconBtn[IconBtn::MedalShop]->show();
    GM->OBJ_Alarm[badge]->hide();
}

void ModeHub::Go_ChallengeMode() {
    if (!passGate(ModeGate::Challenges)) return;
    GM->GS = GameState::ChallengeMenu;
    openMedalMode(*OBJ_ChallengeMenu, Alarm::Challenges);
    get<DailyReward>().TXT_RestTimer->object().setParent(*OBJ_ChallengeMenu);
    GM->layOutTabs(IconBtn::Quests, GM->LocalMng->STR_challenge[0]);

    auto& challenges = get<ChallengeMode>();
    challenges.Eff_challengeClear->hide();
    // A new day draws all three together, so a stage lost from a damaged save is drawn again with the others.
    if (std::ranges::count(challenges.NUM_challengeStage, 0) > 0) {
        challenges.Set_ChallengeStage();
        challenges.StartChallenge();
    }
}

void ModeHub::Go_ChallengeMapSelect(int difficulty) {
    GM->GS = GameState::ChallengeMapselect;
    OBJ_ChallengeMapSelect->show();
    OBJ_ChallengeMenu->hide();
    GM->OBJ_IconBtn[IconBtn::MedalShop]->hide();
    get<ChallengeMode>().NUM_tempDiifcult = difficulty;
    get<ChallengeMode>().Challenge_MissionCheck();
    // Difficulty 0 costs 4 energy and difficulty 2 costs 6. The raid writes its own cost to the
    // same field.
    GM->NUM_needEnergy = difficulty + 4;
    TXT_NeedEnergyChall->format("X{0}", GM->NUM_needEnergy);
}

void ModeHub::Go_SpecialMission() {
    if (!passGate(ModeGate::SpecialMissions)) return;
    GM->GS = GameState::SpecialMission;
    openMedalMode(*OBJ_SMissionMenu, Alarm::SpecialMissions);
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    get<DailyReward>().TXT_RestTimer->object().setParent(*OBJ_SMissionMenu);
    get<GameMode>().Check_sMissionResult();
}

void ModeHub::Go_SpecialMissionSelect(int Mode) {
    GM->GS = GameState::SpecialMissionSelect;
    OBJ_SMissionMenu->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();
    GM->OBJ_IconBtn[IconBtn::MedalShop]->hide();

    auto& missions = get<GameMode>();
    missions.OBJ_selectMenu->show();
    missions.OBJ_resultMenu->hide();
    // Mode counts from 1 while the texts count from 0, so Mode 3 reads entry 2.
    missions.TXT_sMissionTitle->setText(GM->LocalMng->STR_sMissionName.at(Mode - 1));
    missions.TXT_sMissionInfo->setText(GM->LocalMng->STR_sMissionInfo.at(Mode - 1));
    // Must be set before selectSavedMissionDifficulty, which builds its key from it, such as
    // modeDifficult3 for Mode 3.
    GM->NUM_gameMode = Mode;
    selectSavedMissionDifficulty();
    OBJ_SMissionSelectMenu->show();
}

void ModeHub::selectSavedMissionDifficulty() {
    get<GameMode>().Select_Difficulty(Prefs::GetInt(formatText("modeDifficult{0}", GM->NUM_gameMode)));
}

void ModeHub::Go_WeeklyBoss() {
    if (!passGate(ModeGate::WeeklyBoss)) return;
    GM->GS = GameState::WeeklyBoss;
    openMedalMode(*OBJ_WeeklyBossMenu, Alarm::WeeklyBoss);
    GM->weeklyBoss->Check_Weekly();
}

void ModeHub::Go_RaidMenu() {
    if (RaidMnger::unlocked()) {
        GM->GS = GameState::RaidMenu;
        OBJ_RaidMene->show();
        Off_MapMenu();
        GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();

        auto& raid = get<RaidMnger>();
        get<DailyReward>().RaidDealyTimer_start();
        raid.BossHpCheck();
        GM->NUM_needEnergy = 6;
        TXT_NeedEnergyRaid->format("X{0}", GM->NUM_needEnergy);
    } else {
        GM->Go_LockMessagePopup(ModeGate::Raid);
    }
    // Runs for a locked raid too, so the badge goes away either way.
    GM->OBJ_Alarm[Alarm::Raid]->hide();
}

void ModeHub::Go_StarRewardMenu() {
    GM->GS = GameState::StarRewardMenu;
    OBJ_StarRewardPopup->show();
    Off_MapMenu();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    const auto& rewards = get<StarReward>();
    const auto lastRow = static_cast<float>(std::ssize(rewards.OBJ_starReward) - 1);
    // Scrolls further down the more rewards are done: with 21 rows and 5 done, 1 - 5/20 gives
    // 0.75. With 21 done the result would be -0.05, so it is clamped to 0.
    rewards.scrollRect->setPosition(clamp01(1 - static_cast<float>(rewards.NUM_doneStarReward) / lastRow));
}
