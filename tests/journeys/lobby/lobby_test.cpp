/*
 * Covers the time before a flight: signing in, the tabs, the options, the energy meter, the back
 * key, click sounds and vibration. Tests drive the buttons, then read the game state or the saved
 * values, and some boot again to see what was kept. Sounds and vibrations are read from the audio
 * sources and the fake phone, which have to be cleared just before the action under test.
 */
#include "driver/flight.h"
#include "frontend/vibration.h"
#include "support/journey.h"

// No save is loaded here, so a test that names none starts as a fresh install does.
class LobbyJourney : public Journey {};

TEST_F(LobbyJourney, AFreshInstallAsksToSignInBeforeAnythingElse) {
    // The back key must not get the player past the sign-in menu.
    game.boot().back();
    EXPECT_TRUE(game.shown("SignInMenu"));
    EXPECT_FALSE(game.reachable("LobbyMenu/Start"));
    EXPECT_FALSE(gm().AS_BgmGamePlay->playing());

    // Nothing puts the phone back online afterwards, so entering as a guest has to work without a
    // connection.
    game.offline().tap("SignInMenu/SignIn");
    EXPECT_TRUE(gm().OK_ConnectErrorPopup);
    game.tap("ConnectError/OK").tap("Guest").wait(1);
    EXPECT_FALSE(game.shown("SignInMenu"));
    EXPECT_TRUE(gm().AS_BgmGamePlay->playing());
    EXPECT_EQ(game.text("Energy/Amount"), "100/100");

    game.tap("LobbyMenu/Start").wait(1);
    EXPECT_TRUE(game.reachable("Stage1"));
    game.tap("Stage1");
    EXPECT_EQ(gm().GS, GameState::MapSelectMenu);
}

TEST_F(LobbyJourney, AVisitFromTabsToQuitIsAllThereOnTheNextStart) {
    game.load(Save::Early).set("energy", 10).set("gem", 60).boot();
    for (const auto& [tab, state] : {std::pair{"HangarTab", GameState::UpgradeMenu},
                                     {"QuestsTab", GameState::QuestMenu},
                                     {"MissionsTab", GameState::DailyMissionMenu},
                                     {"LobbyTab", GameState::Lobby}}) {
        EXPECT_EQ(game.tap(tab).gm().GS, state) << tab;
    }

    // Back is pressed right after the refusal, and the message must still be there to read. After
    // 2.1 seconds the Back button has to lead out of the map.
    game.tap("LobbyMenu/Start").tap("SpecialMissionIcon/Button").back();
    EXPECT_EQ(game.text("LockMessage/Message"), "Clear Stage 20");
    game.wait(2.1F).tap("Back");
    EXPECT_EQ(gm().GS, GameState::Lobby);

    game.tap("Options").tap("Music/Switch").tap("ButtonSide/Right").tap("FollowFinger").tap("Vibration/Level");
    // A tap at the far left, outside the options' frame, closes them as their own button would.
    game.tapAt({-690, 0});
    EXPECT_EQ(gm().GS, GameState::Lobby);

    game.tap("Energy/Buy").tap("ForAdvert").watchAdvert().tap("Collect").wait(1.5F);
    EXPECT_EQ(game.text("Energy/Amount"), "50/100");
    EXPECT_EQ(game.savedInt("Energy_Ad"), 4);

    game.back().tap("Quit");
    EXPECT_TRUE(app().quitRequested());
    const DateTime left = now();
    // Energy returns at one a minute while the game is closed: 20 minutes turn 50 into 70. The 5
    // extra seconds keep the last minute from falling just short.
    game.quit().setDate(left.addSeconds(20 * 60 + 5)).boot().wait(0.5F);
    EXPECT_EQ(game.text("Energy/Amount"), "70/100");
    EXPECT_TRUE(gm().AS_BgmGamePlay->muted());
    EXPECT_FALSE(gm().AS_click->muted());
    EXPECT_GT(gm().OBJ_GameplayUI_Item->child(0).position().x, 2);
    EXPECT_EQ(gm().NUM_controlFinger, 1);
    EXPECT_EQ(gm().NUM_vibrate, 0);
}

TEST_F(LobbyJourney, OnlyTheButtonsWhoseWorkHasAClickSoundClick) {
    struct Case {
        bool paused;  ///< in a flight's pause menu, else in the lobby
        std::vector<const char*> route;
        const char* button;
        bool clicks;
    };
    const Case cases[] = {
        {false, {}, "Options", true},
        {false, {"Options"}, "Music/Switch", false},
        {false, {"Options"}, "OptionMenu/Frame/Close", false},
        {false, {}, "HangarTab", true},
        {false, {}, "LobbyTab", false},
        {false, {}, "Attendance", true},
        {false, {}, "Calendar", true},
        {false, {}, "Energy/Buy", false},
        {false, {}, "LobbyMenu/Start", false},
        {false, {"LobbyMenu/Start"}, "Back", true},
        {true, {}, "PauseMenu/Resume", false},
        {true, {}, "PauseMenu/Home", false},
        {true, {"PauseMenu/Home"}, "GiveUpConfirm/Yes", false},
    };
    // Every case starts from a newly started lobby or flight, so a menu left open by one button
    // cannot hide the next.
    for (const auto& [paused, route, button, clicks] : cases) {
        if (paused) {
            driver::fly(game, {.level = 5});
            game.wait(3).back();
        } else {
            game.load(Save::Middle).boot();
        }
        for (const char* step : route) game.tap(step).wait(0.5F);
        // The steps of the route may click themselves. Silencing the source first makes sure that
        // a sound heard below belongs to the button under test.
        gm().AS_click->stopPlaying();
        game.tap(button);
        EXPECT_EQ(gm().AS_click->playing(), clicks) << button;
    }
}

TEST_F(LobbyJourney, TheBackKeyClosesOneThingAPress) {
    game.load(Save::Early).boot().tap("Options").tap("Links/Language").back();
    EXPECT_FALSE(game.shown("LanguageMenu"));
    EXPECT_EQ(gm().GS, GameState::OptionMenu);
    // From the options the key leads to the lobby, from there to the exit question, and a third
    // press takes that question back.
    for (const auto state : {GameState::Lobby, GameState::Exit, GameState::Lobby})
        EXPECT_EQ(game.back().gm().GS, state);

    game.tap("LobbyMenu/Start").back();
    EXPECT_EQ(gm().GS, GameState::MapMenu) << "the key is held for a moment after the map opens";
    game.tap("Stage5").tap("HangarShortcut").wait(0.5F);
    for (const auto state : {GameState::MapSelectMenu, GameState::MapMenu, GameState::Lobby}) {
        EXPECT_EQ(game.back().wait(0.5F).gm().GS, state);
    }
}

TEST_F(LobbyJourney, ASavedCraftOutsideTheRosterReadsAsTheFirst) {
    // The roster's indices run from 0 to 7, so 8 and -1 are the nearest values outside it at
    // either end.
    game.load(Save::Early).set("currentPlayer", 8).set("currentDrone", -1).boot();
    EXPECT_EQ(gm().NUM_currentPlayer, 0);
    EXPECT_EQ(gm().NUM_currentDrone, 0);
    EXPECT_TRUE(gm().OBJ_AllPlayerUI[0]->active());
}

TEST_F(LobbyJourney, VibrationsObeyTheLevelAndTheDevice) {
    struct Case {
        int apiLevel;
        int presses;
        std::size_t felt;  ///< of one light and one strong event
    };
    // At API level 26 the setting starts at 2, where both events are felt; one press leads to 0
    // and silence, a second to 1, where one event is left. Android has one-shot effects with an
    // amplitude from API level 26 on, so the last case lies just below that border: one press
    // there still leaves one event.
    for (const auto [apiLevel, presses, felt] : {Case{26, 0, 2}, Case{26, 1, 0}, Case{26, 2, 1}, Case{25, 1, 1}}) {
        game.phone.device.level = apiLevel;
        game.load(Save::Early).set("Vibrate", 2).boot();
        for (int press = 0; press < presses; ++press) gm().SetVibrate();
        // Drops whatever the start or the presses on the setting made the phone do, so that just
        // the two events below are counted.
        game.phone.device.vibrations.clear();
        Vibration::CreateOneShot(10, 30);
        Vibration::CreateOneShot_Level1(50, 200);
        EXPECT_EQ(game.phone.device.vibrations.size(), felt) << apiLevel << " after " << presses;
    }
}
