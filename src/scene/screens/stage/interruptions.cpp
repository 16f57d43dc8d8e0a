/*
 * Builds what interrupts a stage: the pause buttons, the give-up question, the countdown and the
 * offer to continue. The objects are stored in GameMnger, and the buttons call its PauseMenu and
 * ContinueOffer methods or the advert manager. The pause buttons go into the option menu, so
 * gm.OBJ_OptionMenu must be set before buildPauseMenu runs, while the other parts go onto the
 * canvas. Both counts use addCountDial and register child 0 of the dial as their text.
 */
#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "frontend/texts/localizing_mnger.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"
#include "scene/screens/stage/stage_screens.h"
#include "scene/sounds.h"
#include "services/admob_ad_manager.h"

namespace {

/// A large number inside a turning dial. Child 0 is the number.
kit::Widget addCountDial(Object& parent, Vec2 at, Color color) {
    const auto dial = kit::image(parent, "Dial", "ui/disc", at, {440, 440}).tint(kit::colors::night.withAlpha(0.7F));
    // The counts end in a blank, so the label stands half a blank to the right.
    kit::label(dial, "Number", {36, 0}, {0, 0}, {300});
    // Ring and Marks are added after the label, which keeps the number at child 0. Only the marks
    // spin, so the number stays upright.
    kit::image(dial, "Ring", "ui/ring", {0, 0}, {470, 470}).tint(color);
    kit::spin(kit::image(dial, "Marks", "ui/dial", {0, 0}, {620, 620}).tint(color), 6);
    return dial;
}

void addExitConfirm(Object& canvas, GameMnger& gm) {
    const auto popup = kit::popup(canvas, "GiveUpConfirm", {1140, 700});
    gm.OBJ_ExitGamePopup = popup;
    worded(popup.title(), "stage.giveUp");
    worded(kit::label(popup, "Question", {0, 70}, {980, 280}, {60}), "stage.giveUpQuestion");
    worded(kit::button(popup, "Yes", {-255, -200}, {460, 160}, kit::Danger).onClick(gm, &PauseMenu::Pause_GoHome),
           "stage.giveUp");
    // Calls the same handler as Resume in the pause menu.
    worded(kit::button(popup, "No", {255, -200}, {460, 160}).onClick(gm, &PauseMenu::Close_PauseMenu), "stage.resume");
}

}  // namespace

void buildPauseMenu(Object& canvas, GameMnger& gm) {
    const auto part = kit::group(*gm.OBJ_OptionMenu, "PauseMenu", {0, -440}).hide();
    gm.OBJ_PauseMenu = part;
    kit::iconButton(part, "Home", "icons/home", {-460, 0}, {220, 190}).onClick(gm, &PauseMenu::Pause_ExitGameConfirm);
    worded(kit::button(part, "Resume", {0, 0}, {620, 190}, kit::Primary, "icons/play")
               .onClick(gm, &PauseMenu::Close_PauseMenu),
           "stage.resume");
    gm.OBJ_replayBtn =
        kit::iconButton(part, "Replay", "icons/replay", {460, 0}, {220, 190}).onClick(gm, &PauseMenu::Pause_GoReplay);

    addExitConfirm(canvas, gm);

    const auto countdown = kit::page(canvas, "Countdown");
    soundWhenShown(countdown, "countdown");
    gm.OBJ_replayCountMenu = countdown;
    // popIn hands the dial back, so child 0 is still the number.
    gm.TXT_replayCountNember = kit::popIn(addCountDial(countdown, {0, 300}, kit::colors::cyan)).child(0);
}

void buildContinueOffer(Object& canvas, GameMnger& gm) {
    constexpr Vec2 buttonSize{760, 200};
    const auto menu = kit::cover(canvas, "ContinueMenu", 0.7F);
    gm.OBJ_ContinueMenu = menu;
    gm.LocalMng->TXT_gameMenu[GameMenuLabel::Continue] = kit::popIn(kit::ribbon(menu, "Title", {0, 720}, 1100));

    const auto gems = kit::button(menu, "Gems", {0, -200}, buttonSize, kit::Primary);
    // Child 0 is the button's own label. Moved to 255 and narrowed to 170, it covers 170 to 340
    // and leaves the left side to the gem and the action text.
    gems.onClick(gm, &ContinueOffer::Continue_Gem).child(0).at({255, 7})->size.x = 170;
    kit::dimmable(gems.child(0));
    kit::icon(gems, "icons/gem", {125, 7}, 112);
    worded(kit::label(gems, "Action", {-145, 7}, {380, 150}, {78}), "stage.revive");

    const auto advert = kit::button(menu, "Advert", {0, -460}, buttonSize, kit::Confirm, "icons/advert");
    // Wrapped in a lambda because ShowRewardedAd has to be told what the advert is for.
    worded(advert.onClick([&gm] { gm.get<AdmobAdManager>().ShowRewardedAd(AdKind::Continue); }), "stage.revive");

    gm.TXT_countNember = addCountDial(menu, {0, 280}, kit::colors::orange).child(0);

    // A beginner is told that the advert costs nothing, as long as it is on offer.
    const auto hint = kit::group(menu, "Hint", {450, -440});
    const auto sticker = kit::pulse(kit::sticker(hint, "Sticker", {0, 0}, 230));
    // The check runs on the hint group, which it does not switch off. On the sticker it could hide
    // its own object and then not be there to show it again.
    hint->add<kit::Redraw>(kit::Redraw::EveryStep, [sticker, advert] { sticker->setActive(advert->active()); });

    gm.OBJ_homeBtn = kit::iconButton(menu, "Home", "icons/home", {0, -800}, {260, 180}, kit::Quiet)
                         .onClick(gm, &ContinueOffer::Go_GameoverHome);
}
