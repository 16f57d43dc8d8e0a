/*
 * Builds the menu, the prize popup and the run screen of the endless mode, keeping references to
 * their widgets in GameMode_Infinity, whose methods most of the buttons call. buildEndless is the
 * way in; it looks up the mode object and hands it to a helper for each section. Art, texts and
 * child objects count the two variants from 0, while Go_InfinityResult and NUM_infinityMode count
 * them from 1. The medal track and the weekly goals share one bar layout, so that fill, notches
 * and steps line up. Some widgets are reached by child index, which makes the order of creation
 * matter.
 */
#include "core/game_mnger.h"
#include "modes/endless/game_mode_infinity.h"
#include "scene/kit/redraw.h"
#include "scene/screens/daily/prize_tiles.h"
#include "scene/screens/economy/wares.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"
#include "services/leaderboard_manager.h"

namespace scene {
namespace {

constexpr mode::Look endlessLook{"modes/sky_endless", Color::hex(0x30E0E0)};
// Measured in the pane that holds the bar. Each of the five parts is 1090 / 5 = 218 wide, the
// spacing trackPlace works with.
constexpr Vec2 trackBarAt{-5, -125}, trackBarSize{1090, 64};

/// Positions in TXT_infinity.
struct EndlessText {
    // Names and Go each cover two neighbouring entries, reached by adding the variant's index:
    // names at 3 and 4, button texts at 7 and 8. A third name would run into WeeklyReset at 5.
    enum { Title = 1, Subtitle, Names, WeeklyReset = 5, Ranking, Go };
};

// The name serves as the poster's object name and is not the text on the card, which comes from
// TXT_infinity. The hint is handed to mode::says as a text key.
struct EndlessArt {
    const char* name;
    const char* place;
    const char* hint;
    std::vector<mode::Prop> props;
};

// The order carries meaning: entry i takes its name from Names + i and is opened as mode i + 1, so
// Bombs is mode 1 and Rockets is mode 2.
const std::array<EndlessArt, 2> endlessArt{{
    {"Bombs",
     "backgrounds/city_2",
     "modes.bombsHint",
     {{"enemies/seeker", {150, 210}, 120},
      {"enemies/bomb", {540, 130}, 150, 20},
      {"enemies/seeker", {600, -30}, 110},
      {"effects/fireball", {170, 30}, 230},
      {"enemies/bomb", {350, 110}, 230},
      {"weapons/main1", {130, -70}, 100, -20},
      {"planes/plane5", {85, -175}, 200, -20}}},
    {"Rockets",
     "backgrounds/orbit_1",
     "modes.rocketsHint",
     {{"effects/exhaust", {150, 290}, 190, -20},
      {"missiles/rocket", {100, 150}, 190, 160},
      {"effects/exhaust", {600, 240}, 220, -20},
      {"missiles/rocket", {540, 70}, 240, 160},
      {"effects/exhaust", {400, 320}, 150, -20},
      {"missiles/rocket", {360, 210}, 150, 160},
      {"planes/plane8", {260, -20}, 250, -20}}},
}};

mode::Poster addEndlessPoster(Object& parent, const EndlessArt& art, Vec2 at, float height) {
    const mode::Poster poster(parent, art.name, at, {mode::cardWidth, height}, art.place, endlessLook.accent);
    poster.add(art.props);
    return poster;
}

/// A pane with a bar in five parts, at the end of each of which a step is to stand.
kit::Widget addTrack(Object& pane, Picture emblem, Ref<Slider>& value, Ref<Label>& words) {
    const auto bar = kit::gauge(pane, "Bar", trackBarAt, trackBarSize, kit::BlueFill);
    mode::notch(kit::backFigures(bar, 340));
    value = bar;
    words = kit::label(bar, "Progress", {0, 0}, {320, 60}, {42});
    kit::icon(pane, emblem, {-575, trackBarAt.y}, 130);
    // Shares the bar's x, so offsets from trackPlace count from the middle of the bar. At y 45 the
    // steps stand 170 above the bar's centre at -125.
    return kit::group(pane, "Steps", {trackBarAt.x, 45});
}

// Five parts have six boundaries, and step + 1 skips the one at the bar's left end: step 0 stands
// at the end of the first part, step 4 at the right end. A sixth step would fall off the bar.
Vec2 trackPlace(int step) { return {kit::spread(step + 1, 6, trackBarSize.x / 5), 0}; }

// Steps below prizeStep give fixed prizes from MedalTrack::steps; prizeStep itself gives a random
// one and gets its own pair of tiles. The mode receives the whole group, so the children's names
// and order (steps first, then PrizeInfo, then TakePrize) should be kept.
void addMedalTrack(Object& menu, GameMode_Infinity& endless) {
    const auto pane = mode::pane(menu, "MedalTrack", {0, -735}, {mode::cardWidth, 560}, endlessLook.accent);
    mode::says(kit::heading(pane, "Heading", {0, 215}, 1200), "modes.medalTrack");
    const auto track = addTrack(pane, "icons/medal_endless", endless.infinityMain_slider, endless.TXT_sliderMedal);
    endless.OBJ_MainRewardGroup = track;
    // A full bar means the last threshold is reached. The parts are equally wide, so the fill
    // meets a step's tile exactly when the thresholds rise by equal amounts.
    endless.infinityMain_slider->setMaxValue(MedalTrack::threshold(MedalTrack::prizeStep));
    // The click handlers copy step, because a reference to the loop variable would be dead by the
    // time of a click.
    for (int step = 0; step < MedalTrack::prizeStep; ++step) {
        mode::rewardStep(track, formatText("Step{0}", step + 1), MedalTrack::steps[step], trackPlace(step))
            .onClick([&endless, step] { endless.Get_InfinityMainReward(step); });
    }
    // Runs to prizeStep inclusive, so the random prize gets a figure too. These labels belong to
    // the pane and not to the track, hence the added trackBarAt.x, and they stay out of the
    // track's child order.
    for (int step = 0; step <= MedalTrack::prizeStep; ++step) {
        kit::label(pane, "Threshold", trackPlace(step) + Vec2{trackBarAt.x, -205}, {180, 60}, kit::Caption)
            .text(std::to_string(MedalTrack::threshold(step)));
    }

    // Both tiles made with this stand on the same spot at the end of the bar, so just one of them
    // should be visible at a time. The question mark takes the place of an amount.
    const auto addPrize = [&](std::string name, Picture picture) {
        return kit::rewardTile(track, std::move(name), picture, trackPlace(MedalTrack::prizeStep), {196, 210},
                               kit::VioletTile)
            .text("?");
    };
    const auto info =
        addPrize("PrizeInfo", "icons/random_box").onClick([&endless] { endless.Go_InfinityRewardInfo(); });
    kit::icon(info, "icons/info", {80, 88}, 70);
    // Starts hidden behind the choice of PrizeInfo, which explains the prize. Its claimable mark
    // is switched on for good, so showing the tile is enough to show the mark as well.
    const auto prize = addPrize("TakePrize", "icons/chest_open").hide();
    kit::claimableMark(prize.onClick([&endless] { endless.Get_InfinityMainReward(MedalTrack::prizeStep); })).show();
}

void addPrizeInfo(Object& popups, GameMode_Infinity& endless) {
    const auto popup =
        kit::popup(popups, "PrizeInfo", {1200, 1060}).onClose([&endless] { endless.Close_InfinityRewardInfo(); });
    endless.OBJ_RewardInfoPopup = popup;
    kit::label(popup, "Hint", {0, 375}, {1060, 110}, {60, kit::colors::sky});
    kit::label(popup, "Premium", {0, -420}, {460, 90}, kit::Small);
    // Sized by the prize list: with fewer than five prizes this no longer compiles, while a sixth
    // would get a default position and needs a place written here.
    constexpr std::array<Vec2, MedalTrack::randomPrizes.size()> places{
        {{-180, 130}, {180, 130}, {0, -220}, {-360, -220}, {360, -220}}};
    for (std::size_t i = 0; i < places.size(); ++i)
        prizeTile(popup, MedalTrack::randomPrizes[i].prize, places[i], {260, 270});
}

void addEndlessMenu(Object& screens, GameMode_Infinity& endless) {
    auto& texts = *GM->LocalMng;
    const auto menu = mode::screen(screens, "EndlessMenu", endlessLook);
    endless.OBJ_InfinityMenu = menu;
    mode::says(mode::title(menu), texts.TXT_infinity[EndlessText::Title]);
    mode::says(kit::label(menu, "Subtitle", {0, 885}, {1000, 120}, {46, kit::colors::sky}),
               texts.TXT_infinity[EndlessText::Subtitle]);
    // The cards are centred at y 510 and 510 - 635 = -125. With a height of 605 that leaves 30
    // between them.
    for (int i = 0; i < std::ssize(endlessArt); ++i) {
        const auto card = addEndlessPoster(menu, endlessArt[i], {0, 510 - 635 * i}, 605);
        mode::says(kit::label(card, "Name", {-295, 195}, {640, 150}, {92}).left(),
                   texts.TXT_infinity[EndlessText::Names + i]);
        mode::says(kit::label(card, "Hint", {-335, 15}, {560, 190}, {46, kit::colors::sky}).left(), endlessArt[i].hint);
        const auto go = kit::button(card, "Go", {-380, -190}, {470, 150});
        mode::says(go.onClick([&endless, i] { endless.Go_InfinityResult(i + 1); }),
                   texts.TXT_infinity[EndlessText::Go + i]);
    }
    addMedalTrack(menu, endless);
    mode::says(mode::footnote(menu), "modes.trackHint");
}

void addEndlessScores(Object& screen, GameMode_Infinity& endless) {
    const auto posters = kit::group(screen, "Posters", {0, 700});
    for (const EndlessArt& art : endlessArt) addEndlessPoster(posters, art, {0, 0}, 450);
    // The posters lie on one spot, and the choice is made when the group is shown, so
    // NUM_infinityMode has to be set before that. Mode 2 leaves child 1 active and turns child 0
    // off. Another child put ahead of the posters would shift this match.
    posters->add<kit::Redraw>(kit::Redraw::OnShow, [posters] {
        for (int i = 0; i < std::ssize(endlessArt); ++i) posters.child(i)->setActive(i + 1 == GM->NUM_infinityMode);
    });
    const auto scores = kit::group(screen, "Scores", {-335, 700});
    endless.TXT_InfinityScoreTxt = kit::label(scores, "Caption", {0, 145}, {560, 80}, {60, kit::colors::sky}).left();
    const auto score = kit::label(scores, "Score", {0, 15}, {350, 150}, {80}).left();
    // Scaling makes the 350 wide label appear 350 * 1.6 = 560 wide, the width of the caption above
    // it.
    score->setLocalScale(1.6F);
    endless.TXT_InfinityScore = score;
    const auto best = kit::amount(scores, "Best", "icons/trophy", {0, -135}, {560, 84}).tint(kit::colors::gold);
    endless.TXT_InfinityBestScore = best;
    const auto record = kit::pulse(kit::tag(best, "Record", {420, 0}, {380, 84}).turned(6)).hide();
    // Created last but moved to child 0 of the best score, ahead of what kit::amount put there.
    mode::says(record, "modes.newRecord")->setSiblingIndex(0);
}

// Unlike addMedalTrack, this sets neither the slider's maximum nor the goal figures, and the steps
// get no click handler. trackPlace has room for five goals, which bounds goalCount.
void addWeeklyGoals(Object& screen, GameMode_Infinity& endless) {
    const auto pane = mode::pane(screen, "WeeklyGoals", {0, 180}, {mode::cardWidth, 545}, endlessLook.accent);
    mode::says(kit::heading(pane, "Heading", {0, 210}, 1200), "modes.weeklyGoals");
    const auto track = addTrack(pane, "icons/calendar", endless.slider, endless.TXT_sliderScore);
    endless.OBJ_RewardGroup = track;
    for (int goal = 0; goal < EndlessTerms::goalCount; ++goal) {
        const auto step = mode::rewardStep(track, formatText("Goal{0}", goal + 1), "icons/medal_endless",
                                           std::to_string(weeklyGoalMedals[goal]), trackPlace(goal), kit::Tile);
        // The label is appended after the step's tile and marks, then moved to the index that
        // WeeklyGoalPart gives it. A change to the children made by mode::rewardStep has to be
        // matched in that enum.
        kit::label(step, "Goal", {0, -250}, {200, 60}, kit::Caption)
            ->setSiblingIndex(static_cast<int>(WeeklyGoalPart::Goal));
    }
}

void addEndlessRanking(Object& screen, GameMode_Infinity& endless) {
    constexpr std::array crowns{"icons/crown_gold", "icons/crown_silver", "icons/crown_bronze", "icons/account"};
    const auto pane = mode::pane(screen, "Ranking", {0, -465}, {mode::cardWidth, 700}, endlessLook.accent);
    mode::says(kit::heading(pane, "Heading", {0, 285}, 1200), GM->LocalMng->TXT_infinity[EndlessText::Ranking]);
    const auto views = kit::group(pane, "Views", {0, -40});
    endless.OBJ_RankingMenuGroup = views;

    const auto rows = kit::group(views, "Rows");
    for (int i = 0; i < std::ssize(crowns); ++i) {
        // The minus sign puts the first place on top, as y grows upwards. Rows past podiumRows,
        // here meant for the account icon, take the gold skin.
        const auto place = kit::panel(rows, formatText("Place{0}", i + 1), {0, -kit::spread(i, 4, 138)}, {1240, 126},
                                      i < LeaderboardManager::podiumRows ? kit::Row : kit::GoldRow);
        kit::icon(place, crowns[i], {-540, 0}, 96);
        // Panel and crown stay visible while the inner row is hidden, so a place without an entry
        // still shows as an empty line.
        const auto row = kit::group(place, "Row").hide();
        endless.OBJ_InfinityRankGroup[i] = row;
        kit::image(row, "Flag", {}, {-270, 0}, {140, 105});
        kit::label(row, "Rank", {-415, 0}, {140, 90});
        kit::label(row, "Name", {60, 0}, {480, 90}).left();
        kit::label(row, "Score", {450, 0}, {270, 90}, kit::Value).right();
    }
    // Rows, Loading and SignIn share the Views group; the rows are visible at first and the other
    // two hidden.
    kit::spin(kit::image(views, "Loading", "ui/dial", {0, 0}, {260, 260}).tint(endlessLook.accent), 2).hide();
    const auto notice = kit::group(views, "SignIn").hide();
    kit::rays(notice, {0, 90}, 400, endlessLook.accent.withAlpha(0.5F));
    kit::icon(notice, "icons/ranking", {0, 90}, 240);
    mode::says(kit::label(notice, "Note", {0, -150}, {1140, 160}, kit::Caption), "modes.signInForRanking");
}

void addEndlessPlay(Object& screen, GameMode_Infinity& endless) {
    const auto addCount = [](Object& button) {
        return kit::label(button, "Plays", {0, -135}, {300, 70}, {56, kit::colors::gold});
    };
    const auto free = mode::startButton(screen);
    // Child 1 is the cost text at this point. The next line inserts the play count at index 0 and
    // shifts the rest, so these two lines cannot be swapped.
    const auto waived = economy::freeStartMark(free.child(1).text(formatText("X{0}", GameMode_Infinity::energyCost)));
    addCount(free)->setSiblingIndex(0);
    endless.Btn_InfinityGamePlay = free;

    const auto paid =
        kit::priceButton(screen, "LaunchForGems", mode::startAt, mode::startSize, kit::Premium, "icons/gem");
    endless.Btn_InfinityGamePlayGem = paid.onClick(&GameMode_Infinity::GameStart_infinityGem).hide();
    // The paid button copies the free one's caption, so a change of that text needs to be made in
    // one place.
    followText(paid.part<Label>(), [free] { return free->findChild("Caption")->get<Label>().text(); });
    // Moves the price to index 0, and the play count then goes to index 1. On the free button the
    // count is at 0, so the two buttons must not be indexed alike.
    paid.child(1)->setSiblingIndex(0);
    addCount(paid)->setSiblingIndex(1);
    // Placed on the screen because the paid button starts hidden. Both buttons carry a count at
    // the same spot, and the free one's is turned off while the paid button is active, so they
    // don't overlap.
    screen.add<kit::Redraw>(kit::Redraw::EveryStep, [free, paid, waived] {
        // The paid button covers the free one, but not the count beneath it.
        free.child(0)->setActive(!paid->activeSelf());
        waived->setActive(GM->OK_PremiumMember);
    });
}

}  // namespace

// The helpers read the global GM and its LocalMng, so both must be set before this runs. Click
// handlers keep a reference to the mode object, which therefore has to outlive the screens.
void buildEndless(const Layers& layers, GameMnger& gm) {
    auto& endless = gm.get<GameMode_Infinity>();
    addEndlessMenu(layers.screens, endless);
    addPrizeInfo(layers.popups, endless);

    const auto screen = mode::screen(layers.screens, "EndlessScreen", endlessLook);
    endless.OBJ_InfinityResultMenu = screen;
    mode::title(screen);
    addEndlessScores(screen, endless);
    addWeeklyGoals(screen, endless);
    addEndlessRanking(screen, endless);
    addEndlessPlay(screen, endless);
    mode::says(mode::footnote(screen).at({0, -1195}), gm.LocalMng->TXT_infinity[EndlessText::WeeklyReset]);
    const auto ranking = kit::menuButton(screen, "EndlessRanking", "icons/ranking", {590, -1120}, 176);
    mode::says(ranking.onClick([&gm] { gm.Go_RankingMenu(RankingKind::EndlessBomb); }), gm.LocalMng->TXT_Ranking[0]);
    // Added after the other children so that it lies over the entire screen. It starts hidden, and
    // its Blocker matters just while it is shown.
    endless.scoreCountCover = screen->add("ScoreCountCover", Vec2{0, 0}, kit::screenSize).hide();
    endless.scoreCountCover->add<Blocker>();
}

}  // namespace scene
