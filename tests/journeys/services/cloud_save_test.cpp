/*
 * Saves the game to the cloud, wipes or changes the local values, loads them back and compares.
 * The load first writes the saved values and then reloads the scene, so tests wait for a value in
 * the save for the one and for a value in memory for the other. Further tests feed in broken
 * documents, make the services fail step by step and check the ten-minute pause between saves.
 */
#include "services/cloud_document.h"
#include "services/cloud_fields.h"
#include "services/cloud_save_mnger.h"
#include "support/journey.h"

class CloudSaveJourney : public Journey {
protected:
    void openAccount() { game.tap("Options").tap("OptionMenu/Account"); }
    // The steps give the load some frames to run; callers that expect a reload, or its absence,
    // wait longer.
    void loadFromCloud() { game.tap("CloudLoad").tap("DataLoadMenu/Load").step(5); }

    // Values come in the order of the field table, so two lists can be compared by position. A
    // field without a saved value makes at() throw, so each must be present.
    cloud::Values savedValues() const {
        cloud::Values values;
        for (const cloud::Field& field : cloud::fields()) values.push_back(game.phone.prefs.all().at(field.key));
        return values;
    }

    /// The saved values but those that the clock writes as the game runs.
    std::map<std::string, platform::Preferences::Value> savedWithoutTheClocks() const {
        std::map<std::string, platform::Preferences::Value> values(game.phone.prefs.all().begin(),
                                                                   game.phone.prefs.all().end());
        // Matches by prefix, so keys that only begin with these names are left out as well.
        std::erase_if(values, [](const auto& value) {
            return value.first.starts_with("PlayTime") || value.first.starts_with("Energy_chargingTime");
        });
        return values;
    }

    // Runs over the field table and not over the lists; a list that is too short throws instead of
    // passing.
    static void expectSame(const cloud::Values& found, const cloud::Values& expected) {
        for (std::size_t position = 0; position < cloud::fields().size(); ++position) {
            EXPECT_EQ(found.at(position), expected.at(position)) << cloud::fields()[position].key;
        }
    }

    platform::LocalGameServices& services = game.phone.gameServices;
};

TEST_F(CloudSaveJourney, EveryValueComesBackExactly) {
    game.load(Save::Late).boot();
    openAccount();
    game.tap("Guest/SignIn").step();

    // A value that no other has, wherever the late save holds none.
    for (int position = 0; const cloud::Field& field : cloud::fields()) {
        // Counted before the skip, so a number belongs to its field whether or not earlier ones
        // were filled, and none is 0.
        ++position;
        if (game.phone.prefs.hasKey(field.key)) continue;
        if (field.type == cloud::Type::Int) game.set(field.key, position);
        // Most sevenths have no exact decimal form, such as 1/7 = 0.142857..., so a float written
        // with too few digits would come back different.
        if (field.type == cloud::Type::Float) game.set(field.key, static_cast<float>(position) / 7);
        // Brackets, ampersand, quotes, a line break and a letter outside ASCII all have to survive
        // being written into a document of quoted attributes.
        if (field.type == cloud::Type::String) game.set(field.key, formatText("<{0}> & \"한\"\n", position));
    }
    const cloud::Values before = savedValues();
    game.tap("CloudSave").waitFor("SaveComplete", 1).quit();

    // Clears the local save only; the copy in the game services stays and is what the sign-in
    // brings back.
    game.phone.prefs.deleteAll();
    game.boot().tap("SignInMenu/SignIn");
    game.waitUntil([&] { return game.savedInt("139") == 3; }, 1);
    expectSame(savedValues(), before);
}

TEST_F(CloudSaveJourney, AWipedGameComesBackWholeThroughTheReload) {
    game.load(Save::Late).set("energy", 40).boot();
    openAccount();
    game.tap("CloudSave").waitFor("SaveComplete", 1).quit();

    game.phone.prefs.deleteAll();
    game.boot().tap("SignInMenu/SignIn").waitUntil([&] { return game.savedInt("energy") == 40; }, 1);
    // Falls between the load's write and the reload. The 40 expected below shows that the cloud's
    // value wins over this one.
    game.set("energy", 99);  // as the old scene's recharge might
    // Read from memory, so it becomes true only when the reloaded scene has taken in the values.
    game.waitUntil([&] { return gm().NUM_lastClearLevel == 140; }, 1).step(2);
    const auto valuesOf = [](const std::string& document) { return cloud::readDocument(document, 0).value(); };
    // Both documents are parsed before they are compared, since they were written at different
    // times and their text need not match.
    expectSame(valuesOf(cloud::writeDocument(now())), valuesOf(services.savedGameData(CloudSaveMnger::savedGameName)));
    EXPECT_EQ(gm().NUM_gem, 9000);
    EXPECT_EQ(gm().NUM_energy, 40);
    EXPECT_FALSE(game.shown("SignInMenu"));
    EXPECT_TRUE(gm().OBJ_LogOutBtn->activeSelf());
}

TEST_F(CloudSaveJourney, ADamagedDocumentChangesNothing) {
    game.load(Save::Middle).boot();
    openAccount();
    game.tap("Guest/SignIn").wait(1);

    const std::string sound = cloud::writeDocument(now());
    // Swaps the value of one attribute, which must exist in the document. The 3 covers the space,
    // the equals sign and the opening quote: for gem, the value starts 6 characters after the
    // match. The leading space keeps a name from matching the end of a longer one.
    const auto with = [&](const std::string& attribute, const std::string& value) {
        const std::size_t start = sound.find(" " + attribute + "=\"") + attribute.size() + 3;
        return std::string(sound).replace(start, sound.find('"', start) - start, value);
    };
    // Empty, no document at all, cut in half, the wrong element, then single bad values.
    // 2147483648 is one more than a 32-bit integer can hold.
    const std::string damaged[] = {"",
                                   "not a document",
                                   sound.substr(0, sound.size() / 2),
                                   "<ROOT><Other coin=\"1\"/></ROOT>",
                                   with("NewYear_Pack", "x"),
                                   with("gem", "2147483648"),
                                   with("stone", ""),
                                   with("medal", "1.5"),
                                   with("Raid_BossDamage", "nan")};
    // Changed after the sound document was written, so even a load that stopped halfway could show
    // up as a different coin count.
    game.set("coin", 1234);
    // Turns empty if the scene is destroyed, which reveals a reload that should not have happened.
    const Ref<Object> scene = gm().object();
    for (const std::string& document : damaged) {
        SCOPED_TRACE(&document - damaged);
        services.putSavedGame(CloudSaveMnger::savedGameName, document);
        const auto before = savedWithoutTheClocks();
        loadFromCloud();
        game.wait(0.6F);
        EXPECT_TRUE(savedWithoutTheClocks() == before);
        EXPECT_TRUE(scene);
        EXPECT_TRUE(game.reachable("CloudLoad"));
    }
}

TEST_F(CloudSaveJourney, OnlyASaveThatWasCommittedIsCalledComplete) {
    game.load(Save::Early).boot();
    openAccount();
    // One fault at a time. After each, the button must work again, no cool-down may be stored and
    // the back key must be free.
    for (bool* fault : {&services.failing.signIn, &services.failing.open, &services.failing.commit}) {
        *fault = true;
        game.tap("CloudSave").wait(0.2F);
        EXPECT_TRUE(game.reachable("CloudSave") && game.interactable("CloudSave"));
        EXPECT_FALSE(game.phone.prefs.hasKey("CloudDelayTime"));
        EXPECT_FALSE(gm().OK_backLock);
        *fault = false;
    }
    game.offline().tap("CloudSave").tap("ConnectError/OK").offline(false);
    // Still nothing stored after three faults and one try offline.
    EXPECT_EQ(services.savedGameData(CloudSaveMnger::savedGameName), "");

    game.tap("CloudSave").tap("SaveComplete/Done");
    EXPECT_FALSE(game.interactable("CloudSave"));
}

TEST_F(CloudSaveJourney, SavingCoolsDownForTenMinutes) {
    game.load(Save::Early).boot().tap("Options");
    // Expects the options menu to be open, and leaves the account menu open, so callers go back
    // before the next use.
    const auto captionAfterOpening = [&](const std::string& lastSave) {
        game.set("CloudDelayTime", lastSave).tap("OptionMenu/Account").wait(0.25F);
        return game.text("CloudSave");
    };
    const std::string ready = gm().LocalMng->STR_option[1];

    // 300 of 600 seconds have passed, which leaves 05:00; the pattern allows for two seconds lost
    // while the menu opens.
    EXPECT_THAT(captionAfterOpening(now().addSeconds(-300).format()), testing::MatchesRegex("00:0(5:00|4:5[89])"));
    EXPECT_FALSE(game.interactable("CloudSave"));
    // Moves the clock to about three seconds before the end, so the button must come free while
    // the menu is open.
    game.setDate(now().addSeconds(297)).waitUntil([&] { return game.interactable("CloudSave"); }, 5);
    EXPECT_EQ(game.text("CloudSave"), ready);

    for (const std::string& lastSave : {now().addSeconds(-700).format(), std::string("unreadable")}) {
        game.back();
        // Opening with a save made just now first takes the caption away from its ready text, so
        // that finding it again below is the work of the new opening. Both 700 seconds and an
        // unreadable time count as cooled down.
        EXPECT_NE(captionAfterOpening(now().format()), ready);
        game.back();
        EXPECT_EQ(captionAfterOpening(lastSave), ready);
        EXPECT_TRUE(game.interactable("CloudSave"));
    }
}
