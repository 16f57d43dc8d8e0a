#pragma once

#include "engine/engine.h"

/// The children of OBJ_ShopRewardResult after its frame.
enum class RewardKind {
    Gems = 1,
    Coins,
    Energy,
    PlaneKeys,
    DroneKeys,
    PlanePieces,
    DronePieces,
    MissionPoints,
    EndlessMedals,
    Medals,
    Stones,
    PremiumDays
};

/// The children of a reward's tile. The detail is the picture of the two kinds of pieces, and a remark under the
/// stones.
enum class RewardTilePart { Amount, Detail };

/// The one pop-up through which every reward is shown and credited. It holds the back lock until its button closes it.
/// Nothing of it appears during a run: what the run brings is credited at once and shown when the menus are back.
class RewardPopups : public virtual Component {
public:
    Ref<Object> OBJ_ShopRewardResult;
    /// The same children by name.
    Ref<Object> OBJ_ShopGemResult;
    Ref<Object> OBJ_ShopCoinResult;
    Ref<Object> OBJ_ShopEnergyResult;
    Ref<Object> OBJ_ShopPlaneKeyResult;
    Ref<Object> OBJ_ShopDroneKeyResult;
    Ref<Object> OBJ_ShopPlanePieceResult;
    Ref<Object> OBJ_ShopDronePieceResult;
    Ref<Object> OBJ_InfinityMedalResult;
    Ref<Object> OBJ_MedalPopup;
    Ref<Object> OBJ_StoneResult;
    Ref<Object> OBJ_PremiumResult;

    void Get_GemPopup(int addGems);
    void Get_CoinPopup(int addCoins);
    void Get_RewardPopup(int addGems, int addCoins);
    void Get_EnergyPopup(int addEnergy);
    void Get_KeyPlane(int key);
    void Get_KeyDrone(int key);
    void Get_PlanePiece(int planeNum, int piece);
    void Get_DronePiece(int droneNum, int piece);
    /// Credits only the gems; the pieces are the caller's to credit.
    void Get_CustomPackagePopup(int addGems, int addPiece, int Num_Piece, int Plane);
    /// Credits nothing: the daily missions keep their own points.
    void Get_DailyMissionPointPopup(int addPoint);
    void Get_InfinityMedalPopup(int addInfinity);
    void Get_MedalPopup(int earnedMedal);
    void Get_StonePopup(int addStone);
    void Get_StonePackPopup(int addStone, int addCoins);
    void Get_PremiumPopup(int day);

    /// Opens the pop-up, or adds to the open one, and credits nothing. Gives the reward's tile.
    Object& showReward(RewardKind kind, std::string amount, float x = 0);

    /// Adds to the saved stones without a pop-up.
    void creditStones(int amount);

    /// The pop-up's own button.
    void Close_RewardPopup();
    /// The back key's way out of it, and out of the other windows that set OK_ShopResultPopup.
    void Close_ShopResultPopup();

    // The advert coins offered after a stage.
    void AD_ResultCoin();
    void AD_ResultCoinFree();
    void AD_ResultCoinBtn();

private:
    void openPopup(RewardKind kind);
    /// Hides the wallet while the pop-up is open.
    void clearWallet();
    void takeWallet();
    void addStones(int amount, float x);
    void hideRewards();

    /// Tiles that came during a run wait, hidden, for its end.
    bool waiting_ = false;
    bool clearsWallet_ = false;
    bool tookWallet_ = false;
};
