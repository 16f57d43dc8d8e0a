#pragma once

#include "engine/engine.h"

/// The rating pop-up, which sends five-star players to the store, and the support mail.
class RatingPrompt : public virtual Component {
public:
    enum ReviewPart { ReviewPopup, ReviewStars, ReviewSubmit, ReviewHighlight };
    static constexpr int topRating = 5;

    std::array<Ref<Object>, 4> OBJ_review;
    bool OK_reviewPopup = false;

    void Go_Review();
    /// Listens to the star slider.
    void ValueChangeCheck();
    void Go_ReviewRate();
    void Go_ReviewYes();
    void Go_ReviewNo();
    void Go_ReviewFeedback();
    void Go_ReviewStore();
    void Close_Review();

    void Go_MailSend() { Go_MailSendAos(); }
    void Go_MailSendAos();
    void Go_MailSendiOS();

private:
    Slider& ratingSlider() const { return OBJ_review[ReviewStars]->get<Slider>(); }
};
