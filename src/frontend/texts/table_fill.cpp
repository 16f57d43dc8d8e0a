// Which row of the main text table goes into which slot of the catalogue.
#include <fmt/format.h>

#include "economy/growth_pack.h"
#include "frontend/texts/localizing_mnger.h"

namespace {

// The two overloads let the templates below fill text lists and label lists alike: a text slot is
// assigned, while a label slot keeps its label and has that label show the text.
void putText(std::string& slot, const std::string& text) { slot = text; }

void putText(const Ref<Label>& slot, const std::string& text) { slot->setText(text); }

/// Writes consecutive slots from `first` on.
template <class Slots>
void putTexts(Slots& slots, int first, const std::vector<std::string>& texts) {
    // For a text list, `at` checks the index, so a list too long for its slots throws
    // std::out_of_range instead of writing past the end; by then the slots before the end are
    // already filled. A list that is too short leaves the remaining slots as they were.
    for (const std::string& text : texts) putText(slots.at(first++), text);
}

/// Writes one text into several slots.
template <class Slots>
void putInEach(Slots& slots, std::initializer_list<int> indices, const std::string& text) {
    for (const int index : indices) putText(slots.at(index), text);
}

// Takes the number of slots from the list itself, so resizing a list needs no change where this is
// called.
template <class Slots>
void putInAll(Slots& slots, const std::string& text) {
    for (auto& slot : slots) putText(slot, text);
}

// Adds the surroundings only when there is a text to surround, so a language that does without it
// gets no stray space: unlessEmpty(" ", "x", "") gives " x", while an empty text stays empty.
std::string unlessEmpty(const std::string& before, const std::string& text, const std::string& after) {
    return text.empty() ? text : before + text + after;
}

}  // namespace

// Both ends are included: rows(19, 33) returns 15 texts. If last is below first, the list is
// empty.
std::vector<std::string> LocalizingMnger::rows(int first, int last) const {
    std::vector<std::string> texts;
    for (int index = first; index <= last; ++index) texts.push_back(row(index));
    return texts;
}

// The order matters, because later fills copy slots that earlier ones wrote. Shop, challenge, mode
// and ability texts take words from the hangar fill, and shop, challenge, mode and quest texts
// take some from the daily one. Ability texts come last because they also name modes from
// STR_challenge, STR_raid and STR_sMission. A fill moved ahead of its source would copy that
// slot's previous content.
void LocalizingMnger::Set_Language() {
    fillHangarTexts();
    fillDailyTexts();
    fillLobbyTexts();
    fillShopTexts();
    fillChallengeTexts();
    fillStageTexts();
    fillModeTexts();
    fillQuestTexts();
    fillAbilityTexts();
}

void LocalizingMnger::fillHangarTexts() {
    putTexts(STR_upgrade, 0, rows(19, 33));
    // Refers to the list filled just above, so the indices below count from row 19: word[2] is row
    // 21.
    const auto& word = STR_upgrade;
    putTexts(TXT_upgrade, 0,
             {word[0], word[1], word[2], word[3], word[2], word[3], word[4], word[4], word[5], word[5], word[6],
              word[6], word[14], word[14], word[11], word[11], row(34), row(191)});

    // The position in this array is the index into both grade lists, so reordering it changes
    // which grade shows which letters.
    constexpr std::array<std::pair<const char*, const char*>, 7> grades{{{"D", "81B7BF"},
                                                                         {"C", "00ff00ff"},
                                                                         {"B", "2FA3FF"},
                                                                         {"A", "FF237B"},
                                                                         {"S", "ff00ffff"},
                                                                         {"SS", "FF8A00"},
                                                                         {"SSS", "FFED00"}}};
    // Grade 0 becomes "<b><size=200><color=#81B7BF>D. </color></size></b>", and its plus form has
    // "D+. " between the same tags.
    for (std::size_t grade = 0; grade < grades.size(); ++grade) {
        const auto [letters, colour] = grades[grade];
        constexpr auto mark = "<b><size=200><color=#{}>{}{}. </color></size></b>";
        STR_playerGrade[grade] = fmt::format(mark, colour, letters, "");
        STR_playerGradePlus[grade] = fmt::format(mark, colour, letters, "+");
    }

    putTexts(STR_playerName, 0, rows(35, 42));
    putTexts(STR_droneName, 0, rows(142, 149));
    putTexts(STR_skill, 0, rows(43, 56));
    putTexts(STR_skillDrone, 0, rows(57, 63));
    // Appending is repeatable because the line above has just assigned slots 0 to 6 afresh.
    // Without that, each language change would add another " +2M".
    STR_skillDrone[5] += " +2M";
    // The plane names follow the seven skills: plane 0 goes to slot 7 and plane 7 to slot 14, the
    // last one. The names must be filled before this loop.
    for (std::size_t plane = 0; plane < STR_playerName.size(); ++plane)
        STR_skillDrone[7 + plane] = rowOrEmpty(64) + "<color=#A1FF00> " + STR_playerName[plane] + "</color> " + row(65);
}

void LocalizingMnger::fillDailyTexts() {
    putTexts(STR_dailyMission, 0, {row(66), row(75), row(76), row(77), row(78)});
    // Six rows for ten slots: slots 6 to 9 are not touched here.
    putTexts(STR_dailyMissionList, 0, rows(68, 73));
    putTexts(STR_dailyRandomMission, 0, {row(248), row(249), "", row(231), row(232)});
    // From here on the labels copy STR_dailyMission, so a wording used on several screens comes
    // from one slot.
    putText(TXT_dailyMission, STR_dailyMission[0]);
    putInAll(TXT_dailyMissionGoBtn, STR_dailyMission[1]);
    putInAll(TXT_dailyMissionClaimBtn, STR_dailyMission[2]);
    putTexts(TXT_dailyReward, 0, {row(79), STR_dailyMission[2]});
    putTexts(STR_ResetTime, 0, {row(80), row(83), "", row(81), row(82)});
    putTexts(TXT_rewardStar, 0, {row(88), STR_dailyMission[2]});
    putTexts(STR_randomBox, 0, rows(112, 113));
    putTexts(TXT_randomBox, 0, {row(114), row(115), STR_dailyMission[2], STR_dailyMission[4] + "(0/10)", row(116)});
}

void LocalizingMnger::fillLobbyTexts() {
    putTexts(STR_main, 0, rows(0, 2));
    putTexts(TXT_exit, 0, rows(3, 4));
    putTexts(STR_energy, 0, {row(175), row(176), row(112)});
    putTexts(STR_option, 0, {row(97), row(99)});
    // The four writes to TXT_option join without a gap: 13 rows fill slots 0 to 12, one text fills
    // 13, five rows fill 14 to 18 and the last four fill 19 to 22. Adding a row to one run means
    // shifting the starts after it.
    putTexts(TXT_option, 0, rows(89, 101));
    putTexts(TXT_option, 13, {STR_option[0]});
    putTexts(TXT_option, 14, rows(102, 106));
    putTexts(TXT_option, 19, {row(77), STR_main[0], row(186), row(187)});
    // The first two texts are fixed and stay the same in each language.
    putTexts(STR_Ranking, 0, {"Rank", "th : ", row(107), row(108), row(110)});
    putTexts(TXT_Ranking, 0, {row(108), STR_Ranking[2], row(109), STR_Ranking[3], row(111)});
    // Slots 0 to 2 are written here and 4 to 6 below; slot 3 is passed over. The optional texts
    // bring their own space, before the text in slot 2 and after it in slot 5.
    putTexts(SRT_etc, 0, {row(182) + ": ", row(183), unlessEmpty(" ", rowOrEmpty(184), "")});
    putTexts(SRT_etc, 4, {row(185), unlessEmpty("", rowOrEmpty(188), " "), row(189)});
}

void LocalizingMnger::fillShopTexts() {
    putTexts(STR_shop, 0, rows(5, 14));
    // Slot 8 holds row 13 and gets its colon here, after the fresh assignment above, so a repeated
    // fill does not add a second one.
    STR_shop[8] += ": ";
    putTexts(STR_medalShop, 0, rows(177, 179));
    // The writes to TXT_shop are grouped by wording, not by position. Together they cover slots 0
    // to 21 except 8 and 17.
    putInEach(TXT_shop, {0, 2, 7, 18}, STR_main[2]);
    putInEach(TXT_shop, {1, 3, 9, 19}, row(15));
    putTexts(TXT_shop, 4, rows(16, 18));
    putTexts(TXT_shop, 10, {STR_shop[2], STR_shop[3]});
    putInEach(TXT_shop, {12, 13, 16}, STR_upgrade[6]);
    putTexts(TXT_shop, 14, rows(139, 140));
    putInEach(TXT_shop, {20, 21}, STR_medalShop[0]);
    putTexts(
        TXT_medalShop, 0,
        {STR_medalShop[0], row(180), row(181), STR_upgrade[2], STR_upgrade[3], STR_medalShop[0], STR_medalShop[1]});
    putText(TXT_premium[11], row(31));

    // The number of milestones must fit TXT_ShopGrowthPackList, which has 12 slots, and
    // RewardLevel needs an entry for each step.
    for (int step = 0; step < GrowthPack::milestoneCount; ++step)
        putText(TXT_ShopGrowthPackList[step], stageToClear(GrowthPack::RewardLevel[step]));
    putInAll(TXT_ShopGrowthPackReward, STR_dailyMission[2]);
}

void LocalizingMnger::fillChallengeTexts() {
    // Row 153 is missing from the run on purpose of the slot order: slot 6 takes row 152 and slot
    // 7 takes row 154, while row 153 goes to TXT_gameMenu.
    putTexts(STR_challenge, 0, {row(84), row(85), row(86), row(87), row(150), row(151), row(152), row(154)});
    putTexts(TXT_challenge, 0, {STR_challenge[0], STR_challenge[1]});
    putInEach(TXT_challenge, {2, 3, 4, 19}, STR_challenge[3]);
    putInEach(TXT_challenge, {5, 6, 7, 8}, row(121) + ": ");
    putTexts(TXT_challenge, 9, {row(155), STR_upgrade[2], STR_upgrade[3]});
    putInEach(TXT_challenge, {12, 13, 14}, STR_dailyMission[3]);
    putInEach(TXT_challenge, {15, 16, 17}, STR_challenge[7]);
    putText(TXT_challenge[18], row(166));
    putTexts(STR_challengeMission, 0, rows(156, 158));
    // Row 159 is left out of the run, so slot 3 takes row 160. Row 159 goes to slot 9 below, with
    // a space after it if the language has the text.
    putTexts(STR_challengeMission, 3, rows(160, 165));
    STR_challengeMission[9] = unlessEmpty("", rowOrEmpty(159), " ");
}

void LocalizingMnger::fillStageTexts() {
    // Row 122 sits in slot 7, behind rows 123 to 125, so slot numbers do not follow the table
    // here. The labels below restore the table's order by taking slot 7 before 4, 5 and 6.
    putTexts(STR_gameMenu, 0,
             {STR_challenge[2], row(118), row(119), row(120), row(123), row(124), row(125), row(122), rowOrEmpty(190),
              row(141)});
    putTexts(TXT_gameMenu, 0, {row(153), STR_gameMenu[7], STR_gameMenu[4], STR_gameMenu[5], STR_gameMenu[6]});
    // Starts at 6, which leaves slot 5 untouched.
    putTexts(TXT_gameMenu, 6, {row(126), row(127), STR_gameMenu[9], row(76), row(155), STR_challenge[4]});
    putTexts(STR_destroyTitle, 0, rows(128, 130));
}

void LocalizingMnger::fillModeTexts() {
    putTexts(STR_raid, 0, {row(167), row(168), row(169), row(170), row(169) + " + " + row(172), row(171)});
    putTexts(TXT_raid, 0, {STR_raid[5], row(173), STR_raid[3], row(174)});
    putTexts(TXT_raid, 4, rows(19, 22));
    // These names come from the hangar fill. They are references, so they show what the slots hold
    // at this moment.
    const std::string &hitPoints = STR_skill[0], &attack = STR_skill[1], &missiles = STR_skillDrone[1];
    putTexts(TXT_raid, 8, {attack + " +50%", hitPoints + " +50%", missiles + " +50%"});
    putTexts(TXT_raid, 11, {attack + " +30%", hitPoints + " +30%", missiles + " +30%", missiles + " +50%"});

    STR_sMission[0] = row(192);
    // Row 193 is skipped: slot 0 has row 192 and slot 1 has row 194. The label list below does
    // take all three rows.
    putTexts(STR_sMission, 1, rows(194, 199));
    putTexts(STR_sMissionName, 0, rows(200, 203));
    putTexts(STR_sMissionInfo, 0, rows(204, 207));
    putTexts(TXT_sMission, 0, rows(192, 194));
    putTexts(TXT_sMission, 3, STR_sMissionName);
    putInEach(TXT_sMission, {7, 8, 9, 10}, STR_dailyMission[1]);
    putText(TXT_sMission[11], row(208));
    putInEach(TXT_sMission, {12, 13, 14, 15, 16}, STR_sMission[2]);
    putTexts(TXT_sMission, 17, {row(121), row(209)});
}

void LocalizingMnger::fillQuestTexts() {
    putTexts(STR_Quest, 0, {row(210), row(211), row(212), rowOrEmpty(213), rowOrEmpty(214), row(215)});
    STR_secretQuestLock = row(216);
    // The table alternates the two lists: step 0 reads rows 217 and 218, step 6 reads rows 229 and
    // 230. A new step would therefore push into row 231, where the quest list begins.
    for (int step = 0; step < std::ssize(STR_secretQuestList); ++step) {
        STR_secretQuestList[step] = row(217 + 2 * step);
        STR_secretQuestClear[step] = row(218 + 2 * step);
    }
    // Slot 0 shares its text with the daily missions, so the rows of this list start at slot 1.
    STR_QuestList[0] = STR_dailyMissionList[0];
    putTexts(STR_QuestList, 1, rows(231, 237));
    putInAll(TXT_Quest, STR_Quest[0]);
}

void LocalizingMnger::fillAbilityTexts() {
    putTexts(STR_Ability, 0, rows(238, 240));
    putTexts(
        TXT_Ability, 0,
        {STR_Ability[0], STR_Ability[0], STR_upgrade[2], STR_upgrade[3], STR_Ability[1], STR_Ability[2], row(247)});

    // The first three lines raise one value each and differ only in ranks 2, 6 and 7.
    const auto line = [this](const std::string& value, const std::string& rank2, const std::string& rank6,
                             const std::string& rank7) {
        // Builds a bonus limited to one mode: value "X" and mode "Y" give "X +10%<color=#FFC800>
        // (Y)</color>".
        const auto onlyIn = [&](const std::string& mode) {
            return fmt::format("{} +10%<color=#FFC800> ({})</color>", value, mode);
        };
        // The order is the rank number counted from 0, so the general bonuses stand at 0 and 4 and
        // the single-mode ones at 1, 3 and 5. The result has eight texts, the size the rank lists
        // were made with.
        return Texts{value + " +5%",  onlyIn(STR_challenge[0]), rank2, onlyIn(STR_sMission[0]),
                     value + " +10%", onlyIn(STR_raid[5]),      rank6, rank7};
    };
    STR_AbilityRank1 = line(STR_skill[1], row(241) + " +5%", row(241) + " +10%", row(241) + " +20%");
    STR_AbilityRank2 = line(STR_skillDrone[1], row(242) + " +5%", row(242) + " +10%", row(242) + " +20%");
    // Rows 243 and 244 are used as they stand, with no figure added, unlike their counterparts in
    // the two lines above.
    STR_AbilityRank3 = line(STR_skill[0], row(243), row(244), STR_skill[0] + " +20%");
    // Reads row 62 directly because its slot, STR_skillDrone[5], already ends in " +2M"; using the
    // slot would give " +2M +1M". Ranks 4 to 7 repeat ranks 0 to 3 with doubled figures.
    STR_AbilityRank4 = {STR_skillDrone[4] + " +10%", row(62) + " +1M", row(245) + " +10 (110)", row(246) + " -10%",
                        STR_skillDrone[4] + " +20%", row(62) + " +2M", row(245) + " +20 (120)", row(246) + " -20%"};
}
