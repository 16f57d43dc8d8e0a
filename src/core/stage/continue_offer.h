#pragma once

#include "engine/engine.h"

/// The children of OBJ_ContinueMenu. Child 0 of the gem button is its price; the hint's label is two levels down.
enum class ContinueChild { Title, GemButton, AdvertButton, Count, Hint };

/// What follows the loss of the plane: the offer to continue, twice in a run, and after that game over.
class ContinueOffer : public virtual Component {
public:
    int NUM_continueUsed = 0;
    Ref<Object> OBJ_ContinueMenu;
    Ref<Object> OBJ_homeBtn;
    Ref<Label> TXT_countNember;

    void ContinueStart();
    /// Ends the offer, or the game-over sequence, wherever it stands.
    void ContinueStop();
    void Continue_Gem();
    void Continue_AD();
    void Continue();

    void GameOver();
    void Go_GameoverHome();
    void Go_GameoverReplay();
    void GameoverAd();

private:
    Routine ContinueCount();
    Routine GameOver2();
    void openOffer();
    int continuePrice() const { return NUM_continueUsed == 0 ? 10 : 20; }
    Button& offerButton(ContinueChild which) const { return OBJ_ContinueMenu->child(which).get<Button>(); }
};
