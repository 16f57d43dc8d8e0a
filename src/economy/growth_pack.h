#pragma once

#include "engine/engine.h"

/// The pack that pays gems as the campaign advances. Until it is bought its list is a preview.
class GrowthPack final : public Component {
public:
    /// The stage of each milestone.
    static constexpr std::array RewardLevel{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    static constexpr int milestoneCount = RewardLevel.size();

    bool OK_GrowthPack = false;
    /// How many milestones are claimed.
    int Reward_GrowthPack = 0;
    Ref<Object> OBJ_GrowthPackMenu, OBJ_GrowthPackInfo, OBJ_BuyGrowthPack, OBJ_GrowthPackAlarm;
    std::array<Ref<Button>, milestoneCount> BTN_Collect;

    void Check_GrowthPack() const;
    void Go_GrowthPack() { OBJ_GrowthPackMenu->show(); }
    void Buy_GrowthPack();
    void Get_GrowthGem(int gem);
    void Close_GrowthPackAlarm();

private:
    void onStart() override { Start_GrowthPack(); }
    void Start_GrowthPack();
    void Delay_BuyGrowthPack();
    void Dealy_Effect() const;
    void markBought();
    static bool reached(int milestone);
};
