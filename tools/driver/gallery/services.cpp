/*
 * Presents what depends on the phone and its services: the account, cloud saves, the ranking, the
 * rating request, adverts and the store. The tours steer the simulated phone beside the game,
 * switching the connection off and on or queueing a notice. Such a switch must come before the tap
 * or call that is meant to feel it.
 */
#include "core/game_mnger.h"
#include "driver/gallery/gallery.h"
#include "services/admob_ad_manager.h"

namespace driver::gallery {

const Tour accountTour("account", Save::Middle, [](Guide& game) {
    game.phone.device.appId = platform::settings::vipAppId;
    game.boot().tap("Options").tap("OptionMenu/Account");
    // Goes offline only after the first picture, so the sign-in fails. The connection is back
    // before the error is closed and the tour goes on.
    game.show("signed-out").offline().tap("Guest/SignIn");
    game.show("offline").offline(false).tap("ConnectError/OK").tap("AccountMenu/Achievements");
    game.show("achievements").back().tap("CloudSave");
    // A settle of 0 catches the save while it is still running, and the default settle of the next
    // screen lets it finish.
    game.show("saving", 0);
    game.show("saved").tap("SaveComplete/Done");
    game.show("signed-in").tap("CloudLoad");
    game.show("load").tap("DataLoadMenu/Cancel").back().tap("OptionMenu/Videos");
    game.show("videos");
});

const Tour rankingTour("ranking", Save::Middle, [](Guide& game) {
    game.boot().tap("Ranking").tap("Flag12");
    game.show("flags").tap("FlagMenu/Confirm");
    game.show("signed-out").tap("SignInPanel/SignIn");
    game.show("board").tap("Player/ScoreInfo");
    game.show("score");
});

const Tour ratingTour("rating", Save::Middle, [](Guide& game) {
    game.set("review", 0).boot().tap("LobbyMenu/Start").tap("Stage35").wait(0.6F);
    game.gm().OK_stageClear = true;  // the map asks when the player comes back to it from a victory
    game.back().waitFor("Rating", 3);
    // Children count from 0, so this taps the fourth star.
    game.tap(game.find("Rating/Stars").child(3));
    game.show("popup");
});

// What the platform draws over the game.
const Tour systemTour("system", Save::Middle, [](Guide& game) {
    // Queued before launch, so the notice is waiting when the game starts.
    game.phone.notices.push_back(
        {platform::Notice::Kind::SaveDamaged, "/home/pilot/.local/share/vantrell/preferences.db.damaged-1"});
    game.launch();
    game.show("notice").tap("Notice/OK").waitFor("Advert");
    game.show("app-open").tap("Advert/Continue").waitFor("Options").back();
    game.show("exit-banner").back();

    // Used only until the next boot. After that the manager is fetched again instead of keeping
    // this reference.
    auto& adverts = game.gm().get<AdmobAdManager>();
    adverts.ShowRewardedAd(AdKind::Energy);
    game.show("advert", 1);
    // Presented 3.5 after the advert was requested. The phone then goes offline before the reward
    // is collected, and the boot that follows has no connection, which the next request needs to
    // find no advert.
    game.show("advert-over", 2.5F).offline().tap("Advert/Collect").boot();
    game.gm().get<AdmobAdManager>().ShowRewardedAd(AdKind::Energy);
    game.show("no-advert").offline(false).boot();

    game.gm().get<AdmobAdManager>().ShowBanner();
    // The product has to be registered before the purchase below can name it.
    platform::store().initialize({{"gems", platform::Product::Kind::Consumable, "$4.99"}}, {});
    platform::store().purchase("gems", "260 gems");
    game.show("store");
});

}  // namespace driver::gallery
