/*
 * Follows rewarded adverts, banners and the advert at launch through two networks. Rewarded
 * adverts are asked for through the manager and then watched, skipped or dismissed, and the logged
 * events tell which network served them. Launch tests use short waits: reaching a menu in time
 * without tapping an advert shows that none stood in the way.
 */
#include "services/admob_ad_manager.h"
#include "support/journey.h"

using testing::Contains;
using testing::HasSubstr;

class AdvertJourney : public Journey {
protected:
    AdmobAdManager& adverts() const { return manager<AdmobAdManager>(); }
    // Clears the log first, so that the events checked afterwards belong to this request alone.
    void ask(int kind) {
        events().clear();
        adverts().ShowRewardedAd(kind);
        game.step();
    }
};

TEST_F(AdvertJourney, AWatchedAdvertPaysWhicheverNetworkServesIt) {
    game.load(Save::Early).set("energy", 10).boot();
    ask(AdKind::Energy);
    // Game time must stand still while the advert is open, though the test waits a second.
    const float frozenAt = gameTime();
    game.wait(1);
    EXPECT_EQ(gameTime(), frozenAt);
    EXPECT_FALSE(game.reachable("Options"));
    game.watchAdvert().waitUntil([&] { return game.savedInt("energy") > 15; }, 5);
    EXPECT_THAT(events(), Contains(R"(Watch_RewardAd AdName="Reward_Energy" 제공된광고="Primary")"));

    // A skipped advert logs nothing. The next one is watched and comes from the other network, so
    // the event names Fallback.
    ask(AdKind::Energy);
    game.skipAdvert();
    EXPECT_THAT(events(), testing::IsEmpty());
    ask(AdKind::Energy);
    game.watchAdvert();
    EXPECT_THAT(events(), Contains(R"(Watch_RewardAd AdName="Reward_Energy" 제공된광고="Fallback")"));
}

TEST_F(AdvertJourney, WithNothingToShowThePlayerIsToldAndBothNetworksLoadAgain) {
    // Only the boot is offline, which leaves no advert loaded; the networks can load again from
    // here on.
    game.load(Save::Early).offline().boot().offline(false);
    // A cover made by hand, with the Count child in which the manager writes the seconds.
    Object& cover = currentScene().canvas().add("Cover").hide();
    cover.add("Count").add<Label>();
    adverts().OBJ_FreeGemLockBtn = cover;

    ask(AdKind::FreeGems);
    EXPECT_EQ(game.text("Toast"), "No ad available, please try again later.");
    EXPECT_THAT(events(), testing::ElementsAre(R"(Bug_Report 버그내용="광고로드실패_상점보석")"));
    game.wait(2.5F);
    EXPECT_FALSE(game.shown("Toast"));
    EXPECT_EQ(game.text("Cover/Count"), "8");
    // With the 2.5 seconds before, this makes 10.2, by which time the cover must be gone.
    game.wait(7.7F);
    EXPECT_FALSE(cover.active());

    // Skips one advert and leaves the next with the back key, which has to clear the continue flag
    // as well.
    ask(AdKind::Continue);
    game.skipAdvert();
    ask(AdKind::Continue);
    EXPECT_TRUE(adverts().OK_continueAd);
    game.back().step();
    EXPECT_FALSE(adverts().OK_continueAd || game.shown("Advert"));
    EXPECT_EQ(gm().GS, GameState::Lobby);
}

TEST_F(AdvertJourney, TheFirstPurchaseRemovesBannersAndTheAppOpenAdvertForGood) {
    game.load(Save::Early).launch().waitFor("Advert/Continue", 5).tap("Advert/Continue");
    game.waitFor("Options", 2).back();
    EXPECT_TRUE(game.shown("BoxBanner") && gm().OBJ_ExitMenuBanner->active());
    game.back();
    adverts().ShowBanner();
    game.step();
    EXPECT_TRUE(game.shown("BottomBanner") && !game.shown("BoxBanner"));

    game.set("FirstBuyReward", 1).launch().waitFor("Options", 1.5F).back();
    adverts().ShowBanner();
    game.step();
    EXPECT_FALSE(game.shown("BoxBanner") || game.shown("BottomBanner"));
    // The exit menu is open, so the box banner is missing because of the purchase and not for want
    // of its menu.
    EXPECT_TRUE(gm().OBJ_ExitMenu->active());
}

TEST_F(AdvertJourney, TheBootWaitsForNoAdvertBeforeTheFirstStageOrInTheVipEdition) {
    game.launch().waitFor("SignInMenu", 1.5F).quit();

    // Set before the launch, since the boot reads the identifier.
    game.phone.device.appId = platform::settings::vipAppId;
    game.load(Save::Early).launch().waitFor("Options", 1.5F).step(3);
    EXPECT_EQ(game.phone.fallbackAds.initializedGameId, platform::settings::fallbackGameIdVip);
    EXPECT_THAT(game.phone.fallbackAds.loadedPlacements, testing::ElementsAre("Rewarded_Android"));
}

TEST_F(AdvertJourney, TheBootLogsTheApplicationIdentifierItReads) {
    for (const std::string id : {platform::settings::freeAppId, platform::settings::vipAppId, "com.example.copy"}) {
        game.phone.device.appId = id;
        // Emptied each time, or a line from an earlier launch could satisfy the check.
        game.phone.log.recent.clear();
        game.launch();
        EXPECT_THAT(game.phone.log.recent, Contains("application: " + id));
    }
}
