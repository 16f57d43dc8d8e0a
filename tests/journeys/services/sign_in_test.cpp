/*
 * Covers signing in and out and the achievements list, using a local service whose connection and
 * sign-in can be made to fail. The outcome is checked in three places: the panels on screen, the
 * saved login key and the user recorded by the authentication. Waits of a little over a second let
 * the delayed part of a sign-in finish before the result is read.
 */
#include "services/social_mnger.h"
#include "support/journey.h"

class SignInJourney : public Journey {
protected:
    using User = platform::LocalAuthentication::User;

    platform::LocalGameServices& services = game.phone.gameServices;
};

TEST_F(SignInJourney, TheFirstRunWaitsForAConnectionAndFallsBackToAGuest) {
    game.offline().boot().tap("SignInMenu/SignIn").tap("ConnectError/OK");
    // Being offline is no answer to the question, so the menu stays up and the back key stays
    // locked.
    EXPECT_TRUE(game.shown("SignInMenu") && gm().OK_backLock);

    services.failing.signIn = true;
    game.offline(false).tap("SignInMenu/SignIn").wait(1.2F);
    EXPECT_FALSE(game.shown("SignInMenu") || game.shown("LoadingMenu"));
    // A refused sign-in still writes the key and lets the player on as a guest. Only its presence
    // is checked here, not its value.
    EXPECT_TRUE(game.phone.prefs.hasKey("GooglePlayLogin"));
    EXPECT_EQ(game.phone.authentication.user, User::Guest);
}

TEST_F(SignInJourney, ANewPlayerWithNothingInTheCloudSignsInAndPlaysOn) {
    game.boot();
    // This reference turns empty once the scene's object is destroyed, so it reveals a reload that
    // the screen alone would not show.
    const Ref<Object> scene = gm().object();
    game.tap("SignInMenu/SignIn").wait(1.5F);
    EXPECT_FALSE(game.shown("SignInMenu") || game.shown("LoadingMenu"));
    EXPECT_TRUE(scene) << "with nothing to restore the scene is not loaded again";
    EXPECT_EQ(game.savedInt("energy"), 100);
    EXPECT_EQ(game.savedInt("GooglePlayLogin"), 1);
    EXPECT_EQ(game.phone.authentication.user, User::Player);
    game.tap("LobbyMenu/Start");
    EXPECT_EQ(gm().GS, GameState::MapMenu);
}

TEST_F(SignInJourney, ASignInIsRememberedUntilThePlayerSignsOut) {
    game.load(Save::Early).boot().tap("Options").tap("OptionMenu/Account").tap("Guest/SignIn").step();
    EXPECT_EQ(game.savedInt("GooglePlayLogin"), 1);
    EXPECT_EQ(game.text("Profile/Player/Name"), platform::settings::playerName);

    // After a restart the saved login signs the player in without a tap.
    game.boot().wait(1.2F);
    EXPECT_EQ(game.phone.authentication.user, User::Player);

    // No wait separates the last taps, so the sign-out arrives while the sign-in may still have
    // work pending. The final wait outlasts that work, which would otherwise be able to sign the
    // player back in unnoticed.
    game.tap("Options").tap("OptionMenu/Account").tap("SignOut").tap("Guest/SignIn").tap("SignOut").wait(1.2F);
    EXPECT_FALSE(services.signedIn()) << "signing out within a second of signing in must hold";
    game.boot().wait(1.2F);
    EXPECT_EQ(game.phone.authentication.user, User::Guest);
}

TEST_F(SignInJourney, TheAchievementsListCatchesUpWithWhatWasEarnedSignedOut) {
    using Ids = GameServiceIds;
    game.load(Save::Middle).set("130", 1).boot().tap("Options").tap("OptionMenu/Account");
    // Earned before any sign-in, so the service can't have it yet; opening the list later has to
    // bring the service up to date from the saved progress.
    gm().social->SetAchievement(Ids::achievement_stage_140_clear);
    game.offline().tap("AccountMenu/Achievements").tap("ConnectError/OK").offline(false);

    game.tap("AccountMenu/Achievements").waitFor("Achievements/Progress", 1);
    EXPECT_EQ(game.text("Achievements/Progress"), "8 / 34");
    for (const char* id : {Ids::achievement_tutorial, Ids::achievement_stage_30_clear,
                           Ids::achievement_goddess_of_the_moon, Ids::achievement_unlocked_pegasus}) {
        EXPECT_TRUE(services.isUnlocked(id)) << id;
    }
    game.back();
    EXPECT_EQ(gm().GS, GameState::AccountMenu) << "the back key closes only the list";

    // Writes the kill count directly, reports it and returns one mark per rank in table order, x
    // for unlocked. At 50,000 the first and third are open; a million adds the fifth.
    const auto killRanksAfter = [&](int kills) {
        gm().NUM_killEnemiesAchieve = kills;
        gm().social->SetAchievement_enemyKill();
        std::string ranks;
        for (const auto& rank : Ids::killRanks) ranks += services.isUnlocked(rank.achievement) ? 'x' : '-';
        return ranks;
    };
    EXPECT_EQ(killRanksAfter(2999), "-----");
    EXPECT_EQ(killRanksAfter(50'000), "x-x--");
    EXPECT_EQ(killRanksAfter(1'000'000), "x-x-x");
}
