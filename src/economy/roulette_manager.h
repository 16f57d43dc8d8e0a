#pragma once

#include "economy/roulette.h"
#include "engine/engine.h"

/// Joins the watched advert, the wheel and the random box that pays the prize.
class Roulette_Manager final : public Component {
public:
    Ref<Roulette> roulette;
    Ref<Button> buttonSpin;
    Ref<Object> Obj_RouletteChance, Btn_InfoClose;

    void Start_Spin();
    void Open_RouletteChance() { showChances(true); }
    void Close_RouletteChance() { showChances(false); }

private:
    void EndOfSpin(const RoulettePieceData& selectedData) const;
    void showChances(bool shown) const;
};
