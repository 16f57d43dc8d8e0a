#pragma once

#include "daily/prize.h"
#include "frontend/texts/localizing_mnger.h"
#include "scene/kit/kit.h"

#include <span>

class CraftSlots;

/// What the screens of the modes are made of.
namespace scene::mode {

/// A mode's own sky and colour.
struct Look {
    const char* backdrop;
    Color accent;
};

inline constexpr float cardWidth = 1340;
inline constexpr Vec2 startAt{0, -950};
inline constexpr Vec2 startSize{720, 190};

/// A hidden full screen under the mode's sky.
kit::Widget screen(Object& parent, std::string name, const Look& look);
/// A menu's title, which leaves room for the medal counter.
kit::Widget title(Object& screen);
/// A line of small print between the corner buttons.
kit::Widget footnote(Object& screen);
/// A dark pane in a frame of the mode's colour.
kit::Widget pane(Object& parent, std::string name, Vec2 at, Vec2 size, Color accent);

/// A picture in a poster.
struct Prop {
    const char* picture;
    Vec2 at;
    float side;
    float angle = 0;
    Color tint = Color::white;
};

/// A framed view of the ground from the air, shaded on the left to carry words.
struct Poster : kit::Widget {
    Poster(Object& parent, std::string name, Vec2 at, Vec2 size, Picture place, Color accent);

    Image& ground() const { return child(0).child(0).part<Image>(); }
    /// What stands on this is in the air, and cut off at the frame.
    kit::Widget air() const { return child(0).child(1); }
    void add(std::span<const Prop> props, Vec2 origin = {0, 0}, float scale = 1) const;
};

/// A boss that hovers in a glow.
kit::Widget looming(Object& parent, std::string_view boss, Vec2 at, Vec2 size, Color accent);

/// A reward with the children of ModeRewardPart; its mark is a hidden tick.
kit::Widget reward(Object& parent, std::string name, Picture picture, Vec2 at, kit::Skin skin = kit::Tile,
                   Vec2 size = {250, 260});
/// A step on a bar, with the children of RewardStepPart. It is a button that is not yet usable.
kit::Widget rewardStep(Object& parent, std::string name, Picture picture, std::string amount, Vec2 at, kit::Skin skin);
kit::Widget rewardStep(Object& parent, std::string name, Prize prize, Vec2 at);
/// The marks between the fifths of a bar.
void notch(Object& bar);
/// A burst that hides itself when it is over, so that it does not play again with its screen.
kit::Widget effect(Object& parent, Vec2 at, float radius, Color color = kit::colors::gold);
/// A trophy or a skull, chosen whenever it is shown.
kit::Widget outcomeEmblem(Object& parent, Vec2 at, float side, std::function<bool()> won);

/// Hidden covers for a card that has been played today. They take every press; child 0 is their label.
kit::Widget doneCover(Object& card);
kit::Widget failedCover(Object& card, std::function<void()> reopen);
kit::Widget retryButton(Object& parent, Vec2 at, std::function<void()> reopen);

/// The two buttons that open the craft picker and show what it picked.
kit::Widget craftSlots(Object& parent, CraftSlots& slots, float y, float height, Color accent);
/// The button that opens the buff pop-up. Child 1 shows the energy it takes.
kit::Widget startButton(Object& parent, Vec2 at = startAt);

inline kit::Widget says(kit::Widget widget, std::string_view key) {
    bindText(widget.part<Label>(), key);
    return widget;
}

inline kit::Widget says(kit::Widget widget, Ref<Label>& slot) {
    bindText(widget.part<Label>(), slot);
    return widget;
}

}  // namespace scene::mode
