/*
 * Gates both buttons by their gauges: a press does its work only at a full gauge, then starts a
 * routine that empties the gauge, refills it frame by frame and enables the button again. Bombs
 * also need a count above zero, which gainBomb and BombCooltime both consult to decide whether the
 * button is usable. The bomb and the ultimate share the plane's shield, so the end of one must not
 * take it from the other.
 */
#include "player/bomb_and_skill.h"

#include "core/game_mnger.h"
#include "daily/quest_manager.h"
#include "frontend/vibration.h"
#include "player/planes.h"
#include "player/player.h"
#include "world/plane_target.h"

namespace {

bool isFull(const Slider& gauge) { return gauge.value() == gauge.maxValue(); }

bool hasUltimatePerk() { return GM->NUM_PlayerGrade[GM->NUM_currentPlayer] >= planes::ultimatePerkGrade; }

/// A lone finger on a button must not pull the plane there; a second finger leaves the first one steering.
void lockSteeringFinger() {
    // No touches, as with a mouse, or a single touch sets the lock; two or more clear it.
    if (input().pointerHeld()) GM->OK_FingerMovingLock = input().touchCount() < 2;
}

// The rate is in gauge units per second. The loop ends only when the value equals the maximum
// exactly, so it relies on the slider stopping there.
Routine refill(Ref<Slider> gauge, float rate) {
    gauge->setValue(0);
    while (!isFull(*gauge)) {
        co_await nextFrame();
        gauge->setValue(gauge->value() + rate * deltaTime());
    }
}

}  // namespace

void BombAndSkill::Skill_Bomb01() {
    lockSteeringFinger();
    if (!isFull(*BombSlider) || NUM_bombItem == 0) return;

    // The bomb is taken before the cooldown starts, since BombCooltime decides by the remaining
    // count whether the gauge comes back.
    TXT_bombItem->setNumber(--NUM_bombItem);
    flownPlane().OK_shield = true;
    callAfter<&BombAndSkill::Skill_BombShieldOff>(2);
    launchBomb(GM->NUM_currentPlayer);
    start<&BombAndSkill::BombCooltime>();

    auto& quests = get<QuestManager>();
    quests.Check_SecretQuest(SecretQuest::Bombs);
    // The counter goes on rising, so the second bomb alone reports this quest.
    if (++quests.OK_secretQuest6 == 2) quests.Check_SecretQuest(SecretQuest::SecondBombs);
}

void BombAndSkill::Skill_BombShieldOff() {
    const bool ultimateShields = planes::hasUltimateShield(GM->NUM_currentPlayer) && hasUltimatePerk();
    // While an ultimate that brings its own shield is firing, the shield stays up past the bomb's
    // two seconds.
    if (!ultimateShields || !flownPlane().OK_SkillFire) ShieldOff();
}

void BombAndSkill::ShieldOff() { flownPlane().ShieldOff(); }

void BombAndSkill::gainBomb() {
    // During a cooldown only the count rises; BombCooltime sees it at the end and enables the
    // button.
    if (isFull(*BombSlider)) {
        BTN_bomb->setInteractable(true);
        BombSlider->object().show();
    }
    TXT_bombItem->setNumber(++NUM_bombItem);
}

Routine BombAndSkill::BombCooltime() {
    BTN_bomb->setInteractable(false);
    co_await refill(BombSlider, 10);
    if (NUM_bombItem > 0) {
        BTN_bomb->setInteractable(true);
    } else {
        BombSlider->object().hide();
    }
}

void BombAndSkill::Skill_Powup01() {
    lockSteeringFinger();
    if (!isFull(*SkillSlider)) return;
    Vibration::CreateOneShot(5);
    flownPlane().UltimateShotStart();
    start<&BombAndSkill::SkillCooltime>();
}

Routine BombAndSkill::SkillCooltime() {
    const int rank = Prefs::GetInt("AbilityRank4");
    // At the usual 0.5 per second these maxima take 96, 108 and 120 seconds to fill.
    SkillSlider->setMaxValue(rank > 7 ? 48 : rank > 3 ? 54 : 60);
    // The perk gives planes without an ultimate shield one refill at 10 per second: 6 seconds for
    // a gauge of 60.
    const bool quick = hasUltimatePerk() && !planes::hasUltimateShield(GM->NUM_currentPlayer) && !OK_usedCooltimeReset;
    if (quick) OK_usedCooltimeReset = true;

    BTN_skill->setInteractable(false);
    co_await refill(SkillSlider, quick ? 10 : 0.5F);
    BTN_skill->setInteractable(true);
}

Routine BombAndSkill::Tutorial_Bomb() {
    enum class Lesson { Bomb, Skill, Reward } lesson = Lesson::Bomb;
    Object& bombHint = BTN_bomb->object().child(buttonHint).show();
    Object& skillHint = BTN_skill->object().child(buttonHint).hide();

    while (GM->GS != GameState::MapSelectMenu) {
        // A count of zero is the sign that the bomb was used. The skill lesson likewise ends when
        // its button goes off.
        if (lesson == Lesson::Bomb && NUM_bombItem == 0) {
            bombHint.hide();
            lesson = Lesson::Skill;
            co_await seconds(2);
        } else if (lesson == Lesson::Skill) {
            skillHint.setActive(BTN_skill->interactable());
            if (!BTN_skill->interactable()) {
                lesson = Lesson::Reward;
                co_await seconds(3);
            }
        } else if (lesson == Lesson::Reward && isFull(*BombSlider)) {
            gainBomb();
            // The refill is cut short, so its closing steps, a full gauge and an enabled button,
            // are done here.
            stop<&BombAndSkill::SkillCooltime>();
            SkillSlider->setValue(SkillSlider->maxValue());
            SkillSlider->object().show();
            BTN_skill->setInteractable(true);
            break;
        }
        co_await seconds(0.1F);
        co_await nextFrame();
    }
    bombHint.hide();
    skillHint.hide();
}

void BombAndSkill::On_BuffText() {
    showBuffTexts(true);
    // Drops a pending hide, so that a repeated call shows the texts for a full two seconds again.
    cancelCall<&BombAndSkill::Off_BuffText>();
    callAfter<&BombAndSkill::Off_BuffText>(2);
}

void BombAndSkill::showBuffTexts(bool shown) {
    for (Object* icon : OBJ_BuffIcon) icon->child(buffIconLabel).get<Label>().setEnabled(shown);
}
