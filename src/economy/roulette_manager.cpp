#include "economy/roulette_manager.h"

#include "core/game_mnger.h"
#include "economy/random_box.h"

void Roulette_Manager::Start_Spin() {
    // The advert's reward comes a moment after the advert, which is time enough to leave or to start a box pick.
    if (GM->GS == GameState::Lobby) GM->Go_RandomBox();
    auto& box = GM->get<RandomBox>();
    if (GM->GS != GameState::RandomBoxMenu || box.busy() || roulette->isSpinning) {
        return box.Get_RouletteRewardUnseen(roulette->GetRandomIndex());
    }
    buttonSpin->setInteractable(false);
    box.Start_Roulette();
    roulette->Spin([this](const RoulettePieceData& slice) { EndOfSpin(slice); });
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
