#pragma once

#include "frontend/texts/text_slots.h"
#include "frontend/texts/text_table.h"

/// The text catalogue: every word of the main scene in the current language.
class LocalizingMnger final : public Component, public TextSlots {
public:
    void English() { applyLanguage(0); }
    void Korean() { applyLanguage(1); }
    void German() { applyLanguage(2); }
    void Spanish() { applyLanguage(3); }
    void French() { applyLanguage(4); }
    void Chinese_Simplified() { applyLanguage(5); }
    void Chinese_Traditional() { applyLanguage(6); }
    void Japanese() { applyLanguage(7); }
    void Portuguese() { applyLanguage(8); }
    void Indonesian() { applyLanguage(9); }
    /// Fills every slot and bound label. A number that is no language's gives English.
    void applyLanguage(int number);
    /// Takes the device's language.
    void LocalizingMngerStart();
    /// Fills the slots that the main table provides.
    void Set_Language();

    /// The text of a key such as "lobby.start", from the table that its first word names.
    std::string featureText(std::string_view key);
    /// Writes the label now and after every language change.
    void follow(Label& label, std::function<std::string()> text);

    /// "Clear Stage 20".
    std::string stageToClear(int level) const { return SRT_etc[1] + std::to_string(level) + SRT_etc[2]; }

private:
    void onCreate() override;
    void Load_TextTable();
    void giveUnboundSlotsALabel();

    std::string row(int index) const { return data.text(index, NUM_Language); }
    std::string rowOrEmpty(int index) const { return data.textOrEmpty(index, NUM_Language); }
    Texts rows(int first, int last) const;
    void fillHangarTexts();
    void fillDailyTexts();
    void fillLobbyTexts();
    void fillShopTexts();
    void fillChallengeTexts();
    void fillStageTexts();
    void fillModeTexts();
    void fillQuestTexts();
    void fillAbilityTexts();

    void fillBuiltInTexts();
    std::string expand(std::string_view pattern) const;

    TextTable data;
    TextTable builtIn_;
    std::map<std::string, TextTable, std::less<>> featureTables_;
    std::vector<std::pair<Ref<Label>, std::function<std::string()>>> followers_;
    /// The column header of the current language.
    std::string_view NUM_Language = languageHeaders.front();
};

/// The text of a key such as "lobby.start" (a row of content/texts/lobby.csv) in the current language.
std::string tr(std::string_view key);

/// Makes a label show the text of a key, in whatever language is chosen.
Label& bindText(Label& label, std::string_view key);
/// Puts a label into a TXT_ slot. Where the slot has one already, this label repeats its text.
Label& bindText(Label& label, Ref<Label>& slot);
/// Makes a label show a STR_ slot, or a text composed of several.
Label& followText(Label& label, const std::string& slot);
Label& followText(Label& label, std::string&& temporary) = delete;
Label& followText(Label& label, std::function<std::string()> text);
