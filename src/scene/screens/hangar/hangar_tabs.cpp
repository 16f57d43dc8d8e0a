/*
 * Builds the plane page and the drone page of the hangar, and the skill row that belongs to both.
 * One builder class makes either page from a flag, and puts the widgets that the rules update
 * later into the page's card, the label slots of the localizing manager and the game manager. A
 * page has a roster of craft, their stats, and two groups over the same row of buttons, one for a
 * craft that is owned and one for a craft that is locked. The grade colours have to be set before
 * the skill row is built, because its labels read them.
 */
#include "core/game_mnger.h"
#include "hangar/craft_upgrade.h"
#include "hangar/hangar_texts.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "scene/screens/hangar/hangar.h"

namespace {

// The tables count craft from zero while the object names count from one, so the price 600 at
// index 1 belongs to the tile "Craft2".
constexpr PerCraft<int> planeGemPrices{0, 600, 1200, 1500, 2400};
constexpr PerCraft<int> droneGemPrices{0, 300, 600, 800, 1200};
// Stage and difficulty are read as a pair with the same index: the plane at index 2 gets stage 40
// with difficulty 1.
constexpr PerCraft<int> planeUnlockStages{0, 21, 40, 0, 60};
constexpr PerCraft<int> planeUnlockDifficulties{0, 0, 1, 0, 2};
constexpr PerCraft<int> droneUnlockStars{0, 20, 75, 0, 165};

// The owned group and the lock group share these rows, so a button stays in place when one group
// gives way to the other.
constexpr float statsRow = -500, piecesRow = -662, actionsRow = -880;
constexpr Vec2 mainAction{580, 210}, sideAction{350, 160};
// Four things stand on this spot: the info button, the evolve button and the final-grade plate of
// an owned craft, and the empty well of a locked one.
constexpr Vec2 evolveAt{470, piecesRow}, evolveSize{340, 130};

/// Builds one of the two tabs, which differ in little but whose card they show.
class HangarTabBuilder {
public:
    HangarTabBuilder(Object& parent, GameMnger& manager, bool droneTab)
        : gm(manager),
          texts(manager.get<LocalizingMnger>()),
          drones(droneTab),
          card(droneTab ? manager.droneCard() : manager.planeCard()),
          page(kit::page(parent, droneTab ? "DroneHangar" : "PlaneHangar")) {}

    // The order of the calls is the order of the page's children, and so decides what lies over
    // what.
    void build() {
        card.menu = page;
        card.levelUpEffect =
            kit::burst(page, "LevelUpEffect", {0, drones ? 120 : 310}, drones ? 520 : 420, kit::colors::cyan);
        kit::shade(page, 60);
        addTabs();
        addRoster();
        addStats();
        // It belongs to the page and not to the owned or the lock group, so hiding either of them
        // leaves it in place.
        ownLabel(UpgradeLabel::TestFlight) =
            kit::button(page, "TestFlight", {-495, actionsRow}, sideAction, kit::Secondary)
                .fontSize(52)
                .onClick(gm, &GameMnger::GameStart_TestPlay);
        addOwnedPanel();
        addLockPanel();
    }

private:
    // Slots for the two pages lie in pairs, the plane's first: the plane page writes to planeSlot
    // and the drone page to planeSlot + 1.
    Ref<Label>& ownLabel(int planeSlot) const { return texts.TXT_upgrade[planeSlot + (drones ? 1 : 0)]; }

    void addTabs() {
        const kit::Widget planeTab = kit::tab(page, "PlaneTab", {-348, 1055}, {684, 116}, !drones);
        const kit::Widget droneTab = kit::tab(page, "DroneTab", {348, 1055}, {684, 116}, drones);
        // Both pages build both tabs, so there are four captions. Each page has two slots in a
        // row, the plane tab's before the drone tab's.
        const int captions = drones ? UpgradeLabel::TabsOfDronePage : UpgradeLabel::TabsOfPlanePage;
        texts.TXT_upgrade[captions] = planeTab.onClick(gm, &GameMnger::Go_PlayerUpgrade);
        texts.TXT_upgrade[captions + 1] = droneTab.onClick(gm, &GameMnger::Go_DronUpgrade);
        kit::icon(planeTab, "icons/plane", {-260, 0}, 92);
        kit::icon(droneTab, "icons/drone", {-260, 0}, 92);
        // Each page points to upgrades that wait on the other.
        gm.OBJ_Alarm[drones ? Alarm::PlaneUpgrade : Alarm::DroneUpgrade] = kit::badge(drones ? planeTab : droneTab);
    }

    // Adds the component that suits the page, fills in its price and unlock terms, and returns it
    // as the CraftEntry that both kinds share. That lets addRoster set the rest without asking
    // which kind it has.
    CraftEntry& addEntry(Object& button, int craft) const {
        if (drones) {
            auto& drone = button.add<PlayerDroneSelect>();
            drone.NUM_needGemsBuyDrone = droneGemPrices[craft];
            drone.NUM_unlockGoal = droneUnlockStars[craft];
            gm.OBJ_DroneSelectUI[craft] = button;
            return drone;
        }
        auto& plane = button.add<PlayerSelect>();
        plane.NUM_needGemsBuyPlayer = planeGemPrices[craft];
        plane.NUM_unlockStage = planeUnlockStages[craft];
        plane.NUM_unlockDifficult = planeUnlockDifficulties[craft];
        gm.OBJ_PlayerSelectUI[craft] = button;
        return plane;
    }

    void addRoster() {
        constexpr Vec2 size{166, 214};
        const kit::Widget row = kit::group(page, "Roster", {0, 866});
        for (int craft = 0; craft < craftCount; ++craft) {
            // Tiles 166 wide at a pitch of 175 leave a gap of 9 between neighbours.
            const kit::Widget button = kit::panel(row, formatText("Craft{}", craft + 1),
                                                  {kit::spread(craft, craftCount, 175), 0}, size, kit::Tile);
            CraftEntry& entry = addEntry(button, craft);
            entry.index = craft;
            entry.grade = startGrade(craft);
            // The capture refers to the component itself and not to the loop's local name, so it
            // stays good after this pass, for as long as the component exists.
            button.onClick([&entry] { entry.choose(); });
            kit::icon(button, formatText(drones ? "drones/drone{}" : "planes/plane{}", craft + 1), {0, 26},
                      drones ? 128 : 144);
            // The piece count is a child of this outline, so hiding or moving the outline takes
            // the count with it.
            const kit::Widget outline =
                kit::panel(button, "GradeOutline", {0, 0}, size, kit::Outline).tint(Color::hex(0x34456F));
            card.rosterPieces[craft] = kit::label(outline, "Pieces", {0, -72}, {size.x, 48}, {36});
            card.rosterPieces[craft]->wrap = false;
            const kit::Widget lock = kit::lockedMark(button).tint(kit::colors::night.withAlpha(0.3F));
            lock.child(0).at({-50, 74})->size = {58, 58};
            // The first craft starts without a lock; the others start with one.
            entry.OBJ_lockIcon = lock->setActive(craft != 0);
            entry.OBJ_evolveIcon = kit::icon(button, "icons/evolve", {54, 78}, 60).hide();
            entry.OBJ_unlockIcon = kit::badge(button);
        }
        // The frame starts on the first tile, so the loop must have run before. Adding the marker
        // after the tiles also leaves them at indexes 0 to craftCount - 1 of the row.
        card.selectionFrame = kit::selectionFrame(row.child(0));
        card.equippedMarker = kit::group(row, "Equipped");
        kit::icon(*card.equippedMarker, "icons/tick", {-52, 82}, 68);
    }

    kit::Widget addStat(Object& parent, std::string name, Picture picture, float x, float width) const {
        const kit::Widget well = kit::panel(parent, std::move(name), {x, statsRow}, {width, 124}, kit::Well);
        // The icon is placed from the left edge and the value takes the rest. In a well 440 wide
        // the icon is centred at -158 and ends at -112, and the value runs from -102 to 202, which
        // leaves 18 before the right edge at 220.
        kit::icon(well, picture, {62 - width / 2, 0}, 92);
        const kit::Widget value = kit::label(well, "Value", {50, 0}, {width - 136, 112}, kit::Heading);
        value.part<Label>().wrap = false;
        return value;
    }

    void addStats() {
        card.name = kit::label(page, "Name", {0, -118}, {1300, 190}, {120});
        card.name->wrap = false;

        const kit::Widget stats = kit::group(page, "Stats");
        kit::panel(stats, "Back", {0, -582}, {1370, 340});
        card.level = kit::label(stats, "Level", {-450, statsRow}, {400, 110}, {68});
        card.level->wrap = false;
        // A drone has no hit points, so its one well fills about the room of the plane's two: it
        // runs from -220 to 640, and they run from -230 to 645.
        if (drones) {
            card.attack = addStat(stats, "Attack", "icons/missile", 210, 860);
        } else {
            card.attack = addStat(stats, "Attack", "icons/attack", -10, 440);
            gm.TXT_playerDef = addStat(stats, "HitPoints", "icons/heart", 435, 420);
        }
        const kit::Widget bar =
            kit::labelledGauge(stats, "Pieces", {-120, piecesRow}, {780, 76}, drones ? kit::BlueFill : kit::OrangeFill);
        // Both fields come from the one labelled gauge, so moving or hiding it affects the bar and
        // the count alike.
        card.pieceBar = bar;
        card.pieces = bar;
        kit::icon(stats, drones ? "icons/piece_drone" : "icons/piece", {-585, piecesRow}, 124);
    }

    void addOwnedPanel() {
        const kit::Widget owned = kit::group(page, "Owned");
        card.ownedPanel = owned;

        const kit::Widget levelUp =
            kit::priceButton(owned, "LevelUp", {0, actionsRow}, mainAction, kit::Primary, "icons/coin");
        bindText(levelUp.part<Label>(), "hangar.levelUp");
        card.levelPrice = levelUp.child(1);
        // The handlers belong to different classes, so their member pointers have no common type
        // to choose between. The condition picks one of two whole calls instead; the equip
        // handlers below share a class and need no such detour.
        drones ? levelUp.onClick(gm.get<PlayerDroneUpgrade>(), &PlayerDroneUpgrade::Upgrade_Drone)
               : levelUp.onClick(gm.get<PlayerUpgrade>(), &PlayerUpgrade::Upgrade_Player);
        // It lies over the level-up button, which is what stops levels beyond the maximum.
        const kit::Widget maxLevel =
            kit::button(owned, "MaxLevel", {0, actionsRow}, mainAction, kit::Premium, "icons/evolve").fontSize(72);
        card.maxLevelButton = maxLevel.onClick(gm, &GameMnger::Go_EvolveInfoMaxLevelBtn).hide();
        maxLevel.part<Button>().sink = 1;
        ownLabel(UpgradeLabel::MaxLevel) = maxLevel;

        const kit::Widget equip = kit::button(owned, "Equip", {495, actionsRow}, sideAction, kit::Confirm).fontSize(56);
        card.equipButton = equip.onClick(gm, drones ? &GameMnger::DroneEquip : &GameMnger::PlayerEquip);
        ownLabel(UpgradeLabel::Equip) = equip;

        const kit::Widget info =
            kit::button(owned, "EvolveInfo", evolveAt, evolveSize, kit::Quiet, "icons/info").onClick([] {
                // The lambda captures nothing and reads the global GM at the moment of the click,
                // so GM has to be set by then. The flag is what tells this button from the evolve
                // button, which opens the same menu with true.
                GM->Go_EvolveInfoMenu(false);
            });
        // The Evolve label slot goes to the evolve button below, so this caption follows the
        // string directly.
        followText(info.part<Label>(), texts.STR_upgrade[UpgradeText::Evolve]);
        const kit::Widget evolve =
            kit::button(owned, "Evolve", evolveAt, evolveSize, kit::Premium, "icons/evolve").onClick([] {
                GM->Go_EvolveInfoMenu(true);
            });
        evolve.part<Button>().sink = 1;
        // It lies over the info button at the same place and size. Hidden at first, it leaves the
        // info button in view until it is shown.
        card.evolveButton = kit::pulse(evolve).hide();
        ownLabel(UpgradeLabel::Evolve) = evolve;

        // Last of the three on this spot, it covers both buttons. The extra 4 makes it 344 by 134,
        // so 2 units stand out on each side and no edge shows from below.
        const kit::Widget finalGrade = kit::panel(owned, "FinalGrade", evolveAt, evolveSize + 4.F, kit::GoldRow).hide();
        finalGrade->add<Blocker>();
        bindText(kit::label(finalGrade, "Caption", {0, 0}, evolveSize - 24.F, {52, kit::colors::gold}).part<Label>(),
                 "hangar.finalGrade");
        card.finalGradeMarker = finalGrade;
    }

    /// It keeps clear of the craft that is on offer.
    kit::Widget addNotice(Object& parent) const {
        const kit::Widget stripe =
            kit::stripe(parent, "Notice", {0, drones ? 670 : 50}, {1700, 130}, kit::colors::night.withAlpha(0.85F));
        kit::icon(stripe, "icons/lock", {-590, 0}, 104);
        return kit::label(stripe, "Message", {50, 0}, {1130, 126}, kit::Body);
    }

    /// Its children are those of LockPart.
    void addLockPanel() {
        const kit::Widget lock = kit::group(page, "Lock").hide();
        card.lockPanel = lock;

        // The condition and the offers put their main button on the same spot, so they have to be
        // shown one at a time or the buttons would overlap.
        const kit::Widget condition = kit::group(lock, "Condition");
        card.unlockMessage = addNotice(condition);
        const kit::Widget buy =
            kit::priceButton(condition, "Buy", {0, actionsRow}, mainAction, kit::Primary, "icons/gem");
        ownLabel(UpgradeLabel::Buy) = buy;
        card.buyPrice = buy.child(1);
        drones ? buy.onClick(gm.get<PlayerDroneUpgrade>(), &PlayerDroneUpgrade::BuyDrone)
               : buy.onClick(gm.get<PlayerUpgrade>(), &PlayerUpgrade::BuyPlayer);

        // The well and its padlock fill the place where an owned craft has its evolve button.
        kit::panel(lock, "EvolveWell", evolveAt, evolveSize, kit::Well);
        kit::icon(lock, "icons/lock", evolveAt, 84);
        kit::bob(kit::image(lock, "Attendance", "icons/calendar", {495, actionsRow}, {170, 170}), 8);

        // Offers are made just for craft that come in a pack, so their number depends on
        // unlockRoute. Added last, they cannot shift the indexes of the children before them.
        for (int craft = 0; craft < craftCount; ++craft) {
            if (unlockRoute(craft) != UnlockRoute::Pack) continue;
            const kit::Widget offer = kit::group(lock, formatText("Offer{}", craft + 1));
            bindText(addNotice(offer).part<Label>(), "hangar.forSale");
            const kit::Widget packs =
                kit::button(offer, "Packs", {0, actionsRow}, mainAction, kit::Primary, "icons/gift").fontSize(68);
            bindText(packs.onClick(gm, &GameMnger::Go_InappPlane).part<Label>(), "hangar.seePacks");
        }
    }

    GameMnger& gm;
    LocalizingMnger& texts;
    bool drones;
    CraftCard card;
    kit::Widget page;
};

/// The rule moves the pointer in units half as large as the slots' own, so the tooltip is scaled up and its parts down.
void addSkillTip(Object& row, GameMnger& gm, float pitch) {
    const float scale = pitch / GameMnger::skillPitch;
    const kit::Widget tip = kit::group(row, "SkillTip", {0, 100}).hide();
    kit::image(tip, "Pointer", "ui/pointer", {0, 0}, {64, 44});
    kit::panel(tip, "Bubble", {0, 116}, {1240, 200}, kit::Bubble)
        .onClick(gm, &GameMnger::Close_SkillInfo)
        .part<Button>()
        .sink = 1;
    kit::panel(tip, "GradePlate", {-510, 116}, {150, 140}, kit::Plate);
    kit::label(tip, "Grade", {-510, 116}, {140, 120}, {84});
    gm.TXT_skillInfo = kit::label(tip, "Description", {85, 116}, {980, 170}, kit::Body);

    // The two scales cancel out. If the scale were 2, the bubble at y 116 would be stored at 58
    // with a scale of 0.5 and still appear at 116 in its full size. Parts must be added before
    // this loop, or they would appear enlarged.
    tip->setLocalScale(scale);
    for (const auto& part : tip->children()) {
        part->setLocalScale(1 / scale);
        part->setLocalPosition(part->localPosition() / scale);
    }
    gm.OBJ_skillInfoMenu = tip;
}

void addSkillRow(Object& parent, GameMnger& gm) {
    constexpr float pitch = 190;
    const kit::Widget row = kit::group(parent, "Skills", {0, -310}).hide();
    gm.OBJ_skillMenu = row;
    for (int slot = 0; slot < skillSlots; ++slot) {
        const kit::Widget tile = kit::panel(row, formatText("Skill{}", slot + 1),
                                            {kit::spread(slot, skillSlots, pitch), 0}, {164, 164}, kit::Tile);
        // The slot is captured by value because the loop variable is gone by the time of a click.
        tile.onClick([&gm, slot] { gm.Go_SkillInfo(slot); });
        gm.IMG_skillIcon[slot] = kit::icon(tile, {}, {0, 2}, 120);
        // A locked skill's icon is dark, so its cover is pale.
        const kit::Widget cover = kit::lockedMark(tile).tint(kit::colors::sky.withAlpha(0.1F));
        cover.child(0).at({48, -46})->size = {60, 60};
        gm.OBJ_PlayerSkillUI[slot] = cover;
        // Slot and grade share an index here: it picks both the letter and the colour, so the
        // colour table needs an entry for each slot.
        kit::label(tile, "Grade", {-46, 62}, {90, 64}, {50, gm.Color_AirplaneGrade[slot]}).text(gradeLetters(slot));
    }
    addSkillTip(row, gm, pitch);

    gm.IMG_skillAllIcon = {"icons/shots", "icons/heart",  "icons/attack",  "icons/skill", "icons/magnet",
                           "icons/bomb",  "icons/revive", "icons/missile", "icons/heal"};
    // Stored as a recipe that is applied to an object later. Its size equals that of a skill tile,
    // 164 by 164, so the mark fits around one.
    gm.Eff_UnlockNewSkill = [](Object& self) {
        self.name = "NewSkillEffect";
        self.size = {164, 164};
        kit::claimableMark(self).show();
    };
}

}  // namespace

void buildHangarTabs(Object& parent, GameMnger& gm) {
    gm.Color_AirplaneGrade = {Color::hex(0x81B7BF), Color::hex(0x2FE04A), Color::hex(0x2FA3FF), Color::hex(0xFF237B),
                              Color::hex(0xF040FF), Color::hex(0xFF8A00), Color::hex(0xFFED00), Color::hex(0xFFFFFF)};
    // The builder lives just for this statement, so no handler that it installs may capture it or
    // its members by this.
    HangarTabBuilder(parent, gm, /*droneTab=*/false).build();
    HangarTabBuilder(parent, gm, /*droneTab=*/true).build();
    addSkillRow(parent, gm);
    gm.OBJ_UnlockEff = kit::burst(parent, "UnlockEffect", {0, 280}, 640);
}
