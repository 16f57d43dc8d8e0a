#include "economy/roulette_manager.h"

#include "core/game_mnger.h"
#include "economy/random_box.h"

void Roulette_Manager::Start_Spin() {
    // The advert's reward comes a moment after the advert, which is time enough to leave.
    if (GM->GS == GameState::Lobby) GM->Go_RandomBox();
    buttonSpin->setInteractable(false);
    roulette->Spin([this](const RoulettePieceData& slice) { EndOfSpin(slice); });
    GM->get<RandomBox>().Start_Roulette();
}

void Roulette_Manager::EndOfSpin(const RoulettePieceData& selectedData) const {
    buttonSpin->setInteractable(true);
    GM->get<RandomBox>().Get_RouletteReward(selectedData.index);
}

void Roulette_Manager::showChances(bool shown) const {
    GM->AS_click->play();
    Obj_RouletteChance->setActive(shown);
    Btn_InfoClose->setActive(shown);
}
