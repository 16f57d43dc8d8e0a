#pragma once

#include "engine/engine.h"

/// The supply boxes and the exchange of their keys.
class SupplyDraw : public virtual Component {
public:
    int NUM_keyPlane = 0;
    int NUM_keyDrone = 0;
    int baseKey = 10;
    int NUM_needKey = 10;
    bool OK_supplyShuffleSkip = false;
    Ref<Object> OBJ_SupplyResultMenu;
    Ref<Object> OBJ_supplyShuffleSkipBtn;
    Ref<Object> OBJ_IconBarSupply;
    Ref<Object> OBJ_SpecialSupplyMenu;
    Ref<Object> OBJ_SpecialSupplyChoice;
    Ref<Object> OBJ_SupplyOpenPlane;
    Ref<Object> OBJ_SupplyOpenDrone;
    std::array<Ref<Object>, 4> OBJ_SupplyMenu;
    Ref<Label> TXT_SpecialSupplyPlane;
    Ref<Label> TXT_SpecialSupplyDrone;

    void SupplyPieceCheck() {}
    void Go_SupplyShuffle1_Free() {}
    void Go_SupplyShuffle5_Free() {}
    void Go_SupplyShuffleDrone1_Free() {}
    void Go_SupplyShuffleDrone5_Free() {}
};
