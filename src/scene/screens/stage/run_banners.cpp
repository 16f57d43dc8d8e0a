/*
 * Builds the large banners that flash over a run and the one that ends it. Each builder makes its
 * widgets once and leaves references to them in the GameMnger, and through those the rest of the
 * game shows, words and moves them. Parts that belong together hang under one parent, so showing
 * or moving that parent carries its band, emblem, text and sounds along. The kill banner and boss
 * warning go under the play canvas held by the GameMnger, the others under the canvas passed in.
 */
#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "frontend/texts/localizing_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/stage/stage_screens.h"
#include "scene/sounds.h"

namespace {

/// A dark band across the screen between two bright rules. It unfolds whenever it is shown.
kit::Widget addBand(Object& parent, Vec2 at, float height, Color rule) {
    const auto band = kit::stripe(parent, "Band", at, {1700, height});
    // The rules are children of the band at plus and minus half its height, for example 180 and
    // -180 for a height of 360, so they part as the band unfolds.
    for (const float side : {-1.F, 1.F}) kit::stripe(band, "Rule", {0, side * height / 2}, {1440, 8}, rule);
    // Only y is scaled. OutBack passes 1 before it settles, so the band swells briefly beyond its
    // full height.
    const auto unfold = [](Object& self, float t) { self.setLocalScale({1, eased(Ease::OutBack, t), 1}); };
    band->add<Animator>(Animation{.name = "Unfold", .duration = 0.35F, .pose = unfold, .unscaled = true});
    return band;
}

void addEmblem(Object& parent, Vec2 at, Picture picture, Color wings) {
    const auto emblem = kit::popIn(kit::group(parent, "Emblem", at), 0.1F);
    for (const float side : {-1.F, 1.F}) {
        // An x scale of -1 mirrors the left wing, so one picture serves both sides.
        kit::image(emblem, "Wing", "hud/wing", {side * 235, 0}, {320, 170}).tint(wings)->setLocalScale({side, 1, 1});
    }
    kit::icon(emblem, picture, {0, 10}, 250);
}

void addRunTitle(Object& canvas, GameMnger& gm) {
    const auto title = kit::group(canvas, "RunTitle", {0, 470}).hide();
    gm.OBJ_GameTextMenu = title;
    addBand(title, {0, 0}, 360, kit::colors::cyan);
    // The delay of 0.6 outlasts the band's 0.35 unfolding, so the text pops in on a finished band.
    gm.TXT_gameText = kit::popIn(kit::label(title, "Text", {0, 0}, {1300, 340}, {170}), 0.6F);
}

void addKillBanner(Object& hud, GameMnger& gm) {
    gm.Eff_DestroyTitle = kit::burst(hud, "KillBurst", {0, 380}, 330);
    soundWhenShown(*gm.Eff_DestroyTitle, "whoosh");
    // The banner is parked rather than hidden: centred at -2000 and 1200 wide, its right edge lies
    // at -1400. Its backing, rule and info line are children and travel with it.
    const auto banner = kit::label(hud, "KillBanner", {-2000, 380}, {1200, 150}, {112, kit::colors::gold});
    kit::stripe(banner, "Backing", {0, -110}, {1300, 84}, kit::colors::night.withAlpha(0.8F));
    gm.TXT_DestroyTitle = banner;
    gm.TXT_DestroyTitleInfo = kit::label(banner, "Info", {0, -108}, {1200, 70}, {50});
    kit::stripe(banner, "Rule", {0, -66}, {900, 6}, kit::colors::gold);
}

void addBossWarning(Object& hud, GameMnger& gm) {
    const auto warning = kit::group(hud, "BossWarning", {0, 380}).hide();
    gm.OBJ_BossWarning = warning;
    kit::group(warning, "Band", {0, 0}, {1440, 400})->add<Image>(Picture{}, Color::hex(0x30040C, 0.72F));
    kit::blink(kit::stripe(warning, "Alarm", {0, 0}, {1440, 400}, Color::hex(0xFF2030, 0.4F)), 0.1F, 0.8F);
    for (const float side : {-1.F, 1.F}) {
        constexpr float stripePitch = 120;
        // The two strips slide in opposite directions by one pitch per loop. A strip is 1680 wide,
        // 120 more than 1440 on each side, so at an offset of 120 its trailing edge has only
        // reached 720.
        const auto slide = [side](Object& self, float t) { self.appearance.offset.x = side * t * stripePitch; };
        kit::image(warning, "Hazard", "hud/hazard", {0, side * 228}, {1680, 56})
            ->add<Animator>(Animation{.name = "Slide", .duration = 0.5F, .pose = slide, .loop = true});
        kit::blink(kit::icon(warning, "icons/warning", {side * 585, 0}, 190), 0.3F, 0.8F);
    }
    worded(kit::pulse(kit::label(warning, "Text", {0, 0}, {900, 260}, {180}), 0.04F, 0.8F), "stage.warning");
}

void addEndBanner(Object& canvas, GameMnger& gm) {
    constexpr Vec2 at{0, 305};
    const auto menu = kit::page(canvas, "ClearMenu");
    gm.OBJ_ClearMenu = menu;

    const auto shade = kit::image(menu, "Shade", "hud/vignette", {0, 0}, kit::screenSize).tint(kit::colors::night);
    shade.part<Image>().stretch = true;
    const auto fadeIn = [](Object& self, float t) { self.appearance.alpha = 0.8F * t; };
    shade->add<Animator>(Animation{.name = "FadeIn", .duration = 0.6F, .pose = fadeIn, .unscaled = true});

    // Triumph and Defeat occupy the same place and both start hidden, so one of them is to be
    // shown for an outcome. The caption is in a group of its own because it serves both, centred
    // on their bands.
    const auto triumph = kit::group(menu, "Triumph", at).hide();
    kit::rays(triumph, {0, 270}, 1000);
    addBand(triumph, {0, 0}, 270, kit::colors::gold);
    addEmblem(triumph, {0, 270}, "icons/star", kit::colors::gold);
    kit::burst(triumph, "Burst", {0, 270}, 620).show();
    kit::twinkles(triumph, {0, 120}, {660, 330}, 18);
    soundWhenShown(triumph, "stage_clear");

    const auto defeat = kit::group(menu, "Defeat", at).hide();
    addBand(defeat, {0, 0}, 270, kit::colors::red);
    addEmblem(defeat, {0, 270}, "icons/skull", Color::hex(0x9C4050));
    soundWhenShown(defeat, "defeat");

    const auto banner = kit::group(menu, "Banner").hide();
    gm.LocalMng->TXT_gameMenu[GameMenuLabel::Banner] = kit::label(banner, "Text", at, {1320, 240}, {170});
}

}  // namespace

void buildRunBanners(Object& canvas, GameMnger& gm) {
    // OBJ_GamePlayCanvas is dereferenced here, so it must be set before this call.
    addKillBanner(*gm.OBJ_GamePlayCanvas, gm);
    addBossWarning(*gm.OBJ_GamePlayCanvas, gm);
    addRunTitle(canvas, gm);
    addEndBanner(canvas, gm);
}
