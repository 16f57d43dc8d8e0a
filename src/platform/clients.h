#pragma once

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/authentication.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/md5.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/store.h"

/// The clients of the Platform that exists at the moment. This is all that the rules see of it.
namespace platform {

Preferences& prefs();
Device& device();
GameServices& gameServices();
Authentication& authentication();
Analytics& analytics();
PrimaryAdNetwork& primaryAds();
FallbackAdNetwork& fallbackAds();
Store& store();

inline bool isVipEdition() { return device().applicationId() == settings::vipAppId; }

}  // namespace platform
