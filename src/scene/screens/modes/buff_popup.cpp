/*
 * Builds the pop-up offered before a run, where the player can gain one of three boosts. Three
 * layers share the same card places: cards with advert buttons, a hidden group that marks what is
 * held, and a hidden group of free buttons. The rules switch between them. The Buff component
 * answers the offers, while starting and closing go to GameMnger.
 */
#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "modes/buff.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"

namespace scene {
namespace {

struct BuffCard {
    const char* name;
    const char* icon;
    kit::Skin skin;
};

// The order matters: a card's place in this list plus one is the number passed to Buff and its
// position in TXT_buff, where 0 is the pop-up's title.
constexpr std::array<BuffCard, BuffOffer::buffCount> buffCards{{{"Attack", "icons/attack", kit::GoldTile},
                                                                {"Health", "icons/heart", kit::GreenTile},
                                                                {"Bomb", "icons/bomb", kit::VioletTile}}};
constexpr Vec2 buffCardSize{380, 660};
constexpr Vec2 buffButtonSize{330, 140};
// Shared by the advert buttons and the free ones, so a free button covers the advert button of the
// same card.
constexpr Vec2 buffButtonOffset{0, -235};
// Shared by the "none held" note and the plate for a held boost, so one takes the place of the
// other.
constexpr Vec2 heldBuffAt{0, -305};

Vec2 buffCardPlace(int card) { return {kit::spread(card, BuffOffer::buffCount, 405), 140}; }

void addAdvertOffer(Object& frame, Buff& buffs) {
    // `i` counts from 0 until the effect's text raises it, and from 1 afterwards. The first card
    // is placed with 0 but reads text 1 and calls Go_BuffAd(1), so the lines of this loop cannot
    // be reordered freely.
    for (int i = 0; const BuffCard& look : buffCards) {
        const auto card = kit::panel(frame, look.name, buffCardPlace(i), buffCardSize, look.skin);
        kit::rays(card, {0, 150}, 340, Color::white.withAlpha(0.45F));
        kit::bob(kit::icon(card, look.icon, {0, 150}, 230), 8, 2 + 0.3F * static_cast<float>(i));
        mode::says(kit::label(card, "Effect", {0, -70}, {340, 160}, {54}), GM->LocalMng->TXT_buff[++i]);
        kit::iconButton(card, "Watch", "icons/advert", buffButtonOffset, buffButtonSize, kit::Confirm)
            .onClick([&buffs, i] { buffs.Go_BuffAd(i); });
    }
}

void addHeldBuff(Object& popup) {
    const auto held = kit::group(popup, "Held").hide();
    for (int i = 0; i < BuffOffer::buffCount; ++i) {
        const auto mark = kit::group(held, buffCards[i].name, buffCardPlace(i), buffCardSize);
        kit::selectionFrame(mark);
        // Half the card less 40 is {150, 290}, just inside the upper right corner.
        kit::icon(mark, "icons/tick", buffCardSize / 2.F - 40.F, 130);
    }
    const auto words = kit::label(held, "Effect", heldBuffAt, {1000, 110}, {76, kit::colors::green});
    // Created after the words, so they directly follow the three marks among the children; depth 1
    // then puts the plate behind them.
    kit::panel(held, "Plate", heldBuffAt, {1190, 150}, kit::GoldRow)->setLocalPosition({heldBuffAt, 1});
    kit::popIn(words);
}

}  // namespace

void buildBuffOffer(Object& popups, GameMnger& gm) {
    auto& buffs = gm.get<Buff>();
    const auto popup = kit::popup(popups, "BuffOffer", {1340, 1380}).onClose(gm, &GameMnger::Close_Buff);
    gm.OBJ_BuffAd = popup;
    const auto frame = popup.frame();
    mode::says(popup.title(), gm.LocalMng->TXT_buff[0])->setParent(frame, false);
    mode::says(kit::label(frame, "Hint", {0, 545}, {1160, 110}, kit::Caption), "modes.buffHint");
    addAdvertOffer(frame, buffs);
    const auto none = kit::panel(frame, "NoneHeld", heldBuffAt, {1190, 150}, kit::Well);
    mode::says(kit::label(none, "Note", {0, 0}, {1100, 110}, kit::Caption), "modes.noBuff");

    const auto start = kit::priceButton(popup, "Start", {0, -525}, mode::startSize, kit::Primary, "icons/energy")
                           .onClick(gm, &BuffOffer::GameStart_Buff);
    mode::says(start, gm.LocalMng->TXT_gameMenu[GameMenuLabel::Play]);
    // The price label is fetched by index, so this has to come before the next line, which inserts
    // the premium icon at that same index.
    gm.TXT_NeedEnergyBuff = start.child(1);
    kit::image(start, "Premium", "icons/premium", {205, 7}, {140, 140}).hide()->setSiblingIndex(1);

    addHeldBuff(popup);
    kit::burst(popup, "Granted", heldBuffAt, 380, kit::colors::green);
    const auto free = kit::group(popup, "FreeOffer").hide();
    // This loop does not change `i`, so 1 is added on the press to give the numbers that the
    // advert buttons use.
    for (int i = 0; i < BuffOffer::buffCount; ++i) {
        kit::button(free, buffCards[i].name, buffCardPlace(i) + buffButtonOffset, buffButtonSize, kit::Secondary)
            .onClick([&buffs, i] { buffs.Get_BuffFree(i + 1); });
    }
}

}  // namespace scene
