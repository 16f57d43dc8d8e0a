#pragma once

#include "engine/engine.h"
#include "hangar/craft_tables.h"

/// Children of a level button. The plate's own child 0 is the icon.
enum class AbilityButtonPart { Plate, Lock = 2, Badge };
/// Children of `OBJ_AbilityPopup`.
enum class AbilityPopupPart { Frame, Title, Description, Icon, Buy, Bought };
/// The child of the pop-up's frame that shows when stones are short.
inline constexpr int stoneShortagePanel = 2;

/// The ability tree: four lines of eight levels, bought in order with stones and coins. Play reads the saved ranks.
class AbilityManager final : public Component {
public:
    using Line = std::array<Ref<Button>, abilityLevels>;

    /// By line, then by level.
    std::array<Line, abilityLines> BTN_Ability;
    Ref<Object> OBJ_AbilityPopup, Eff_GetAbility;
    Ref<Label> TXT_needStone, TXT_needCoins;
    /// The line of the open pop-up, from 0.
    int NUM_currentAbility = 0;
    int NUM_needStone = 0, NUM_needCoins = 0;
    /// How many lines have a level that can be bought now.
    int NUM_alarmAbility = 0;

    void Check_AbilityAllBtn();
    void Check_AbliktyAlarm();
    void Check_NeedCoin(int level);
    void Go_AbilityInfo(int line, int level);
    void Get_Ability();
    void Close_AbilityInfo();
    void EffectOff() { Eff_GetAbility->hide(); }

private:
    void onStart() override { Check_AbilityAllBtn(); }
    void Check_AbilityBtn(int line);
    void Go_AbilityInfo_Popup(int level, int NUM_abilityRank);
    Object& buttonPart(int line, int level, AbilityButtonPart part) const;
};
