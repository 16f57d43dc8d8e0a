/*
 * Builds the page with the tree of abilities and the popup in which one of them is learned. The
 * page is a row of columns, one for each line, with a button for each level, and a click hands
 * line and level to AbilityManager, which also receives the popup's widgets. Other code finds
 * parts of the buttons and the popup by child number, so the order in which they are added must
 * match the part lists named in the comments.
 */
#include "core/game_mnger.h"
#include "economy/shop.h"
#include "hangar/ability_manager.h"
#include "scene/screens/hangar/hangar.h"

namespace {

// Indexed by line and then level, like BTN_Ability. The entries are picture names without the
// "icons/" that addAbilityButton puts in front.
constexpr const char* abilityIcons[abilityLines][abilityLevels] = {
    {"attack", "challenge", "rapid", "special", "attack", "raid", "rapid", "rapid"},
    {"missile", "challenge", "rapid", "special", "missile", "raid", "rapid", "rapid"},
    {"heart", "challenge", "heal", "special", "heart", "raid", "attack", "heart"},
    {"bomb", "magnet", "energy", "skill", "bomb", "magnet", "energy", "skill"},
};
constexpr std::array<Color, abilityLines> abilityColors{kit::colors::orange, kit::colors::cyan, kit::colors::red,
                                                        kit::colors::violet};

/// Its children are those of AbilityButtonPart.
kit::Widget addAbilityButton(Object& column, int line, int level, float y) {
    const kit::Widget button =
        kit::panel(column, formatText("Level{}", level + 1), {0, y}, {210, 166}, kit::Plate).tint(kit::colors::ink);
    // The plate is 12 smaller than the button, so the dark panel behind shows as a border 6 wide.
    const kit::Widget plate =
        kit::panel(button, "Plate", {0, 0}, button->size - 12.F, kit::Plate).tint(Color::hex(0x34509C));
    kit::icon(plate, formatText("icons/{}", abilityIcons[line][level]), {0, 0}, 124);
    kit::panel(plate, "Rim", {0, 0}, plate->size, kit::Outline).tint(abilityColors[line]);
    kit::label(button, "Number", {-72, 46}, {60, 60}, {44}).text(std::to_string(level + 1));
    // The chain changes its target at child(0): tint and show act on the mark, while position and
    // size act on the picture in it, which moves to the lower right corner.
    kit::lockedMark(button).tint(kit::colors::night.withAlpha(0.25F)).show().child(0).at({70, -44})->size = {64, 64};
    kit::badge(button);
    return button;
}

}  // namespace

void buildAbilityTree(Object& parent, GameMnger& gm) {
    auto& texts = gm.get<LocalizingMnger>();
    auto& abilities = gm.get<AbilityManager>();
    const kit::Widget page = kit::screen(parent, "Abilities");
    gm.OBJ_AbilityMenu = page;

    const kit::Widget quests = kit::tab(page, "QuestTab", {-348, 1055}, {684, 116}).onClick(gm, &GameMnger::Go_Quest);
    texts.TXT_Quest[1] = quests;
    gm.OBJ_Alarm[Alarm::QuestPage] = kit::badge(quests);
    texts.TXT_Ability[1] = kit::tab(page, "AbilityTab", {348, 1055}, {684, 116}, /*chosen=*/true);

    // The line names take entries 2 to 5 of TXT_Ability. Entry 1 is the tab, and entry 6 is the
    // learn button's label in the popup, so one more line would run into it.
    constexpr int firstLineName = 2;
    constexpr float top = 615, pitch = 208;
    for (int line = 0; line < abilityLines; ++line) {
        const kit::Widget column =
            kit::group(page, formatText("Line{}", line + 1), {kit::spread(line, abilityLines, 348), 0});
        kit::panel(column, "Back", {0, -65}, {332, 1810}, kit::Well);
        const kit::Widget header = kit::panel(column, "Header", {0, 780}, {332, 120}, kit::Row);
        texts.TXT_Ability[firstLineName + line] =
            kit::label(header, "Name", {0, 0}, {300, 100}, {56, abilityColors[line]});
        kit::image(column, "Link", {}, {0, -55}, {14, 1550}).tint(abilityColors[line].withAlpha(0.55F));
        // Level 1 stands at 615 and level 8 at 615 - 7 * 208 = -841, which keeps the buttons
        // inside the column's back. They are added after the link, which therefore runs behind
        // them.
        for (int level = 0; level < abilityLevels; ++level) {
            abilities.BTN_Ability[line][level] =
                addAbilityButton(column, line, level, top - pitch * static_cast<float>(level))
                    .onClick([&abilities, line, level] { abilities.Go_AbilityInfo(line, level); });
        }
    }
    abilities.Eff_GetAbility = kit::burst(page, "LearnEffect", {0, 0}, 300, kit::colors::green);
}

/// Its children are those of AbilityPopupPart.
void buildAbilityPopup(Object& parent, GameMnger& gm) {
    constexpr int learnLabel = 6;
    auto& abilities = gm.get<AbilityManager>();
    const kit::Popup popup =
        kit::popup(parent, "AbilityPopup", {1160, 1180}).onClose(abilities, &AbilityManager::Close_AbilityInfo);
    abilities.OBJ_AbilityPopup = popup;

    // Decoration and extras go on the popup's frame and not on the popup itself, so they do not
    // shift the child numbers of AbilityPopupPart.
    kit::iconButton(popup.frame(), "MoreStones", "icons/plus", {290, -170}, {116, 116}, kit::Confirm)
        .onClick(gm.get<Shop>(), &Shop::Go_StonePackageMenu);
    kit::glow(popup.frame(), {0, 330}, 620);
    kit::panel(popup.frame(), "IconTile", {0, 330}, {280, 280}, kit::Tile);
    abilities.TXT_needStone = kit::counter(popup.frame(), "Stones", "icons/stone", {0, -170}, 400).fontSize(64);

    kit::label(popup, "Description", {0, 40}, {1000, 230}, {62});
    kit::icon(popup, {}, {0, 330}, 210);
    const kit::Widget learn = kit::priceButton(popup, "Learn", {0, -400}, {580, 210}, kit::Primary, "icons/coin")
                                  .onClick(abilities, &AbilityManager::Get_Ability);
    gm.get<LocalizingMnger>().TXT_Ability[learnLabel] = learn;
    abilities.TXT_needCoins = learn.child(1);

    // The panel has the same centre as the learn button, and both are larger than the lock plate
    // on the frame. Whichever is shown hides that plate, and with both hidden it appears.
    const kit::Widget learned = kit::panel(popup, "Learned", {0, -400}, {580, 200}, kit::GreenTile);
    kit::icon(learned, "icons/tick", {-190, 0}, 120);
    bindText(kit::label(learned, "Caption", {60, 0}, {380, 150}, {64}).part<Label>(), "hangar.learned");

    // What shows when neither of those two covers it.
    const kit::Widget closed = kit::panel(popup.frame(), "NotYet", {0, -400}, {520, 170}, kit::Well);
    kit::icon(closed, "icons/lock", {0, 0}, 110);
}
