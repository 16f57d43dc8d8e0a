/*
 * Runs the rating pop-up from reset to result and writes the support mail. The star slider holds
 * the rating throughout: it switches the submit button, decides between store and plain closing,
 * and is reported when the pop-up closes. The back lock is set on opening and released in
 * Close_Review, so the ways out go through that method.
 */
#include "frontend/rating_prompt.h"

#include "core/game_mnger.h"
#include "frontend/drop_in.h"
#include "frontend/links.h"
#include "platform/clients.h"
#include "services/social_mnger.h"

namespace {

constexpr const char* supportSubject = "[Vantrell] Bug reporting & Feedback";

/// What support needs to know of the device and the player, in four groups.
std::string supportDetails(std::string_view separator) {
    constexpr int versionLabelChild = 3;
    const platform::Device& device = platform::device();
    // {0} is the separator and recurs between the groups; the rest fill {1} to {9} in argument
    // order, so a value put in between shifts the later numbers.
    return formatText(
        "Language : {1} / {2}{0}Device Model : {3}{0}Device OS : {4} / P_info : {5}{0}Info : {6}/{7}/{8}/{9}",
        separator, nameOf(device.systemLanguage()), GM->OBJ_OptionMenu->child(versionLabelChild).get<Label>().text(),
        device.model(), device.operatingSystem(), Prefs::GetInt("PayUser"), GM->NUM_lastClearLevel - 1, GM->NUM_coin,
        GM->NUM_gem, GM->NUM_stars);
}

}  // namespace

void RatingPrompt::Go_Review() {
    OK_reviewPopup = true;
    GM->OK_backLock = true;
    OBJ_review[ReviewStars]->show();
    OBJ_review[ReviewSubmit]->show();
    ratingSlider().setValue(0);
    // Called directly, so that button and highlight match the reset slider even if setting 0
    // changed nothing.
    ValueChangeCheck();
    dropIn(*OBJ_review[ReviewPopup], 70, -80);
}

void RatingPrompt::ValueChangeCheck() {
    const bool rated = ratingSlider().value() != 0;
    OBJ_review[ReviewSubmit]->get<Button>().setInteractable(rated);
    OBJ_review[ReviewHighlight]->setActive(rated);
}

// Only a full 5 leads to the store; 1 to 4 just close.
void RatingPrompt::Go_ReviewRate() { ratingSlider().value() == topRating ? Go_ReviewStore() : Close_Review(); }

void RatingPrompt::Go_ReviewStore() {
    constexpr int neverAskAgain = 9;
    Prefs::SetInt("review", neverAskAgain);
    Close_Review();
    const char* edition = platform::isVipEdition() ? platform::settings::vipAppId : platform::settings::freeAppId;
    platform::device().openUrl(links::storePage(edition));
}

// Reports the slider's value on every closing, which is 0 if no star was set. The highlight stays
// as it is until the next Go_Review resets it.
void RatingPrompt::Close_Review() {
    OK_reviewPopup = false;
    GM->OK_backLock = false;
    for (const ReviewPart part : {ReviewPopup, ReviewStars, ReviewSubmit}) OBJ_review[part]->hide();
    GM->social->Event_ReviewStar(ratingSlider().value());
}

void RatingPrompt::Go_ReviewYes() {
    OBJ_review[ReviewStars]->show();
    OBJ_review[ReviewSubmit]->hide();
}

void RatingPrompt::Go_ReviewNo() {
    OBJ_review[ReviewStars]->hide();
    OBJ_review[ReviewSubmit]->show();
}

void RatingPrompt::Go_ReviewFeedback() {
    Close_Review();
    Go_MailSendAos();
}

void RatingPrompt::Go_MailSendAos() {
    const auto& [first, second] = platform::settings::supportMail;
    const std::string body =
        "Click here to enter text.\n->\n\n\n\n\n\n" + std::string(41, '_') + "\n" + supportDetails("\n");
    // Subject and body must be escaped: the subject holds an "&", which would otherwise end the
    // parameter, and the body holds line breaks.
    platform::device().openUrl(formatText("mailto:{0}, {1}?subject={2}&body={3}", first, second,
                                          links::EscapeURL(supportSubject), links::EscapeURL(body)));
}

// Has no body, so the details go into the subject, on one line. The second address becomes the
// copy.
void RatingPrompt::Go_MailSendiOS() {
    const auto& [first, second] = platform::settings::supportMail;
    const std::string subject = formatText("{0} : {1}", supportSubject, supportDetails(" / "));
    platform::device().openUrl(formatText("mailto:{0}?cc={1}&subject={2}", first, second, links::EscapeURL(subject)));
}
