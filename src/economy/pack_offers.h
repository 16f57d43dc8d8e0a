#pragma once

#include "economy/craft_kind.h"
#include "engine/engine.h"

/// Children of OBJ_HeroPackIcon. Child 1 of the bonus is its countdown.
enum class PackIconPart { Picture = 1, Bonus };
/// Children of a pack's card. That of hero pack S has its countdown in place of the plane's line.
enum class PackCardPart { Title = 1, Plane, Drone, Bonus, Countdown = Plane };

/// The gems and coins that come with a pack.
struct Purse {
    int gems;
    int coins;
};

/// The craft that only money buys, in packs and one by one, the week in which packs pay triple, and the limited pack.
class PackOffers : public virtual Component {
public:
    /// Each pack holds the plane and the drone of one number.
    static constexpr int beginnerCraft = 5, hero2Craft = 6, heroCraft = 7;
    static constexpr int beginnerGrade = 2, heroGrade = 3, heroSGrade = 4;
    static constexpr Purse heroPurse{200, 200000}, beginnerPurse{100, 100000}, heroSPurse{600, 400000},
        limitedPurse{600, 100000};
    static constexpr int limitedPremiumDays = 7;
    static constexpr int packBonusFactor = 3;

    bool OK_PackageBonus = false;
    Ref<Object> OBJ_HeroPackIcon, OBJ_SwipeHeroMenu;
    /// The cards: hero pack, hero pack II, hero pack S, beginner pack.
    Ref<Object> OBJ_ShopHeroMenu, OBJ_ShopHeroMenu2, OBJ_ShopHeroMenu3, OBJ_ShopBegiMenu;
    Template Eff_UnlockNewPlane;

    static bool firstStageCleared();
    /// True when the plane or the drone of that number is owned. Its pack is then no longer sold.
    static bool pairOwned(int craft);
    /// What a pack's purse comes to at this moment.
    Purse withPackBonus(Purse purse) const;

    // The offer (pack_offers.cpp).
    void Check_HeroPackIcon();
    void Start_HeroPackTime();
    void Stop_HeroPackTime();
    void Go_InappPlane();
    void Go_ShopHero();
    /// The beginner pack without the other cards.
    void Go_ShopBeginner();

    // The grants (pack_grants.cpp).
    void Buy_HeroPack() { buyHeroPack(heroCraft); }
    void Buy_HeroPack2() { buyHeroPack(hero2Craft); }
    void Buy_HeroPackS();
    void Buy_BeginnerPack();
    void Buy_Fighter(int num_plane) { buyCraft(CraftKind::Plane, num_plane); }
    void Buy_Drone(int num_drone) { buyCraft(CraftKind::Drone, num_drone); }
    static void Buy_Limited1();

private:
    void showPackBonus(bool running);
    void showPackCards(bool beginnerAlone);
    Routine Check_HeroPackTime();

    void buyHeroPack(int craft);
    void Buy_HeroPackGive(int Num_hero);
    void Buy_HeroPackDelay(Object& card);
    void Buy_HeroPackSDelay();
    void Buy_BeginnerPack2();
    void payPurse(Object& card, Purse purse);
    void buyCraft(CraftKind kind, int craft);
    void unveilCraft(CraftKind kind, int craft);

    bool beginnerAlone_ = false;
};
