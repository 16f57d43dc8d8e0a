/*
 * Builds the display over a running stage and stores its parts in GameMnger for use during play.
 * Full-screen effects come first, then readouts in a block at the left edge, pause and bonus icons
 * at the right edge, and the skill and bomb buttons in a block of their own. A block's origin lies
 * on the screen edge, so x values inside it count from there. The buttons lock steering while
 * pressed. The effects, bonus icons, hints and endless readouts start hidden.
 */
#include <cmath>

#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/stage/stage_screens.h"

namespace {

constexpr float hudEdge = kit::screenSize.x / 2;
constexpr Color hudShade = kit::colors::night.withAlpha(0.5F);

kit::Widget addVignette(Object& hud, std::string name, Color color) {
    const auto self = kit::image(hud, std::move(name), "hud/vignette", {0, 0}, kit::screenSize).tint(color);
    self.part<Image>().stretch = true;
    return self.hide();
}

void addOverlays(Object& hud, GameMnger& gm) {
    gm.OBJ_PlayerDamageImg = addVignette(hud, "Damage", Color::hex(0xF01C28));
    gm.OBJ_PowShotImg = addVignette(hud, "PowerShot", Color::hex(0x1E8CFF, 0.4F));

    const auto streaks = kit::group(hud, "SpeedLines").hide();
    gm.OBJ_ScreenEff = streaks;
    for (const float side : {-1.F, 1.F}) {
        // One emitter stands on each edge, at x = -hudEdge and x = hudEdge. At these speeds a
        // streak covers between 2600 * 0.25 = 650 and 4200 * 0.45 = 1890 before it ends.
        kit::group(streaks, "Side", {side * hudEdge, 500})
            ->add<Particles>(Emission{.picture = "effects/streak",
                                      .count = 12,
                                      .loop = true,
                                      .life = {0.25F, 0.45F},
                                      .area = {230, 1300},
                                      .angle = 180,
                                      .speed = {2600, 4200},
                                      .size = {14, 30},
                                      .alongPath = true,
                                      .from = Color::hex(0xC8F4FF, 0.8F),
                                      .fadeIn = 0.2F});
    }
}

// Returns the label and not the panel. The hidden tick is a child of the label, so a caller that
// holds the label can reach both.
kit::Widget addShare(Object& shares, std::string name, Picture picture, float y) {
    const auto panel = kit::panel(shares, std::move(name), {195, y}, {320, 88}, kit::Plate).tint(hudShade);
    const auto share = kit::label(panel, "Share", {30, 0}, {170, 80}, {56}).left();
    share.part<Label>().wrap = false;
    kit::popIn(kit::image(share, "Tick", "icons/tick", {115, 4}, {76, 76})).hide();
    kit::icon(panel, picture, {-108, 0}, 76);
    return share;
}

void addReadouts(Object& hud, GameMnger& gm) {
    const auto left = kit::group(hud, "Left", {-hudEdge, 0});
    gm.OBJ_GameplayUI_L = left;

    const auto health = kit::gauge(left, "Health", {315, 1185}, {420, 60});
    gm.Slider_playerHp = health;
    const auto figure = kit::panel(health, "Figure", {305, 0}, {180, 76}, kit::Plate).tint(hudShade);
    gm.TXT_PlayerHp = kit::label(figure, "Progress", {0, 0}, {164, 76}, {58});
    gm.TXT_PlayerHp->wrap = false;
    kit::icon(health, "icons/heart", {-225, 0}, 112);
    gm.OBJ_PlayerLowHpImg = kit::image(health, "LowHealth", "icons/warning", {460, 0}, {104, 104}).hide();

    const auto shares = kit::group(left, "Shares");
    gm.TXT_DestroyEnemyCount = addShare(shares, "Kills", "icons/target", 1070);
    gm.TXT_CollectCoins = addShare(shares, "Coins", "icons/coin", 970);

    const auto endless = kit::group(left, "Endless");
    // Score and Timer have the same place, which also overlaps the Kills panel at 1070, so just
    // one of the three should be visible at a time.
    gm.TXT_infinityScore = kit::amount(endless, "Score", "icons/target", {255, 1055}, {440, 104}).hide();
    gm.TXT_infinityTimer = kit::amount(endless, "Timer", "icons/clock", {255, 1055}, {440, 104}).hide();
}

/// A plane that follows the finger must not follow it onto a button.
void lockSteeringWhilePressed(Button& button, GameMnger& gm) {
    // Press and release are registered as a pair. With the first alone, nothing here would undo
    // the lock after a touch.
    button.onPress([&gm] { gm.FingerTouch_Lock(); });
    button.onRelease([&gm] { gm.FingerTouch_UnLock(); });
}

void addRightBlock(Object& hud, GameMnger& gm) {
    const auto right = kit::group(hud, "Right", {hudEdge, 0});
    gm.OBJ_GameplayUI_R = right;
    const auto pause = kit::iconButton(right, "Pause", "icons/pause", {-105, 1170}, {150, 150}, kit::Quiet);
    lockSteeringWhilePressed(pause.onClick(gm, &PauseMenu::Go_PauseMenu).part<Button>(), gm);

    // The plane stacks the icons 200 apart from this group's origin, so they are drawn large and scaled down.
    const auto bonuses = kit::group(right, "Bonuses", {-105, 1010});
    // The spacing of 200 becomes 122 and the icon size of 184 about 112, which leaves some 10
    // between icons.
    bonuses->setLocalScale(0.61F);
    constexpr std::array pictures{"icons/attack", "icons/heart", "icons/missile"};
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const auto buff = kit::group(bonuses, "Buff", {0, 0}, {184, 184}).onClick(gm, &GameMnger::On_BuffText).hide();
        lockSteeringWhilePressed(buff.part<Button>(), gm);
        kit::image(buff, "Disc", "ui/disc", {0, 0}, {176, 176}).tint(hudShade);
        kit::icon(buff, pictures[i], {0, 0}, 130);
        kit::label(buff, "Bonus", {-270, 0}, {330, 114}, {78, kit::colors::green}).right();
        // The index follows pictures: 0 attack, 1 heart, 2 missile. Reordering pictures changes
        // which icon an OBJ_BuffIcon entry shows.
        gm.OBJ_BuffIcon[i] = buff;
    }
}

/// Keeps a hint's hand and words on the side of its button that faces the middle of the screen.
class PointsFromMiddle final : public Component {
public:
    explicit PointsFromMiddle(Vec2 wordsAt) : wordsAt_(wordsAt) {}

private:
    void onUpdate() override {
        // At 0 the hint extends to the right, as suits a button at the left edge; any other value
        // mirrors it. NUM_control is read on each update, so a change takes effect while the hint
        // is up.
        const float inward = GM->NUM_control == 0 ? 1 : -1;
        Object& hand = object().child(0);
        hand.setLocalPosition({inward * 215, 0, 0});
        hand.setLocalRotation(euler(0, 0, inward * 90));
        // Only x is mirrored. The skill's words at 600 move to -600, while the bomb's height of
        // 225 stays.
        object().child(1).setLocalPosition({inward * wordsAt_.x, wordsAt_.y, 0});
    }

    Vec2 wordsAt_;
};

// The slot is the base that holds the rest, the button takes the presses and the gauge carries the
// Slider. They are returned separately because the caller registers button and gauge in different
// fields.
struct ActionButton {
    kit::Widget slot, button, gauge;
};

/// A round button that acts on the press, inside a ring that refills.
ActionButton addActionButton(Object& block, GameMnger& gm, std::string name, Picture picture, float y, Color color,
                             float gaugeMaximum, std::string_view hintKey, Vec2 hintAt) {
    constexpr Vec2 size{236, 236};
    const auto slot = kit::group(block, name + "Slot", {140, y});
    kit::image(slot, "Disc", "ui/disc", {0, 0}, size).tint(kit::colors::night.withAlpha(0.6F));
    kit::image(slot, "Track", "ui/ring", {0, 0}, size).tint(Color::white.withAlpha(0.16F));

    const auto gauge = kit::image(slot, "Gauge", "ui/ring", {0, 0}, size).tint(color);
    gauge.part<Image>().fillMode = FillMode::Radial;
    // The Slider drives the fill of the ring. Its scale differs between the buttons: 60 for the
    // skill and 50 for the bomb.
    gauge->add<Slider>(gaugeMaximum, gaugeMaximum).setFillImage(gauge.part<Image>());

    const auto button = kit::group(slot, std::move(name), {0, 0}, size);
    lockSteeringWhilePressed(button->add<Button>(), gm);

    const auto hint = kit::group(button, "Hint").hide();
    hint->add<PointsFromMiddle>(hintAt);
    // The hand must be child 0 and the bubble child 1, as PointsFromMiddle finds them by index.
    // The halo comes after them and stays centred on the button.
    kit::pulse(kit::icon(hint, "icons/hand", {0, 0}, 150), 0.12F, 0.7F);
    const auto bubble = kit::panel(hint, "Bubble", {0, 0}, {580, 124}, kit::Plate).tint(hudShade);
    worded(kit::label(bubble, "Text", {0, 0}, {540, 116}), hintKey);
    kit::blink(kit::pulse(kit::image(hint, "Halo", "ui/ring", {0, 0}, size + 44.F), 0.1F, 0.7F), 0.3F, 0.7F);
    kit::icon(button, picture, {0, 0}, 156);
    return {slot, button, gauge};
}

void addActionButtons(Object& hud, GameMnger& gm) {
    const auto block = kit::group(hud, "Actions", {-hudEdge, 0});
    gm.OBJ_GameplayUI_Item = block;

    const auto skill =
        addActionButton(block, gm, "Skill", "icons/skill", -1055, kit::colors::cyan, 60, "stage.skillHint", {600, 0});
    gm.BTN_skill = skill.button;
    gm.SkillSlider = skill.gauge;
    // Bound to the press and not to a click, so the skill acts as the finger comes down. It joins
    // the steering lock that addActionButton has put on the same press.
    gm.BTN_skill->onPress([&gm] { gm.Skill_Powup01(); });

    const auto bomb =
        addActionButton(block, gm, "Bomb", "icons/bomb", -750, kit::colors::orange, 50, "stage.bombHint", {180, 225});
    gm.BTN_bomb = bomb.button;
    gm.BombSlider = bomb.gauge;
    gm.BTN_bomb->onPress([&gm] { gm.Skill_Bomb01(); });
    // Hangs on the slot and not on the button, so hiding the button would leave the count in view.
    const auto count = kit::image(bomb.slot, "Count", "ui/round", {78, -82}, {92, 92});
    gm.TXT_bombItem = kit::label(count, "Number", {0, 0}, {80, 76}, {58});
}

}  // namespace

void buildPlayHud(Object& canvas, GameMnger& gm) {
    const auto hud = kit::page(canvas, "Hud");
    gm.OBJ_GamePlayCanvas = hud;
    addOverlays(hud, gm);
    addReadouts(hud, gm);
    addRightBlock(hud, gm);
    addActionButtons(hud, gm);
}
