#pragma once

#include "core/stage/bonus_missions.h"
#include "engine/engine.h"

class LevelSelect;

/// The children of OBJ_ResultMenu. The stars and the button appear as the sequence reaches them.
enum class ResultChild { Victory, Defeat, Stars, DoneButton };

/// The result of a campaign stage or a plane stage, played out on its card.
class ResultScreen : public virtual Component {
public:
    Ref<Object> OBJ_ResultMenu;
    Ref<Label> TXT_earnedCoin;

    Routine Go_Result(bool OK_Victory);

    /// The map's button of the stage on the card.
    LevelSelect& currentStageButton() const;

private:
    void openResult(bool won);
    Routine playDefeat();
    Routine playVictory();
    void payRewards();
    Routine revealRewards();
    void addStar(int stars);
    void startNextGuide();

    BonusMissions::Winnings winnings_;
};
