/*
 * Builds the stage card and the popup that offers extra coins after a run. One card serves two
 * purposes: its title, rewards and missions are shared, while SelectMenu holds the choice of
 * difficulty and the play button, and ResultMenu, hidden at first, holds the outcome. The builders
 * fill the GameMnger's references and label tables and connect the buttons to its methods. Many
 * widgets are built on top of one another as alternatives, so whoever shows one has to hide its
 * counterpart.
 */
#include "core/game_mnger.h"
#include "core/stage/run_setup.h"
#include "core/stage/stage_texts.h"
#include "frontend/texts/localizing_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/stage/stage_screens.h"
#include "scene/sounds.h"
#include "scene/templates/backgrounds/backgrounds.h"
#include "services/admob_ad_manager.h"

namespace {

constexpr float cardHeadY = 705;
constexpr Vec2 cardActionAt{0, -915};
constexpr Vec2 cardActionSize{720, 200};

/// Lays the ground of the chosen stage behind its card.
class StageScenery final : public Component {
    // The pictures are chosen again at each enabling, so a card that is reopened follows the
    // current level. Every child is taken for a ground tile and must have an Image, so nothing
    // else may be put into this group.
    void onEnable() override {
        for (int tile = 0; tile < object().childCount(); ++tile) {
            object().child(tile).get<Image>().picture = backgroundTile(campaignBackground(GM->NUM_currentLevel), tile);
        }
    }
};

void addScenery(Object& card) {
    const auto scenery = kit::group(card, "Scenery", {0, 0}, kit::screenSize);
    // Each tile is 1310 high and centred 654 from the middle, so the two overlap by 2 units and
    // leave no seam. Their pictures stay empty until StageScenery fills them; the upper one is
    // tile 0.
    for (const float y : {654.F, -654.F}) {
        kit::image(scenery, "Ground", {}, {0, y}, {1440, 1310}).tint(Color::hex(0xA4B0D0)).part<Image>().stretch = true;
    }
    scenery->add<StageScenery>();
    scenery->add<Blocker>();
}

void addRewards(Object& card, GameMnger& gm) {
    const auto row = kit::group(card, "Rewards", {0, 335});
    // Makes one hidden reward tile and files it, with its claimed mark, under its slot. Child 0 of
    // the tile is the amount and child 1 the picture, which is returned so that the piece tiles
    // can keep a reference to it. All tiles start at the centre of the row, so they need placing
    // when several are shown.
    const auto tile = [&](RewardIcon slot, const char* name, Picture picture, kit::Skin skin, Ref<Label>& amount) {
        const auto self = kit::rewardTile(row, name, picture, {0, 0}, {260, 270}, skin).hide();
        gm.OBJ_rewardIcon[slot] = self;
        gm.OBJ_rewardCheck[slot] = kit::claimedMark(self);
        amount = self.child(0);
        return self.child(1);
    };
    tile(CoinReward, "Coins", "icons/coins", kit::GoldTile, gm.TXT_rewardCoin);
    tile(GemReward, "Gems", "icons/gems", kit::VioletTile, gm.TXT_rewardGem);
    tile(CollectedCoins, "CollectedCoins", "icons/coin", kit::Tile, gm.TXT_earnedCoin);
    gm.IMG_rewardAirplane = tile(PlanePieceReward, "PlanePieces", "icons/piece", kit::Tile, gm.TXT_rewardAirplane);
    gm.IMG_rewardDrone = tile(DronePieceReward, "DronePieces", "icons/piece_drone", kit::Tile, gm.TXT_rewardDrone);
}

void addMissions(Object& card, GameMnger& gm) {
    gm.LocalMng->TXT_gameMenu[GameMenuLabel::Missions] = kit::heading(card, "MissionsHeading", {0, 125}, 1200);
    for (int mission = 0; mission < BonusMissionCount; ++mission) {
        const bool allClear = mission == AllClearMission;
        // Ordinary rows are 134 high at a pitch of 150, which leaves gaps of 16: mission 0 lies at
        // 0, mission 1 at -150. The all-clear row has a fixed place and is taller.
        const auto row = kit::panel(card, formatText("Mission{0}", mission + 1), {0, allClear ? -485 : -150 * mission},
                                    {1210, allClear ? 200 : 134}, allClear ? kit::GoldRow : kit::Well);
        // The tick is a child of the empty star and slightly larger, 96 against 92, so it covers
        // the star once shown.
        gm.OBJ_missionClear[mission] =
            kit::image(kit::icon(row, "icons/star_empty", {-525, 0}, 92), "Tick", "icons/star", {0, 0}, {96, 96})
                .hide();
        const float goalWidth = allClear ? 620 : 800;
        // The centre is derived from the width to keep the left edge at -465: a width of 800 gives
        // a centre of -65, a width of 620 gives -155.
        gm.TXT_mission[mission] = kit::label(row, "Goal", {goalWidth / 2 - 465, 0}, {goalWidth, 120}, {44}).left();
        if (!allClear) {
            gm.TXT_missionReward[mission] = kit::amount(row, "Reward", "icons/coin", {465, 0}, {230, 76});
            continue;
        }
        const auto reward = kit::label(row, "Reward", {465, 0}, {230, 160}, {64}).left();
        reward.part<Label>().wrap = false;
        // The icons share one place and start hidden, so one at a time can stand before the
        // amount. Its right edge is at -139 and the label's left edge at -115, a gap of 24.
        for (const char* icon : {"icons/key_drone", "icons/medal", "icons/gem", "icons/key_plane"}) {
            kit::icon(reward, icon, {-205, 0}, 132).hide();
        }
        gm.TXT_missionReward[mission] = reward;
    }
}

void addDifficulties(Object& menu, GameMnger& gm) {
    constexpr Vec2 size{388, 230};
    // The order must match the difficulty index, since button i calls choices[i].
    constexpr std::array choices{&StageCard::SelectDifficulty_Easy, &StageCard::SelectDifficulty_Normal,
                                 &StageCard::SelectDifficulty_Hard};
    const auto place = [](int difficulty) { return Vec2{kit::spread(difficulty, 3, 411), cardHeadY}; };
    // Build order matters here: the dim slots come first, the single bright panel that marks the
    // choice covers one of them, and the buttons with names and stars lie on top of both.
    for (int i = 0; i < 3; ++i) kit::panel(menu, "Slot", place(i), size, kit::TabOff);
    gm.OBJ_difficultySelectImg = kit::panel(menu, "Chosen", place(0), size, kit::TabOn);

    for (int i = 0; i < 3; ++i) {
        const auto button = kit::group(menu, formatText("Difficulty{0}", i), place(i), size).onClick(gm, choices[i]);
        // The difficulty labels must be consecutive in GameMenuLabel, in the same order as the
        // buttons.
        gm.LocalMng->TXT_gameMenu[GameMenuLabel::FirstDifficulty + i] =
            kit::label(button, "Name", {0, 48}, {350, 90}, {64});
        kit::stars(button, "Stars", {0, -48}, i + 1, 84);
        const auto earned = kit::group(button, "Cleared", {0, -48}).hide();
        // Difficulty i has i + 1 stars, so index 2 has three. The filled stars use the spacing of
        // the row beneath, and hiding their group uncovers that row again.
        for (int star = 0; star <= i; ++star) kit::icon(earned, "icons/star", {kit::spread(star, i + 1, 84), 0}, 84);
        gm.OBJ_difficultyClearCheck[i] = earned;
    }
}

void addSelection(Object& card, GameMnger& gm) {
    const auto menu = kit::group(card, "SelectMenu");
    gm.OBJ_SelectMenu = menu;

    // The notice spans y from -1010 to -710 and the play button from -1015 to -815. They claim the
    // same place, so PlayPanel has to be hidden while the notice is up.
    const auto notice = kit::panel(menu, "WrongPlane", {0, -860}, {1100, 300}).hide();
    gm.IMG_wrongPlane = kit::icon(notice, "icons/plane", {-385, 0}, 240);
    gm.TXT_wrongPlane = kit::label(notice, "Message", {135, 62}, {740, 110}, {56, kit::colors::gold});
    gm.TXT_wrongPlaneName = kit::label(notice, "Name", {135, -45}, {740, 120}, kit::Title);

    const auto panel = kit::group(menu, "PlayPanel");
    const auto play = kit::priceButton(panel, "Play", cardActionAt, cardActionSize, kit::Primary, "icons/energy");
    // Child 0 of the price button is its caption and child 1 the price.
    gm.LocalMng->TXT_gameMenu[GameMenuLabel::Play] = play.onClick(gm, &StageStart::GameStart).child(0);
    gm.TXT_energyPlay = play.child(1);

    // The lock is built after the play button and is larger, 820 by 330 against 720 by 200, so it
    // covers the button completely. While it is shown, a press there reaches GameStart_Lock
    // instead of GameStart.
    const auto lock = kit::panel(panel, "Lock", cardActionAt + Vec2{0, 25}, {820, 330}).hide();
    gm.OBJ_PlayBtnLock = lock.onClick(gm, &StageCard::GameStart_Lock);
    lock.part<Button>().sink = 1;
    kit::icon(lock, "icons/lock", {0, -55}, 150);
    gm.TXT_difficultyLock = kit::label(lock, "Message", {0, 90}, {770, 96}, {44, kit::colors::gold});

    const auto warning = kit::panel(panel, "Warning", {0, -720}, {1290, 150}, kit::Well).hide();
    const auto title = kit::label(warning, "Title", {50, 32}, {1100, 64}, {46, kit::colors::gold});
    kit::label(title, "Levels", {0, -62}, {1100, 60}, kit::Small);
    kit::icon(warning, "icons/warning", {-565, 0}, 104);
    gm.LocalMng->TXT_gameMenu[GameMenuLabel::Warning] = title;

    gm.LocalMng->TXT_gameMenu[GameMenuLabel::FirstClear] = kit::heading(menu, "Heading", {0, 520}, 1200);
    addDifficulties(menu, gm);
}

void addResult(Object& card, GameMnger& gm) {
    auto& labels = gm.LocalMng->TXT_gameMenu;
    const auto result = kit::group(card, "ResultMenu").hide();
    gm.OBJ_ResultMenu = result;

    // Victory and Defeat are both left visible inside the hidden ResultMenu, so one of them must
    // be switched off before the menu is shown.
    const auto victory = kit::group(result, "Victory");
    kit::panel(victory, "Well", {0, 640}, {1210, 280}, kit::Well);
    kit::glow(victory, {0, cardHeadY}, 620, kit::colors::gold.withAlpha(0.35F));
    labels[GameMenuLabel::Victory] = kit::popIn(kit::ribbon(victory, "Ribbon", {0, 812}, 1060, kit::GoldRibbon));
    kit::twinkles(victory, {0, cardHeadY}, {580, 130}, 14);
    const auto advert = kit::button(victory, "AdvertCoins", {0, -722}, {560, 140}, kit::Confirm, "icons/advert").hide();
    advert.onClick([&gm] { gm.get<AdmobAdManager>().ShowRewardedAd(AdKind::ResultCoinButton); });
    advert.child(0).hide();  // the amount stands in for the caption
    gm.OBJ_CoinAdBtn = advert;
    gm.TXT_adRewardCoinBtn = kit::amount(advert, "Coins", "icons/coin", {75, 7}, {300, 84});

    const auto defeat = kit::group(result, "Defeat");
    labels[GameMenuLabel::Defeat] = kit::popIn(kit::ribbon(defeat, "Ribbon", {0, 812}, 1060));
    kit::popIn(kit::icon(defeat, "icons/skull", {0, 656}, 170), 0.2F);
    worded(kit::heading(defeat, "Heading", {0, 520}, 1200), "stage.rewards");

    // The earned stars are outside Victory so that each can be shown on its own. Their group sits
    // at y 656, which puts every star exactly over its empty counterpart.
    const auto stars = kit::group(result, "Stars", {0, 656});
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{kit::spread(i, 3, 330), 0};
        kit::icon(victory, "icons/star_empty", at + Vec2{0, 656}, 154);
        // A star stands for a difficulty, which a player would otherwise take for a mark of the run.
        followText(
            kit::label(victory, "Difficulty", at + Vec2{0, 546}, {310, 60}, {44, kit::colors::sky}).part<Label>(),
            [&labels, i] { return labels[GameMenuLabel::FirstDifficulty + i]->text(); });
        // The stars follow one another at 0.25, 0.45 and 0.65, and each sound gets the delay of
        // its star so that the two coincide.
        const float delay = 0.25F + 0.2F * i;
        soundWhenShown(kit::popIn(kit::icon(stars, "icons/star", at, 160), delay), "star", delay);
    }

    const auto done = kit::button(result, "Done", cardActionAt, cardActionSize).onClick(gm, &GameMnger::Go_Map);
    worded(kit::popIn(done), "stage.done");
}

}  // namespace

void buildStageCard(Object& menus, GameMnger& gm) {
    const auto card = kit::page(menus, "StageCard");
    gm.OBJ_MapSelectMenu = card;
    // The scenery goes in first to lie behind everything else. The selection comes before the
    // result because it fills the difficulty labels that the result's captions read.
    addScenery(card);
    gm.TXT_currentLevel = kit::label(card, "Title", {0, 1020}, {1340, 190}, {148});
    kit::panel(card, "Panel", {0, 120}, {1300, 1500}, kit::Frame);
    addRewards(card, gm);
    addMissions(card, gm);
    addSelection(card, gm);
    addResult(card, gm);
    // The bursts are added last, in front of the rows, and all start at the card's centre.
    for (auto& effect : gm.Eff_missionClear) effect = kit::burst(card, "Burst", {0, 0}, 190);
}

void buildCoinAdPopup(Object& canvas, GameMnger& gm) {
    const auto popup = kit::popup(canvas, "CoinAdPopup", {1100, 1260}).onClose(gm, &GameMnger::Close_CoinAdPopup);
    gm.OBJ_CoinAdPopup = popup;
    worded(popup.title(), "stage.bonusCoins");
    kit::rays(popup, {0, 290}, 560);
    kit::bob(kit::icon(popup, "icons/coin_chest", {0, 300}, 380));

    const auto prize = kit::panel(popup, "Prize", {0, -20}, {880, 170}, kit::Well);
    gm.TXT_adReward = kit::amount(prize, "Coins", "icons/coin", {-170, 0}, {420, 110}).tint(kit::colors::gold);
    kit::amount(prize, "Gems", "icons/gem", {240, 0}, {300, 100}).text("3~6").tint(kit::colors::violet);

    gm.LocalMng->TXT_coinAdPopup[0] = kit::label(popup, "Offer", {0, -215}, {940, 160}, kit::Caption);

    constexpr Vec2 at{0, -440}, size{680, 190};
    // Watch and Free have the same place and size, and Free is built in front. They are
    // alternatives, so only one should be visible: the first asks for a rewarded advert, the
    // second claims without one.
    const auto watch = kit::button(popup, "Watch", at, size, kit::Confirm, "icons/advert");
    watch.onClick([&gm] { gm.get<AdmobAdManager>().ShowRewardedAd(AdKind::ResultCoinPopup); });
    gm.LocalMng->TXT_coinAdPopup[1] = watch;
    gm.OBJ_CoinAdFreeBtn = kit::button(popup, "Free", at, size).onClick(gm, &GameMnger::AD_ResultCoinFree);
    gm.LocalMng->TXT_gameMenu[GameMenuLabel::Claim] = kit::Widget(*gm.OBJ_CoinAdFreeBtn);
}
