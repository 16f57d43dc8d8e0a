#pragma once

#include "platform/platform.h"
#include "scene/kit/kit.h"

#include <string>
#include <string_view>

/// The platform's own screens. Each is built when it opens, so it is always in the player's language.
namespace scene::system_views {

std::string words(std::string_view key);
/// Runs an action on the back key, for as long as the view is shown.
void onBackKey(Object& view, std::function<void()> action);

void advert(Object& parent, platform::Platform& phone);
void bottomBanner(Object& parent, platform::Platform& phone);
void boxBanner(Object& parent, platform::Platform& phone);
void storeDialog(Object& parent, platform::Platform& phone);
void notice(Object& parent, platform::Platform& phone);
void achievements(Object& parent, platform::Platform& phone);

}  // namespace scene::system_views
