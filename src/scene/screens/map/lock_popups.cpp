/*
 * Builds the two pop-ups that explain why a stage is locked: a plain message, and one that shows
 * how many stars are needed. Both close through Close_LockMessagePopup and are stored in GameMnger
 * for the rules to open. The message and count labels get no text here.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"
#include "scene/screens/map/map_parts.h"

void scene::map::buildLockPopups(Object& parent, GameMnger& gm) {
    const auto message =
        kit::popup(parent, "LockMessage", {1060, 640}).onClose(gm, &LockPopups::Close_LockMessagePopup);
    gm.OBJ_LockMessagePopup = message;
    kit::label(message, "Message", {0, -170}, {920, 180}, kit::Heading);
    kit::glow(message, {0, 80}, 440, kit::colors::gold.withAlpha(0.35F));
    kit::icon(message, "icons/lock", {0, 80}, 240);

    const auto stars = kit::popup(parent, "StarLock", {1120, 960}).onClose(gm, &LockPopups::Close_LockMessagePopup);
    gm.OBJ_LockStarPopup = stars;
    bindText(stars.title().part<Label>(), "map.starGate");
    stars.title()->setParent(stars.frame());
    kit::label(stars, "Message", {0, -100}, {960, 250}, {60});
    kit::label(stars, "Count", {150, 200}, {460, 150}, {110, kit::colors::gold});
    const auto star = kit::group(stars, "Star", {-230, 210});
    kit::rays(star, {0, 0}, 420);
    kit::icon(star, "icons/star", {0, 0}, 240);
    const auto go = kit::button(stars, "FirstStage", {0, -340}).onClick(gm, &LockPopups::Go_LockStarPopupStage1);

    // The hint and the button stand in the same place. The redraw shows the hint just when the
    // button itself is switched off, so the two do not overlap.
    const auto hint = kit::label(stars, "Hint", {0, -340}, {960, 150}, kit::Caption);
    bindText(hint.part<Label>(), "map.starHint");
    stars->add<kit::Redraw>(kit::Redraw::EveryStep, [hint, go] { hint->setActive(!go->activeSelf()); });
}
