/*
 * Builds the three views of the advert box: the bars with their claim buttons on the daily mission
 * menu, a popup that explains the prizes, and a note that leads to the claims. The widgets are
 * stored in the AdvertBox behind gm.DM, which receives their clicks. Its arrays are filled by bar
 * number, so the same index means the same bar in each of them.
 */
#include "daily/daily_mission.h"
#include "daily/daily_texts.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"

namespace scene {
namespace {

/// Positions in TXT_watchAd.
enum AdvertText { Invitation, BoxTitle, InfoTitle, PremiumPrize, PremiumPrizeAgain, ThirdPrize };

// A bar past the end of firstPrizes gets an empty prize instead of a read out of bounds. Callers
// can tell it by its kind, Nothing.
Prize barPrize(int bar) { return bar < std::ssize(AdvertBox::firstPrizes) ? AdvertBox::firstPrizes[bar] : Prize{}; }

void addAdvertBars(Object& screen, GameMnger& gm) {
    // Indexed by bar, so it needs an entry for each one: a larger barCount would read past its
    // end.
    constexpr std::array claims{&AdvertBox::Get_WatchAdReward1, &AdvertBox::Get_WatchAdReward2,
                                &AdvertBox::Get_WatchAdReward3};
    AdvertBox& box = *gm.DM;
    const kit::Widget board = kit::panel(screen, "AdvertBox", {0, -812}, {1380, 390});
    kit::icon(board, "icons/advert", {-610, 135}, 86);
    bindText(kit::label(board, "Title", {0, 135}, {1080, 80}).left().part<Label>(), gm.LocalMng->TXT_watchAd[BoxTitle]);
    kit::iconButton(board, "Info", "icons/info", {605, 135}, {104, 96}, kit::Quiet).onClick([&box] {
        box.Go_WatchAdRewardInfo();
    });

    for (int bar = 0; bar < AdvertBox::barCount; ++bar) {
        const kit::Widget card = kit::panel(board, formatText("Bar{0}", bar + 1),
                                            {kit::spread(bar, AdvertBox::barCount, 444), -48}, {430, 250}, kit::Well);
        const kit::Widget tile = prizeTile(card, barPrize(bar), {-120, 0}, {168, 216});
        // This bar has no single prize to picture; the info popup lists what it may give.
        if (barPrize(bar).kind == Prize::Nothing) followText(tile.part<Label>(), [] { return std::string("?"); });
        const kit::Widget gauge = kit::labelledGauge(card, "Gauge", {86, 68}, {224, 62}, kit::BlueFill);
        // One widget goes into both arrays, as the gauge holds the slider and the figures alike.
        box.slider_AdReward[bar] = gauge;
        box.Txt_AdReward[bar] = gauge;
        // It starts disabled, and the box gets the button below so that it can enable it.
        const kit::Widget claim =
            kit::button(card, "Claim", {86, -44}, {228, 120}, kit::Confirm).disabled().onClick(box, claims[bar]);
        followText(claim.part<Label>(), gm.LocalMng->STR_dailyMission[DailyText::Claim]);
        box.OBJ_AdRewardBtn[bar] = claim;
        box.OBJ_AdRewardDone[bar] = kit::claimedMark(card);
    }
}

void addAdvertInfo(Object& parent, GameMnger& gm) {
    auto& texts = gm.LocalMng->TXT_watchAd;
    AdvertBox& box = *gm.DM;
    const kit::Popup popup =
        kit::popup(parent, "AdvertBoxInfo", {1240, 1340}).onClose([&box] { box.Close_WatchAdRewardInfo(); });
    box.OBJ_AdRewardInfoPopup = popup;
    bindText(popup.title().part<Label>(), texts[InfoTitle]);
    bindText(kit::label(popup, "Invitation", {0, 480}, {1080, 160}).part<Label>(), texts[Invitation]);

    // The count runs on from bar to bar: with five adverts per bar the cards would read 5, 10 and
    // 15.
    const auto addCount = [](Object& card, int bar, Vec2 at) {
        kit::amount(card, "Adverts", "icons/advert", at, {210, 90})
            .text(std::to_string((bar + 1) * AdvertBox::advertsPerBar));
    };
    // The last bar is left out here because it has a larger panel of its own below. That panel
    // passes the fixed index 2, and this row is spaced for two cards, so the layout holds for
    // three bars only.
    for (int bar = 0; bar + 1 < AdvertBox::barCount; ++bar) {
        const kit::Widget card = kit::panel(popup, "Bar", {kit::spread(bar, 2, 560), 230}, {540, 290}, kit::Row);
        addCount(card, bar, {-135, 0});
        prizeTile(card, barPrize(bar), {125, 0});
    }
    const kit::Widget last = kit::panel(popup, "LastBar", {0, -260}, {1100, 630}, kit::GoldRow);
    addCount(last, 2, {-415, 225});
    bindText(kit::label(last, "Caption", {115, 225}, {780, 130}).part<Label>(), texts[ThirdPrize]);
    for (int kind = 0; kind < 3; ++kind)
        prizeTile(last, AdvertBox::thirdPrizes[kind], {kit::spread(kind, 3, 330), -20}, {270, 300});
    bindText(kit::label(last, "Premium", {-330, -235}, {400, 110}, kit::Small).part<Label>(), texts[PremiumPrize]);
}

void addAdvertNote(Object& parent, GameMnger& gm) {
    AdvertBox& box = *gm.DM;
    // The root is what the box shows and hides. The panel sits in a group of its own, Slide, so it
    // can be moved apart from the root.
    const kit::Widget root = kit::group(parent, "AdvertNote").hide();
    box.OBJ_AdRewardPopup = root;
    const kit::Widget note = kit::panel(kit::group(root, "Slide"), "Note", {0, -140}, {1340, 240}, kit::Panel)
                                 .onClick(box, &AdvertBox::Go_AdRewardMenu);
    // The text is read from the title label on the bars' board, so addAdvertBars must have run
    // before it is asked for.
    followText(kit::label(note, "Title", {0, 56}, {880, 80}, {50}).part<Label>(),
               [&gm] { return gm.LocalMng->TXT_watchAd[BoxTitle]->text(); });
    kit::icon(note, "icons/next", {570, 0}, 110);

    const kit::Widget gauge = kit::gauge(note, "Gauge", {0, -42}, {880, 72}, kit::BlueFill);
    kit::backFigures(gauge);
    kit::icon(gauge, "icons/advert", {-410, 0}, 96);
    kit::label(gauge, "Count", {0, 0}, {600, 70}, {50});
    box.slider_AdRewardPopup = gauge;
    // All the tiles lie hidden on the same spot, one for each bar, so only one should be shown at
    // a time.
    for (int bar = 0; bar < AdvertBox::barCount; ++bar) {
        const kit::Widget tile = kit::panel(note, "Prize", {-555, 0}, {180, 180}, kit::Tile).hide();
        kit::icon(tile, prizePicture(barPrize(bar)), {0, 0}, 136);
        kit::claimableMark(tile);
        box.OBJ_AdRewardPopupIcon[bar] = tile;
    }
}

}  // namespace

// The mission menu is dereferenced at once, so it has to exist already.
void buildAdvertBox(const Layers& layers, GameMnger& gm) {
    addAdvertBars(*gm.OBJ_DailyMissionMenu, gm);
    addAdvertInfo(layers.popups, gm);
    addAdvertNote(layers.overlays, gm);
}

}  // namespace scene
