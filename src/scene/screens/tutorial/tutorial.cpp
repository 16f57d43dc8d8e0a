#include "frontend/tutorial.h"

#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "hangar/craft_tables.h"
#include "scene/features.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"

namespace scene {
namespace {

using Slots = decltype(Tutorial::OBJ_Tutorial);
using enum TutorialSlot::Slot;

/// A tapping hand that takes no presses. It comes in from the middle of the screen, and keeps out of sight while there
/// is no button under its finger: behind a pop-up, or on a screen to which the player has strayed.
kit::Widget addPointer(Object& parent, std::string name) {
    const auto pointer = kit::group(parent, std::move(name)).hide();
    const auto look = kit::group(pointer, "Hand");
    kit::pulse(kit::image(look, "Ring", "ui/ring", {0, 0}, {190, 190}).tint(kit::colors::gold), 0.2F, 0.9F);
    kit::bob(kit::icon(look, "icons/hand", {27, -150}, 250), 22, 0.9F);

    pointer->add<kit::Redraw>(kit::Redraw::EveryStep, [pointer, look] {
        const Vec3 at = pointer->localPosition();
        const float tilt = at.x > 200 ? -25 : 25;
        const bool fromAbove = at.y < -1000 || at.x > 600;
        look.turned(fromAbove ? 180 - tilt : tilt);
        const auto* under = engine::hitTest(currentScene().canvas(), engine::localToScreen(pointer));
        look->setActive(dynamic_cast<const Button*>(under) != nullptr);
    });
    return pointer;
}

/// A sentence in pictures, which needs no translation. An empty name leaves a gap.
kit::Widget addPictureHint(Object& parent, std::string name, float y, std::initializer_list<const char*> pictures) {
    constexpr float pitch = 190;
    const int count = static_cast<int>(pictures.size());
    const auto bubble =
        kit::panel(parent, std::move(name), {0, y}, {pitch * static_cast<float>(count) + 60, 210}, kit::Bubble);
    for (int position = 0; const std::string_view picture : pictures) {
        const Vec2 at{kit::spread(position++, count, pitch), 0};
        const bool joint = picture == "icons/next" || picture == "icons/tick";
        if (!picture.empty()) kit::icon(bubble, std::string(picture), at, joint ? 110 : 170);
    }
    return kit::popIn(bubble);
}

/// It lies under the bottom bar and under the pop-ups, so that whatever opens by itself can still be closed.
kit::Widget addHangarVeil(const Layers& layers) {
    const auto veil = kit::cover(layers.bars, "HangarVeil", 0.6F);
    veil->setSiblingIndex(0);
    addPictureHint(veil, "Hint", -560, {"icons/hangar", "icons/next", "planes/plane1", "icons/upgrade"});

    const auto shield = kit::group(layers.currency, "CurrencyShield", {0, kit::screenSize.y / 2}, {1500, 304});
    auto& blocker = shield->add<Blocker>();
    shield->add<kit::Redraw>(kit::Redraw::EveryStep, [&blocker, veil] { blocker.setEnabled(veil->active()); });
    return veil;
}

/// The craft that is to gain the free levels, and how many it has.
kit::Widget addLevelUpHint(Object& parent, float y, GameMnger& gm) {
    const auto hint = addPictureHint(parent, "LevelUpHint", y, {"planes/plane1", "icons/upgrade", ""});
    const auto count = kit::label(hint, "Count", {190, 0}, {190, 130}, {84, kit::colors::gold});
    hint->add<kit::Redraw>(kit::Redraw::EveryStep, [craft = hint.child(0), count, &gm] {
        const bool plane = gm.NUM_PlayerLevel[0] < firstPaidLevel;
        craft.part<Image>().picture = plane ? "planes/plane1" : "drones/drone1";
        count.text(formatText("{0}/{1}", plane ? gm.NUM_PlayerLevel[0] : gm.NUM_DroneLevel[0], firstPaidLevel));
    });
    return hint;
}

void addHangarHints(Object& parent, Slots& slots, GameMnger& gm) {
    constexpr float y = -110;
    const auto hints = kit::group(parent, "HangarHints");
    slots[LevelUpHint] = addLevelUpHint(hints, y, gm).hide();
    slots[DroneTabHint] =
        addPictureHint(hints, "DroneTabHint", y, {"planes/plane1", "icons/tick", "icons/next", "drones/drone1"}).hide();
    slots[LeaveHangarHint] =
        addPictureHint(hints, "LeaveHint", y, {"drones/drone1", "icons/tick", "icons/next", "icons/home"}).hide();
    parent.add<kit::Redraw>(kit::Redraw::EveryStep,
                            [hints, &gm] { hints->setActive(gm.GS == GameState::UpgradeMenu); });
}

/// Each place rides on the button that it stands for.
void addPlaces(Slots& slots, GameMnger& gm) {
    const auto on = [](Object* button) { return kit::group(*button, "GuidePlace"); };
    slots[HangarTabPlace] = on(gm.OBJ_IconBtn[IconBtn::Hangar]);
    slots[PlaneLevelUpPlace] = on(gm.OBJ_PlayerUpgradeMenu->findChild("LevelUp")).at({210, -20});
    slots[DroneTabPlace] = on(gm.OBJ_PlayerUpgradeMenu->findChild("DroneTab")).at({200, 0});
    slots[DroneLevelUpPlace] = on(gm.OBJ_DronUpgradeMenu->findChild("LevelUp")).at({210, -20});
    slots[LobbyTabPlace] = on(gm.OBJ_IconBtn[IconBtn::Lobby]);
    slots[ChallengePlace] = on(gm.OBJ_ChallengeMenu->findChild("Go"));
    slots[NextStagePlace] = on(gm.OBJ_selectLevelImg);
    slots[PlayPlace] = on(gm.OBJ_SelectMenu->findChild("Play"));
}

void addQuestTabLock(Slots& slots, GameMnger& gm) {
    Object& tab = *gm.OBJ_IconBtn[IconBtn::Quests];
    slots[QuestTabLock] = kit::image(tab, "Padlock", "icons/lock", {0, 14}, {104, 104}).hide();
    const auto condition = kit::panel(tab, "Condition", {0, -68}, {220, 56}, kit::Pill).hide();
    followText(kit::label(condition, "Stage", {0, 0}, {200, 52}, {36}).part<Label>(), [&gm] {
        return formatText("{0} {1}", gm.LocalMng->STR_gameMenu[GameMenuText::Stage], Tutorial::questStage);
    });
    slots[QuestTabCondition] = condition;
}

/// Ornaments that the lobby gains as the guides end. None is needed to play.
void addLobbyOrnaments(Slots& slots, GameMnger& gm) {
    Object& lobby = *gm.OBJ_LobbyMenu;
    const Vec2 start = lobby.child(LobbyPart::MapButton).localPosition();
    for (const auto& [hint, side] : {std::pair{StartHintLeft, -1.F}, std::pair{StartHintRight, 1.F}}) {
        const auto chevron = kit::image(lobby, "StartHint", "icons/next", start + Vec2{side * 450, 0}, {90, 90});
        slots[hint] = kit::blink(chevron.turned(side > 0 ? 180 : 0).tint(kit::colors::gold), 0.15F, 1.6F);
    }
    slots[StartHintGlint] = kit::twinkles(lobby, start, {370, 110}, 4);
    slots[LobbyGlitter] = kit::twinkles(lobby, {0, 40}, {440, 440}, 6);

    const auto wings = kit::group(*lobby.findChild("NamePlate"), "Wings");
    for (const float x : {-305.F, 305.F}) kit::icon(wings, "icons/star", {x, 2}, 56);
    slots[Wings] = wings;
}

}  // namespace

// Everything is built as it is once the guides are over, since they never start for a player who is past them.
void buildTutorial(const Layers& layers, GameMnger& gm) {
    Slots& slots = gm.OBJ_MainCanvas->add<Tutorial>().OBJ_Tutorial;
    addPlaces(slots, gm);
    addQuestTabLock(slots, gm);
    addLobbyOrnaments(slots, gm);
    addHangarHints(layers.tutorial, slots, gm);
    slots[HangarVeil] = addHangarVeil(layers);

    Object& pointers = layers.tutorial.add("Pointers");
    slots[GuidePointer] = addPointer(pointers, "GuidePointer");
    // The guide never moves it on the map, where the way to the hangar leads back.
    slots[UpgradePointer] = addPointer(pointers, "UpgradePointer");
    slots[UpgradePointer]->setPosition(gm.OBJ_IconBtn[IconBtn::Back]->position());
}

}  // namespace scene
