/*
 * Exercises the platform's service clients: sign-in, saved games, leaderboards, adverts,
 * purchases, the analytics log and the device language. Many requests answer through a callback
 * that runs in a later phone.step(), so the tests ask, step, and then read what the callback
 * stored. Tests of what survives a restart either relaunch the phone or build a second one on the
 * same directory.
 */
#include "platform/platform.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::ElementsAre;

bool signsIn(Platform& phone, SignInMode mode) {
    std::optional<bool> result;
    phone.gameServices.signIn(mode, [&](bool succeeded) { result = succeeded; });
    // This asks whether the optional is still empty, not whether the sign-in failed.
    EXPECT_FALSE(result) << "results come on a later step";
    phone.step();
    // Throws if the step brought no answer, so a lost callback cannot pass for a refused sign-in.
    return result.value();
}

std::pair<RequestStatus, std::string> readSlot(Platform& phone) {
    std::pair<RequestStatus, std::string> result;
    // The callback writes into a local variable, so the step below has to deliver it before this
    // function returns.
    phone.gameServices.readSavedGame({"slot"}, [&](RequestStatus status, const std::string& data) {
        result = {status, data};
    });
    phone.step();
    return result;
}

TEST(GameServicesClient, ASilentSignInNeedsAnEarlierOneThatWasNotTakenBack) {
    Platform phone;
    EXPECT_FALSE(signsIn(phone, SignInMode::Silent));
    EXPECT_TRUE(signsIn(phone, SignInMode::Interactive));
    // A relaunch ends the session but not the memory of the earlier sign-in, which is what the
    // silent mode needs. Signing out removes that memory too.
    phone.relaunch();
    EXPECT_FALSE(phone.gameServices.signedIn());
    EXPECT_TRUE(signsIn(phone, SignInMode::Silent));
    phone.gameServices.signOut();
    EXPECT_FALSE(signsIn(phone, SignInMode::Silent));
    phone.device.online = false;
    EXPECT_FALSE(signsIn(phone, SignInMode::Interactive));
}

TEST(GameServicesClient, TheLatestCommitOutlivesAWipedSave) {
    using namespace std::chrono_literals;
    const TemporaryDirectory directory;
    {
        // This phone lives in its own block so that it has let go of the directory before the
        // second one opens it.
        Platform phone({directory.path});
        EXPECT_EQ(readSlot(phone).first, RequestStatus::NotSignedIn);
        signsIn(phone, SignInMode::Interactive);
        EXPECT_EQ(readSlot(phone), std::pair(RequestStatus::Success, std::string()));
        phone.gameServices.commitSavedGame({"slot"}, {"", 23h}, "evening", {});
        // The later commit carries the shorter time, 8h against 23h, so choosing the save by the
        // longer time would give "evening" instead.
        phone.gameServices.commitSavedGame({"slot"}, {"", 8h}, "next morning", {});
        phone.gameServices.failing.commit = true;
        phone.gameServices.commitSavedGame({"slot"}, {"", 9h}, "refused", {});
    }
    // The commit has to be found without this file, and so has the earlier sign-in, since a slot
    // cannot be read when signed out.
    std::filesystem::remove(directory.path / "preferences.db");
    Platform phone({directory.path});
    signsIn(phone, SignInMode::Silent);
    EXPECT_EQ(readSlot(phone).second, "next morning");
}

TEST(GameServicesClient, ABoardKeepsEachUsersBestAndCentresOnThePlayer) {
    Platform phone;
    signsIn(phone, SignInMode::Interactive);
    // Rivals 1 to 9 score 10 to 90 billion, values too large for 32 bits.
    for (int rival = 1; rival <= 9; ++rival) {
        phone.gameServices.putScore("board", {std::to_string(rival), "Rival"}, rival * 10'000'000'000);
    }
    // The best score comes second, so neither the first nor the last report may win. With 45
    // billion the player stands behind rivals 9 to 5 and ahead of rival 4, which is rank 6.
    for (const std::int64_t value : {5'000'000'000, 45'000'000'000, 15'000'000'000}) {
        phone.gameServices.reportScore(value, "board", {});
    }
    const auto load = [&](const std::string& board, LeaderboardStart start) {
        std::vector<std::string> rows;
        phone.gameServices.loadScores(board, start, 3, [&](const std::vector<Score>& scores) {
            for (const Score& score : scores) rows.push_back(std::to_string(score.rank) + ":" + score.userId);
        });
        phone.step();
        return rows;
    };
    EXPECT_THAT(load("board", LeaderboardStart::TopScores), ElementsAre("1:9", "2:8", "3:7"));
    EXPECT_THAT(load("board", LeaderboardStart::PlayerCentered), ElementsAre("5:5", "6:local", "7:4"));
    // A board without scores gives an empty list, even when it is asked to centre on the player.
    EXPECT_THAT(load("other", LeaderboardStart::PlayerCentered), ElementsAre());
}

TEST(AdvertClients, AnAdvertShowsOncePerLoadAndCompletesOnlyWhenWatched) {
    using enum AdOutcome;
    Platform phone;
    std::vector<AdOutcome> outcomes;
    const auto record = [&](AdOutcome outcome) { outcomes.push_back(outcome); };
    // The first step lets the advert run, closing ends it, and the second step delivers the
    // outcome.
    const auto watchFor = [&](float seconds) {
        phone.step(seconds);
        phone.advertScreen.close();
        phone.step();
    };

    std::shared_ptr<FullScreenAd> advert;
    phone.primaryAds.loadRewarded("unit", [&](auto loaded) { advert = loaded; });
    phone.step();
    advert->show(record);
    watchFor(AdvertScreen::rewardedSeconds);
    // The same advert is shown again without a new load, which has to fail.
    advert->show(record);
    phone.step();
    // The exchange also empties the list, so the second half starts its own count.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Completed, Failed));

    // Loading before initialize has no effect, so the first show fails. After initialize, closing
    // at one second counts as skipped, and a further show fails because the load is used up.
    phone.fallbackAds.load("placement", {});
    phone.fallbackAds.show("placement", record);
    phone.fallbackAds.initialize("1234567", false, {});
    phone.fallbackAds.load("placement", {});
    phone.fallbackAds.show("placement", record);
    watchFor(1);
    phone.fallbackAds.show("placement", record);
    phone.step();
    EXPECT_THAT(outcomes, ElementsAre(Failed, Skipped, Failed));
}

TEST(AdvertClients, ABannerIsVisibleWhileLoadedShownAndAlive) {
    Platform phone;
    auto banner = phone.primaryAds.createBanner("unit", BannerKind::Box);
    banner->show();
    EXPECT_FALSE(phone.primaryAds.bannerVisible(BannerKind::Box));
    // show() came first and is remembered: the banner appears as soon as it is loaded, and only
    // for its own kind.
    banner->load({});
    EXPECT_TRUE(phone.primaryAds.bannerVisible(BannerKind::Box));
    EXPECT_FALSE(phone.primaryAds.bannerVisible(BannerKind::Bottom));
    banner.reset();
    EXPECT_FALSE(phone.primaryAds.bannerVisible(BannerKind::Box));
}

TEST(StoreClient, EveryPurchaseEndsOnceAndAOneTimeProductIsSoldOnce) {
    using enum PurchaseFailure;
    Platform phone;
    std::vector<std::string> sold;
    std::vector<PurchaseFailure> failures;
    phone.store.initialize({{"gems", Product::Kind::Consumable, "$1"}, {"pack", Product::Kind::OneTime, "$5"}},
                           {[&](const Product& product) { sold.push_back(product.id); },
                            [&](PurchaseFailure reason) { failures.push_back(reason); }});
    const std::pair<const char*, bool> attempts[] = {{"gems", true}, {"gems", true}, {"pack", false},
                                                     {"pack", true}, {"pack", true}, {"unknown", true}};
    for (const auto& [product, confirmed] : attempts) {
        phone.store.purchase(product, "");
        phone.store.answer(confirmed);
        // The second answer must change nothing. Six attempts give exactly three sales and three
        // failures: the declined pack, the pack already owned and the unknown product.
        phone.store.answer(confirmed);
        phone.step();
    }
    EXPECT_THAT(sold, ElementsAre("gems", "gems", "pack"));
    EXPECT_THAT(failures, ElementsAre(Cancelled, AlreadyOwned, Unavailable));
}

TEST(AnalyticsClient, TheLogStaysBounded) {
    const TemporaryDirectory directory;
    LocalAnalytics log(directory.path / "log");
    for (int i = 0; i < 500; ++i) log.logEvent({"Event", {{"text", std::string(1000, 'x')}}});

    std::uintmax_t bytes = 0;
    // Adds up the whole directory, so that log text moved to another file counts as well. The
    // lower bound shows that the log is not simply emptied when it is full.
    for (const auto& file : std::filesystem::directory_iterator(directory.path)) bytes += file.file_size();
    EXPECT_GT(bytes, LocalAnalytics::maxLogBytes / 2);
    EXPECT_LE(bytes, 2 * LocalAnalytics::maxLogBytes);
}

TEST(DeviceClient, TheLanguageFollowsTheLocale) {
    // Encoding and modifier are ignored, while for Chinese the region decides the script. "kok"
    // must not be taken for Korean because it begins with "ko".
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "German"},
                                                         {"zh_TW.UTF-8", "ChineseTraditional"},
                                                         {"zh_SG", "ChineseSimplified"},
                                                         {"fr@euro", "French"},
                                                         {"C.UTF-8", "English"},
                                                         {"kok_IN", "Unknown"},
                                                         {"", "Unknown"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(nameOf(languageOfLocale(locale)), language) << locale;
}

TEST(Md5, GivesTheStandardDigest) { EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72"); }

}  // namespace
}  // namespace platform
