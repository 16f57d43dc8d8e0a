/*
 * Follows the links that lead out of the game: the review prompt, the support mail, the videos and
 * the page of another game. The simulated device records the opened addresses in order, so a test
 * compares that list with the saved integers and logged events left by the same taps.
 */
#include "frontend/links.h"

#include "support/journey.h"

using testing::ElementsAre;
using testing::HasSubstr;

class LinksJourney : public Journey {
protected:
    std::deque<std::string>& opened = game.phone.device.openedUrls;
};

TEST_F(LinksJourney, OnlyFiveStarsLeadToTheStore) {
    game.load(Save::Early).set("review", 1).boot();
    events().clear();
    gm().Go_Review();
    game.back().tap("Rating/Submit");
    ASSERT_TRUE(game.shown("Rating")) << "neither the back key nor a rating of no stars closes it";
    // Children count from zero, so child 3 is the fourth star. It is logged as Star_4 but opens
    // nothing and leaves the saved review at 1; child 4 below is the fifth star and saves 9.
    game.tap(game.find("Rating/Stars").child(3)).tap("Rating/Submit");
    EXPECT_EQ(game.savedInt("review"), 1);

    gm().Go_Review();
    game.tap("Rating/Feedback");
    gm().Go_Review();
    game.tap(game.find("Rating/Stars").child(4)).tap("Rating/Submit");
    EXPECT_EQ(game.savedInt("review"), 9);
    EXPECT_FALSE(gm().OK_backLock);
    EXPECT_THAT(opened, ElementsAre(testing::StartsWith("mailto:"), links::storePage(platform::settings::freeAppId)));
    EXPECT_THAT(events(), ElementsAre(HasSubstr("\"Star_4\""), HasSubstr("\"Star_0\""), HasSubstr("\"Star_5\"")));
}

TEST_F(LinksJourney, TheSupportMailCarriesTheDeviceAndTheProgress) {
    game.phone.device.language = platform::SystemLanguage::ChineseSimplified;
    game.load(Save::Early).set("PayUser", 2).boot();
    gm().Go_MailSend();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_THAT(opened[0], HasSubstr("?subject=%5BVantrell%5D%20Bug%20reporting%20%26%20Feedback&body=Click%20here"));
    EXPECT_THAT(opened[0], HasSubstr("_%0ALanguage%20%3A%20ChineseSimplified%20%2F%20"));
    EXPECT_THAT(opened[0], testing::EndsWith(links::EscapeURL(" / P_info : 2\nInfo : 11/3000/60/11")));
    // A plus must become %2B and a space %20, because a mail program may show a bare plus
    // literally. The Hangul syllable is escaped as its three UTF-8 bytes.
    EXPECT_EQ(links::EscapeURL("a+b 한"), "a%2Bb%20%ED%95%9C");
}

TEST_F(LinksJourney, TheOptionsBadgeGoesOnceVideosAndAccountWereBothVisited) {
    game.load(Save::Early).set("Tutorial", 0).boot().tap("Options").tap("OptionMenu/Videos").tap("Video8");
    EXPECT_THAT(opened, ElementsAre(links::video(7)));
    EXPECT_EQ(events().back(), R"(Banner_Click BannerClick_Menu="Watch_YouTube")");
    game.tap(*gm().OBJ_IconBtn[IconBtn::Back]);
    // Videos alone brings the saved value to 2 and leaves the Options badge on. Visiting Account
    // as well makes it 3, which clears the three badges.
    EXPECT_EQ(game.savedInt("Tutorial"), 2);
    EXPECT_TRUE(gm().OBJ_Alarm[Alarm::Options]->activeSelf());

    game.tap("OptionMenu/Account").back();
    EXPECT_EQ(game.savedInt("Tutorial"), 3);
    for (const int badge : {Alarm::Options, Alarm::Account, Alarm::Videos})
        EXPECT_FALSE(gm().OBJ_Alarm[badge]->activeSelf());

    // Even when the device refuses the link, the attempt is recorded, the click is counted and the
    // banner goes away.
    game.phone.device.opensLinks = false;
    gm().Go_Moregame();
    EXPECT_EQ(opened.back(), links::storePage(platform::settings::otherGameId));
    EXPECT_EQ(game.savedInt("BannerClick"), 1);
    EXPECT_FALSE(game.shown(gm().OBJ_Banner->path()));
}
