/*
 * Builds the quest page, whose rows QuestManager fills and claims. Row 0 is the secret quest, with
 * its own colours, claim method and lock; the others share one look and pass their row number on.
 * QuestManager receives whole rows and works on their children by position, so parts must be added
 * in a fixed order.
 */
#include "daily/quest_manager.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"

namespace scene {
namespace {

// One icon per row, the secret quest's first. Surplus entries don't compile, but a missing one
// would leave a null pointer.
constexpr std::array<const char*, QuestManager::rowCount> questIcons{
    "icons/help",  "icons/attendance", "icons/challenge", "icons/special", "icons/raid",
    "icons/plane", "icons/drone",      "icons/evolve",    "icons/upgrade"};

/// Its children are those of QuestPart.
kit::Widget addQuestRow(Object& list, QuestManager& quests, int row) {
    const bool secret = row == 0;
    const kit::Widget self = kit::panel(list, secret ? "Secret" : formatText("Quest{0}", row), {0, 0}, {1340, 240},
                                        secret ? kit::GoldRow : kit::Row);
    kit::gauge(self, "Gauge", {-115, -66}, {640, 40}, secret ? kit::VioletFill : kit::GreenFill);
    kit::button(self, "Claim", {520, 0}, {250, 136}, kit::Confirm).disabled().onClick([&quests, row] {
        row == 0 ? quests.Get_RewardSecret() : quests.Get_Reward(row);
    });
    kit::label(self, "Task", {-115, 34}, {640, 140}, {50}).left();
    const kit::Widget level =
        kit::label(self, "Level", {-555, secret ? -56 : -72}, {190, secret ? 104 : 64}, {44, kit::colors::gold});
    // The icon hangs on the level label, so 106 counts from there: it ends up at y = 50 in the
    // secret row and at 34 in the others.
    kit::icon(level, questIcons[row], {0, 106}, secret ? 104 : 134);
    prizeTile(self, {Prize::Stones, 1}, {305, 0}, {150, 180});
    // Added last and in the secret row alone, so the child positions before it are the same in all
    // rows. Its child 0 moves onto the claim button.
    if (secret) kit::lockedMark(self).tint(kit::colors::night.withAlpha(0.35F)).child(0).at({520, 0});
    return self;
}

}  // namespace

void buildQuests(Object& parent, GameMnger& gm) {
    auto& texts = *gm.LocalMng;
    auto& quests = gm.get<QuestManager>();
    const kit::Widget page = kit::screen(parent, "Quests");
    gm.OBJ_Go_QuestMenu = page;

    // Without a click handler, since this tab stands for the page already open.
    texts.TXT_Quest[0] = kit::tab(page, "QuestTab", {-348, 1055}, {684, 116}, /*chosen=*/true);
    const kit::Widget abilities =
        kit::tab(page, "AbilityTab", {348, 1055}, {684, 116}).onClick(gm, &GameMnger::Go_Ability);
    texts.TXT_Ability[0] = abilities;
    // The badge announces news on the abilities page while the player is looking at the quests.
    gm.OBJ_Alarm[Alarm::AbilityPage] = kit::badge(abilities);
    // The label itself moves between this page and the abilities, and takes its icon along.
    quests.TXT_stone = kit::amount(page, "Stones", "icons/stone", {0, 920}, {260, 110});

    // The list places the rows, which is why they are built at the origin. At 240 high and a pitch
    // of 254 they leave 14 between them.
    const kit::Widget list = kit::rowList(page, "List", {0, -85}, {1380, 1860}, 254);
    quests.scroll_QuestList = list;
    for (int row = 0; row < QuestManager::rowCount; ++row)
        quests.OBJ_QuestList[row] = addQuestRow(list.child(0), quests, row);
}

}  // namespace scene
