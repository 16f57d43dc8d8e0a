/*
 * Keeps the raid's progress between sessions, starts its runs and resets it by day and by period.
 * The saved values are the source and the fields are their copy, so the resets write the saved
 * values first and let Raid_Load and BossHpCheck read them back. The period reset ends with the
 * daily one, so it also frees the planes and moves the boost on. Both do nothing until the raid is
 * unlocked.
 */
#include "modes/raid/raid_mnger.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "core/stage_table.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"

namespace {

constexpr int raidBuffCount = craftCount / 2;
constexpr int raidLevel = 30;

}  // namespace

bool RaidMnger::unlocked() { return Prefs::GetInt(stages::starsKey(ModeGate::Raid)) > 0; }

void RaidMnger::showIconOpen(bool open) {
    const Color color = open ? Color::bytes(212, 0, 254) : Color::bytes(130, 150, 160);
    const Object& icon = GM->OBJ_raidIcon->child(0);
    icon.child(RaidIconPart::OpenMark).setActive(open);
    icon.child(RaidIconPart::Plate).get<Image>().color = color;
    GM->LocalMng->TXT_raid[3]->color = color;
}

void RaidMnger::Raid_Load() {
    RaidPlane_OFF();
    NUM_raidReward = Prefs::GetInt("Raid_Reward");
    NUM_bossDamage = Prefs::GetFloat("Raid_BossDamage");
    NUM_bestScore = Prefs::GetInt("Raid_BestScore");
    NUM_scroeResult = Prefs::GetInt("Raid_Score");
    for (Slider* bar : {bossHpSlider, bossHpSliderDamage}) {
        bar->setMaxValue(NUM_bossHp);
        bar->setValue(NUM_bossDamage);
    }
    // On the open screen the count-up keeps the score.
    if (GM->GS != GameState::RaidMenu) TXT_raidScore->setText(GM->LocalMng->STR_Ranking[2] + ": 0");
    showIconOpen(unlocked() && bossAlive());

    // Only the first boost is random; each daily reset then moves it on by one.
    if (!Prefs::HasKey("Raid_Buff")) Prefs::SetInt("Raid_Buff", randomIndex(raidBuffCount));
    NUM_raidBuff = savedIndex("Raid_Buff", raidBuffCount);
    // With eight planes the boost runs from 0 to 3, and boost 1 means planes 1 and 5.
    NUM_buffPlane = {NUM_raidBuff, NUM_raidBuff + raidBuffCount};
    for (std::size_t i = 0; i < NUM_buffPlane.size(); ++i) {
        IMG_buff[i]->picture = GM->IMG_AirplanePiece[NUM_buffPlane[i]];
        IMG_buff[i + NUM_buffPlane.size()]->picture = GM->IMG_DronePiece[NUM_buffPlane[i]];
    }
}

void RaidMnger::PlayRaid() {
    // Empties the slot but leaves NUM_raidPlane alone, which the lending and the used mark below
    // still need.
    RaidPlane_OFF();
    GM->OK_raid = true;
    GM->NUM_currentDifficulty = Easy;
    GM->NUM_currentLevel = raidLevel;
    lend(NUM_raidPlane, NUM_raidDrone);
    GM->GameStart_NotStageMode();
    // Marked at the start of the run, so the plane is used up whatever the outcome.
    OK_usedPlane = saveUsedPlane("Raid_Plane", NUM_raidPlane);
}

void RaidMnger::ReturnPlane() { GM->returnOwnCraft(); }

void RaidMnger::RaidPlane_Check() { OK_usedPlane = decodeUsedPlanes(Prefs::GetInt("Raid_Plane")); }

void RaidMnger::Reset_plane() {
    emptyPlaneSlot();
    emptyDroneSlot();
}

void RaidMnger::Raid_PlaneReset() {
    if (!unlocked()) return;
    OK_usedPlane = {};
    Prefs::SetInt("Raid_Plane", 0);
    // Wraps round: after boost 3 comes 0.
    Prefs::SetInt("Raid_Buff", (NUM_raidBuff + 1) % raidBuffCount);
    Raid_Load();
}

void RaidMnger::Raid_Reset() {
    if (!unlocked()) return;
    // A kill that is still to be counted was one of the old boss.
    ++period;
    OK_bossDestroy = false;
    NUM_raidReward = NUM_scroeResult = 0;
    Prefs::SetInt("Raid_Reward", 0);
    Prefs::SetInt("Raid_Score", 0);
    Prefs::SetFloat("Raid_BossDamage", 0);
    // Reads the saved damage, so the zero has to be stored before this. NUM_bestScore is not
    // touched and outlives the period.
    BossHpCheck();
    Raid_PlaneReset();
}
