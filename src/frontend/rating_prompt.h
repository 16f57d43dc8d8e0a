#pragma once

#include "engine/engine.h"

/// The request for a rating, and the support mail.
class RatingPrompt : public virtual Component {
public:
    bool OK_reviewPopup = false;

    void Go_Review() {}
    void Go_MailSend() {}
};
