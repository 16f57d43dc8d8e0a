/*
 * Checks the texts of a running game and of the tables behind them. The journeys load a save,
 * switch the language through the device, the options, a saved value or a direct call, and read
 * the result from the screen or the language manager. That manager is reached through the game
 * manager. The table test parses each text file by itself and needs no booted game.
 */
#include "support/journey.h"

class TextsJourney : public Journey {
protected:
    LocalizingMnger& texts() const { return *gm().LocalMng; }
};

TEST_F(TextsJourney, TheDeviceChoosesTheLanguageUntilThePlayerDoes) {
    game.phone.device.language = platform::SystemLanguage::German;
    game.load(Save::Early);
    // With no saved choice left, only the device's language can decide.
    Prefs::DeleteKey("Language");
    EXPECT_EQ(game.launch().step().text("Loading"), "Daten werden geladen…");
    game.boot();
    // Index 1 is Tuesday: "Di" stands for Dienstag, and the same index gives "Tue" in English
    // further down.
    EXPECT_EQ(texts().STR_weekly[1], "Di");
    EXPECT_FALSE(Prefs::HasKey("Language"));

    game.tap("Options").tap("Links/Language");
    EXPECT_FALSE(game.interactable("Language2"));
    game.tap("Language7");
    EXPECT_EQ(game.text("OtherGame/Play/Caption"), "今すぐプレイ");
    EXPECT_EQ(game.boot().gm().NUM_Language, 7);

    game.set("Language", 10).boot();
    EXPECT_EQ(texts().STR_weekly[1], "Tue");
}

TEST_F(TextsJourney, ComposedTextsTakeEachLanguagesForm) {
    game.load(Save::Early).boot();
    EXPECT_EQ(texts().TXT_shopGem[1]->text(), "1st Time<color=#00FF3B><b> +260</b></color>");
    EXPECT_EQ(texts().TXT_ShopGrowthPackList[11]->text(), "Clear Stage 100");
    EXPECT_EQ(texts().STR_AbilityRank3[5], "HP +10%<color=#FFC800> (Boss Raid)</color>");
    texts().Japanese();
    EXPECT_EQ(texts().STR_bonusMission3_1, "");
    texts().Spanish();
    EXPECT_EQ(texts().TXT_ShopStonePack[2]->text(), "Paquete de " + texts().STR_Quest[5]);
    // Japanese was applied just before, so a text that Spanish fails to set again would show up
    // here.
    EXPECT_NE(texts().STR_gameMenu[4], "普通");
}

TEST_F(TextsJourney, NoLanguageLeavesATraceInTheNext) {
    game.load(Save::Early).boot().tap("Options").wait(1);
    const std::string english = game.screen();
    // Each round goes from one language back to English and compares the whole screen with the
    // first capture, so one leftover text is enough to fail.
    for (int language = 1; language < 10; ++language) {
        texts().applyLanguage(language);
        game.step();
        texts().English();
        EXPECT_EQ(game.step().screen(), english) << "after language " << language;
    }
}

TEST(TextTables, EveryRowHasAnEnglishTextAndNoStrayComma) {
    for (const std::string& path : engine::content::list("texts")) {
        const std::string file = engine::content::read(path);
        const auto headerEnd = file.find('\n');
        // The added header cell catches rows that are too long: under "Key,English(US),Surplus" a
        // row "k,Hi,there" puts "there" into Surplus. A file without a line break makes the second
        // substr throw.
        for (const auto& row : CSVReader::parse(file.substr(0, headerEnd) + ",Surplus" + file.substr(headerEnd))) {
            const auto& key = std::get<std::string>(row.at("Key"));
            EXPECT_NE(row.at("English(US)"), CSVReader::Cell("")) << path << ": " << key;
            EXPECT_FALSE(row.contains("Surplus")) << path << ": " << key;
        }
    }
    EXPECT_EQ(TextTable("CSV_Vantrell").size(), 250);
}
