/*
 * Builds a rating popup around a slider that looks like a row of stars. A click on a star sets the
 * slider, whose change handlers light the stars and call gm.ValueChangeCheck. Submitting and
 * feedback are left to GameMnger, which is given the popup's parts in OBJ_review.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/services/service_screens.h"

namespace scene {
namespace {

/// A slider in the shape of five stars, each of which sets it to its own number.
kit::Widget starSlider(Object& parent, Vec2 at) {
    const auto stars = kit::stars(parent, "Stars", at, GameMnger::topRating, 180);
    auto& slider = stars->add<Slider>(static_cast<float>(GameMnger::topRating));
    slider.wholeNumbers = true;
    for (int index = 0; index < GameMnger::topRating; ++index) {
        // Stars count from 0 and ratings from 1: the star at index 2 sets 3, which then lights
        // indexes 0, 1 and 2, as 3 is greater than each of them.
        const auto star =
            stars.child(index).onClick([&slider, index] { slider.setValue(static_cast<float>(index + 1)); });
        slider.onChange([star, index](float rating) { star.child(0)->setActive(rating > static_cast<float>(index)); });
    }
    return stars;
}

}  // namespace

void buildRatingPopup(Object& layer, GameMnger& gm) {
    const auto popup = kit::popup(layer, "Rating", {1220, 1500}).onClose(gm, &GameMnger::Close_Review);
    bindText(popup.title().part<Label>(), "online.ratingTitle");
    kit::rays(popup, {0, 440}, 460);
    kit::bob(kit::icon(popup, "icons/like", {0, 440}, 280));
    bindText(kit::label(popup, "Question", {0, 150}, {1060, 220}, {64}).part<Label>(), gm.LocalMng->TXT_rivew5Star[0]);

    kit::panel(popup, "Well", {0, -110}, {1080, 250}, kit::Well);
    const auto stars = starSlider(popup, {0, -110});
    stars.part<Slider>().onChange([&gm](float /*rating*/) { gm.ValueChangeCheck(); });

    const auto submit = kit::button(popup, "Submit", {0, -385}, {800, 180}).onClick(gm, &GameMnger::Go_ReviewRate);
    bindText(submit.part<Label>(), gm.LocalMng->TXT_rivew5Star[1]);
    bindText(kit::button(popup, "Feedback", {0, -590}, {800, 140}, kit::Secondary, "icons/mail")
                 .onClick(gm, &GameMnger::Go_ReviewFeedback)
                 .part<Label>(),
             "online.ratingFeedback");
    // Filled by position: popup, stars, submit button, then the button's mark. Keep this order
    // when adding a part.
    gm.OBJ_review = {popup, stars, submit, kit::claimableMark(submit)};
}

}  // namespace scene
