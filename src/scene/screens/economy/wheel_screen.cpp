/*
 * Builds the screen of the prize wheel and the box pick, with its spin mission, chance list and
 * lobby icon. The builders create widgets and hand references to them to RandomBox,
 * Roulette_Manager, Roulette and AdmobAdManager, which run the game from there. A spin button
 * starts an advert or takes a free spin, and the pick button below draws one of the boxes. Small
 * Redraw rules keep the lights, the buttons and the leftover effects in step with that state. The
 * wheel must have its parents, templates and slice data before its pieces are spawned.
 */
#include "core/game_mnger.h"
#include "economy/random_box.h"
#include "economy/roulette_manager.h"
#include "hangar/hangar_texts.h"
#include "scene/kit/redraw.h"
#include "scene/screens/daily/prize_tiles.h"
#include "scene/screens/economy/economy.h"
#include "scene/sounds.h"
#include "services/admob_ad_manager.h"

namespace scene::economy {
namespace {

// Sets the limit of adverts, the full length of the mission's gauge and the scale by which the
// mission's rewards are placed along it, so these three agree.
constexpr int spinsADay = 10;
/// In percent, by slice.
constexpr std::array<int, RandomBox::wheelPrizes.size()> sliceChances{2, 10, 2, 14, 2, 12, 4, 12, 4, 26, 2, 10};

// Premium days have one fixed text, while the other prizes pass a function that makes the caption.
// The wheel and the chance list both use this, so a prize reads the same in both.
void captionSlice(Label& label, Prize prize) {
    prize.kind == Prize::PremiumDays ? bindText(label, GM->LocalMng->TXT_randomBox[6])
                                     : followText(label, [prize] { return prizeCaption(prize); });
}

Object& addSliceView(Object& parent) {
    const auto view = kit::group(parent, "Slice");
    auto& piece = view->add<RoulettePiece>();
    piece.imageIcon = kit::icon(view, {}, {0, 412}, 150);
    piece.textDescription = kit::label(view, "Amount", {0, 300}, {146, 60}, {46});
    return view;
}

Object& addSpoke(Object& parent) {
    const auto line = kit::group(parent, "Line");
    kit::image(line, "Spoke", "shop/wheel_spoke", {0, 310}, {40, 420});
    return line;
}

/// The lights chase each other round the rim, and race during a spin.
void addLights(Object& stand, const Roulette& wheel) {
    constexpr int bulbs = 24;
    const auto lights = kit::group(stand, "Lights");
    for (int bulb = 0; bulb < bulbs; ++bulb) {
        // An arm 552 long is turned by 15 degrees for each bulb, which closes the circle after 24.
        const Vec3 place = euler(0, 0, 360.F / bulbs * static_cast<float>(bulb)) * Vec3{0, 552, 0};
        kit::image(lights, "Bulb", "shop/wheel_bulb", Vec2{place}, {110, 110});
    }
    lights->add<kit::Redraw>(kit::Redraw::EveryStep, [lights, &wheel] {
        // Every third bulb is lit, and each beat moves the pattern by one: beat 0 lights 0, 3, 6
        // and beat 1 lights 2, 5, 8. There are 3 beats a second at rest and 14 in a spin. The
        // number of bulbs must stay a multiple of 3, or the pattern would break where the ring
        // closes.
        const int beat = static_cast<int>(realTime() * (wheel.isSpinning ? 14 : 3));
        for (int bulb = 0; bulb < bulbs; ++bulb) lights->child(bulb).appearance.alpha = (bulb + beat) % 3 == 0 ? 1 : 0;
    });
}

void addWheel(Object& screen, Roulette& wheel) {
    const auto stand = kit::group(screen, "Wheel", {0, 250});
    stand->setLocalScale(0.95F);
    kit::rays(stand, {0, 0}, 1750, kit::colors::gold.withAlpha(0.7F));
    const auto face = kit::image(stand, "Face", "shop/wheel_face", {0, 0}, {1066, 1066});
    wheel.spinningRoulette = face;
    // Spokes and slices are children of the face, so they turn with it. The rim, lights, hub and
    // pointer belong to the stand and keep still.
    wheel.lineParent = kit::group(face, "Lines");
    wheel.pieceParent = kit::group(face, "Slices");
    wheel.pieceTemplate = addSliceView;
    wheel.lineTemplate = addSpoke;
    wheel.spinDuration = 5;
    // The power softens the start, and the easing then slows the wheel towards the end. At half
    // time 0.5 becomes about 0.39, and the eased result is about 0.86, so the second half of the 5
    // seconds covers only the last 14 percent.
    wheel.spinningCurve = [](float t) { return eased(Ease::OutQuart, std::pow(t, 1.35F)); };
    // The chances add up to 100. The chance list prints the same array, so a change here alters
    // both the wheel's data and the percentages shown.
    for (std::size_t slice = 0; slice < sliceChances.size(); ++slice) {
        wheel.roulettePieceData.push_back(
            {.icon = prizePicture(RandomBox::wheelPrizes[slice]), .description = {}, .chance = sliceChances[slice]});
    }
    wheel.SpawnPiecesAndLines();
    // The captions come after the spawning because the labels do not exist before it. Child n of
    // the piece parent is taken to be slice n, in the order in which the data was pushed.
    for (int slice = 0; const Prize prize : RandomBox::wheelPrizes) {
        captionSlice(*wheel.pieceParent->child(slice++).get<RoulettePiece>().textDescription, prize);
    }

    kit::image(stand, "Rim", "shop/wheel_rim", {0, 0}, {1190, 1190});
    addLights(stand, wheel);
    kit::image(stand, "Hub", "shop/wheel_hub", {0, 0}, {260, 260});
    auto& ticker = stand->add<RouletteSound>();
    ticker.roulette = wheel;
    ticker.OBJ_Indicator = kit::image(stand, "Pointer", "shop/wheel_pointer", {0, 610}, {150, 300});
    ticker.Eff_tick = kit::burst(stand, "Tick", {0, 490}, 70);
    soundWhenShown(*ticker.Eff_tick, "wheel_tick");
    // Or the last spin's spark would fly again when the screen next opens.
    stand->add<kit::Redraw>(kit::Redraw::EveryStep, [&ticker] {
        if (!ticker.roulette->isSpinning) ticker.Eff_tick->hide();
    });
}

void addSpinButtons(Object& screen, RandomBox& box, Roulette_Manager& manager) {
    constexpr Vec2 at{0, -430};
    auto& adverts = GM->get<AdmobAdManager>();
    const auto spin = kit::button(screen, "Spin", at, {620, 170}, kit::Primary, "icons/advert").onClick([&adverts] {
        adverts.ShowRewardedAd(AdKind::Roulette);
    });
    // One button serves two owners, the box and the manager, and its own label doubles as the
    // box's delay text.
    box.BTN_adWatch = manager.buttonSpin = spin;
    box.TXT_delayTime = spin;
    box.TXT_RemainingTime = kit::label(screen, "SpinsLeft", {0, -560}, {900, 70}, kit::Caption);
    adverts.OBJ_RandomBoxLockBtn = advertLock(spin);

    // The free spin has the same centre as the advert button, is slightly larger and is added
    // after the advert lock. While it is shown it covers both, so no separate rule has to hide
    // them.
    const auto free =
        kit::button(screen, "FreeSpin", at, {640, 180}, kit::Confirm).onClick(box, &RandomBox::Get_RouletteRewardFree);
    followText(kit::pulse(kit::sticker(free, "Free", {310, 60}, 180)).part<Label>(),
               GM->LocalMng->STR_upgrade[UpgradeText::Free]);
    box.OBJ_FreeReward = free;
}

void addBoxPick(Object& screen, RandomBox& box) {
    constexpr Vec2 tileSize{200, 220};
    const auto panel = kit::panel(screen, "BoxPick", {0, -830}, {1360, 420});
    bindText(kit::heading(panel, "Heading", {0, 156}, 1200).part<Label>(), "economy.boxPick");
    // The row is spread for 6 places at a pitch of 216, which leaves 16 between tiles 200 wide. A
    // different number of boxes needs a different spread.
    for (int place = 0; place < std::ssize(RandomBox::boxes); ++place) {
        box.OBJ_randomReward[place] =
            prizeTile(panel, RandomBox::boxes[place].prize, {kit::spread(place, 6, 216), -6}, tileSize);
    }
    // It starts on the first tile's position, so the tiles must exist by now, and being added
    // after them it is drawn over them. The confetti and burst are its children and therefore go
    // where it goes.
    const auto highlight =
        kit::group(panel, "Highlight", Vec2{box.OBJ_randomReward[0]->localPosition()}, tileSize).hide();
    kit::glow(highlight, {0, 0}, 340, kit::colors::gold.withAlpha(0.5F));
    kit::selectionFrame(highlight);
    box.OBJ_rewardSelect = highlight;
    box.OBJ_resultEff = confetti(highlight, {0, 0}).hide();
    kit::burst(*box.OBJ_resultEff, "Burst", {0, 0}, 320).show();
    soundWhenShown(*box.OBJ_resultEff, "fanfare");

    const auto pick = kit::button(panel, "Pick", {0, -215}, {540, 140}, kit::Premium, "icons/random_box")
                          .onClick(box, &RandomBox::StartRandomBox);
    bindText(pick.part<Label>(), "economy.pick");
    // Checked at every step, since both conditions change outside this function. A waiting free
    // spin blocks the pick until it has been used.
    panel->add<kit::Redraw>(kit::Redraw::EveryStep, [pick, &box] {
        pick.part<Button>().setInteractable(box.ready() && !box.OBJ_FreeReward->activeSelf());
    });
    // This button lies over the pick button at the same place and is a little larger, so showing
    // it is enough to replace the other.
    const auto take =
        kit::button(panel, "Take", {0, -215}, {560, 150}, kit::Confirm).onClick(box, &RandomBox::GetReward);
    bindText(take.part<Label>(), GM->LocalMng->TXT_randomBox[2]);
    box.BTN_reardGet = take.hide();
}

void addChanceList(Object& screen, Roulette_Manager& manager) {
    const auto open = kit::menuButton(screen, "Chances", "icons/info", {590, -400}, 150)
                          .onClick(manager, &Roulette_Manager::Open_RouletteChance);
    bindText(open.part<Label>(), "economy.chances");

    const auto popup =
        kit::popup(screen, "ChanceList", {1240, 1460}).onClose(manager, &Roulette_Manager::Close_RouletteChance);
    bindText(popup.title().part<Label>(), "economy.chances");
    manager.Obj_RouletteChance = popup;
    // The close button is found by its number in the popup's frame, so this line depends on the
    // order in which the kit builds that frame.
    manager.Btn_InfoClose = popup.frame().child(1);
    // The popup is a child of the screen, so one left open would appear again with the screen.
    // Each opening therefore starts with the list closed.
    screen.add<kit::Redraw>(kit::Redraw::OnShow, [popup] { popup.hide(); });

    const kit::Grid grid{.count = sliceChances.size(), .columns = 2, .pitch = {570, 212}, .centre = {0, -30}};
    for (int slice = 0; slice < grid.count; ++slice) {
        const Prize prize = RandomBox::wheelPrizes[slice];
        const auto row = kit::panel(popup, formatText("Row{}", slice + 1), grid[slice], {550, 196}, kit::Row);
        kit::icon(row, prizePicture(prize), {-180, 0}, 140);
        captionSlice(kit::label(row, "Amount", {0, 0}, {190, 110}).left().part<Label>(), prize);
        kit::label(row, "Chance", {170, 0}, {160, 80}, kit::Value).right().text(formatText("{}%", sliceChances[slice]));
    }
}

void addSpinMission(Object& screen, Object& popups, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    auto& box = gm.get<RandomBox>();
    const auto open =
        kit::menuButton(screen, "Bonus", "icons/gift", {-590, -400}, 150).onClick([&gm] { gm.Go_RandomBoxMission(); });
    bindText(open.part<Label>(), texts.TXT_randomBox[4]);
    // Collecting a bonus would open the ways out that a spin has closed.
    open->add<kit::Redraw>(kit::Redraw::EveryStep, [open, &box] { open.part<Button>().setInteractable(!box.busy()); });

    const auto popup = kit::popup(popups, "SpinMission", {1240, 860}).onClose(gm, &ScreenExits::Close_RandomBoxMission);
    gm.OBJ_RamdomBoxMission = popup;
    bindText(popup.title().part<Label>(), texts.TXT_randomBox[4]);
    bindText(kit::label(popup, "Task", {0, 250}, {1080, 110}, {64}).part<Label>(), texts.TXT_randomBox[3]);
    constexpr float gaugeWidth = 920, gaugeLeft = -520;
    // The gauge's centre is half its width from its left end: -520 + 460 = -60, so it runs from
    // -520 to 400.
    box.Slider_RandomBox =
        kit::gauge(popup, "Spins", {gaugeLeft + gaugeWidth / 2, -230}, {gaugeWidth, 70}, kit::OrangeFill);
    box.Slider_RandomBox->setMaxValue(spinsADay);

    // The buttons are paired with the mission's stages by order, the coin with the first and the
    // gem with the second. A goal stands where the gauge will be at that count: 5 of 10 spins
    // would give x = -520 + 460 = -60.
    for (int stage = 0; Ref<Button> * claim : {&box.Btn_rewardCoin, &box.Btn_rewardGem}) {
        const auto [spins, prize] = RandomBox::missionStages[stage++];
        const float x = gaugeLeft + gaugeWidth * static_cast<float>(spins) / spinsADay;
        const auto button =
            kit::group(popup, formatText("Spins{}", spins), {x, 0}, {260, 290}).onClick([&box, spins = spins] {
                box.GetMissionReward(spins);
            });
        button.part<Button>().greyWhenDisabled = false;
        prizeTile(button, prize, {0, 0}, button->size);
        kit::claimedMark(button);
        kit::claimableMark(button);
        *claim = button;
        kit::label(kit::panel(popup, "Goal", {x, -230}, {130, 130}, kit::Round), "Count", {0, 0}, {110, 90}, {60})
            .text(std::to_string(spins));
    }
    // The mission's state is brought up to date at each opening, because spins may have been made
    // since the last one.
    popup->add<kit::Redraw>(kit::Redraw::OnShow, [&box] { box.RandomBoxMission(); });
}

}  // namespace

void buildWheelScreen(Object& screens, Object& popups, GameMnger& gm) {
    // The wheel's components stand above the screen, so that a spin runs to its prize even if the screen is closed.
    Object& holder = screens.add("Roulette");
    auto& wheel = holder.add<Roulette>();
    auto& manager = holder.add<Roulette_Manager>();
    auto& box = gm.get<RandomBox>();
    box.maxWatchAd = spinsADay;
    box.roulette = manager.roulette = wheel;
    gm.get<AdmobAdManager>().roulette_Manager = manager;

    const auto screen = kit::screen(holder, "RandomBox");
    gm.OBJ_RamdomBox = screen;
    addWheel(screen, wheel);
    bindText(kit::ribbon(screen, "Title", {0, 1030}, 1000, kit::RedRibbon, 170).part<Label>(),
             gm.LocalMng->TXT_randomBox[5]);
    bindText(kit::label(screen, "Hint", {0, 925}, {1360, 60}, {42, kit::colors::sky}).part<Label>(),
             gm.LocalMng->TXT_randomBox[1]);
    // This runs before the box pick, whose pick button asks for the free spin button that is
    // stored here.
    addSpinButtons(screen, box, manager);
    addBoxPick(screen, box);
    addSpinMission(screen, popups, gm);
    addChanceList(screen, manager);

    const auto icon =
        offerIcon(LobbySide::Left, "WheelIcon", "icons/wheel", "economy.wheel").onClick([&gm] { gm.Go_RandomBox(); });
    gm.OBJ_Alarm[Alarm::RandomBox] = icon.child(2);
    // The tutorial shows the badge's child 1 when it ends. It points the way until the player has come here.
    kit::glow(icon.child(2), {0, 0}, 110, kit::colors::red.withAlpha(0.4F));
    // The hand must be added right after the glow: that makes it child 1 of the badge, the one the
    // tutorial shows.
    const auto hand = kit::image(icon.child(2), "Hint", "icons/hand", {50, -90}, {130, 130}).turned(40);
    kit::bob(hand, 14, 0.8F).hide();
    screen->add<kit::Redraw>(kit::Redraw::OnShow, [hand] { hand.hide(); });
    box.TXT_delayTimeLobby = iconTimer(icon);
}

}  // namespace scene::economy
