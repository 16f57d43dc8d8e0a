/*
 * Reports the player's score and fills the ranking lists from the platform's answers.
 * AttemptToDisplayLeaderboard signs in if needed, reports, then has DisplayLeaderboard load the
 * top list; once that is drawn, DisplayLeaderboard_My loads the rows around the player. Both lists
 * go through loadEntries, which asks for the board in leaderboardID, and the answers arrive later.
 * On the endless result screen the rows are also saved to Prefs and drawn in that screen's own
 * group.
 */
#include "services/leaderboard_manager.h"

#include "core/game_mnger.h"
#include "modes/endless/game_mode_infinity.h"
#include "services/game_service_ids.h"
#include "services/handlers.h"
#include "services/social_mnger.h"

namespace {

/// On the endless result screen the player's own row follows the top three.
constexpr int ownEndlessSlot = 3;

bool onEndlessResult() { return GM->GS == GameState::InfinityResult; }

// The enum value is the child index, so every row must hold its children in the order of RankRow.
Label& rowLabel(const Object& row, RankRow part) { return row.child(part).get<Label>(); }

}  // namespace

void LeaderboardManager::SetLeaderboardIds() {
    // Indexed by RankingKind, so the order must match that enum.
    STR_leaderboardID = {GameServiceIds::leaderboard_leaderboard, GameServiceIds::leaderboard_raid_rank,
                         VANTRELL_ID_PREFIX "endless_bomb", VANTRELL_ID_PREFIX "endless_rocket"};
    leaderboardID = STR_leaderboardID[RankingKind::Main];
}

Picture LeaderboardManager::flagPicture(int flag) const { return OBJ_FlagGroup->child(flag).get<Image>().picture; }

void LeaderboardManager::SelectFlag(int NUM_flag) {
    // The flag goes out with the next reported score, as its last three digits.
    GM->NUM_flag = NUM_flag;
    OBJ_selectIcon->show().setParent(OBJ_FlagGroup->child(NUM_flag), false);
    OBJ_selectIcon->setLocalPosition({0, 0, 0});
    GM->OK_backLock = false;
    GM->OBJ_IconBarMenu->parent()->show();
    GM->OBJ_IconBarMenu->hide();
    GM->OBJ_IconBtn[IconBtn::Back]->show();
}

/// Unlike the account menu's sign-in, this one leaves the saved sign-in choice alone.
void LeaderboardManager::signIn(const std::function<void(bool)>& then) {
    platform::gameServices().signIn(platform::SignInMode::Interactive, whileAlive(*this, [then](bool signedIn) {
                                        then(signedIn);
                                        if (signedIn) GM->social->takeSignedInSteps();
                                    }));
}

void LeaderboardManager::Login_Leaderboard() {
    if (platform::gameServices().signedIn()) return;
    signIn([](bool signedIn) {
        if (!signedIn) return;
        // Worked out after the dialog has closed, so the board suits the screen the game is on by
        // then. The endless result screen overrides the first choice.
        int kind = GM->GS == GameState::RaidMenu ? RankingKind::Raid : RankingKind::Main;
        if (onEndlessResult()) {
            kind = GM->NUM_infinityMode == EndlessKind::BombDefence ? RankingKind::EndlessBomb
                                                                    : RankingKind::EndlessRocket;
        }
        GM->Go_RankingMenu(kind);
    });
}

void LeaderboardManager::AttemptToDisplayLeaderboard() {
    const auto display = [this](bool signedIn) {
        if (signedIn) {
            ReportScoreToLeaderboard();
            DisplayLeaderboard();
        } else if (onEndlessResult()) {
            get<GameMode_Infinity>().showRankingView(EndlessRankingView::SignIn);
        }
    };
    platform::gameServices().signedIn() ? display(true) : signIn(display);
}

void LeaderboardManager::ReportScoreToLeaderboard() {
    // A score of 17345 with flag 82 is sent as 17345082. The display that follows does not wait
    // for the outcome.
    const FlaggedScore score{LbScore, GM->NUM_flag};
    platform::gameServices().reportScore(score.encode(), leaderboardID, logOutcome("reporting a score"));
}

void LeaderboardManager::DisplayLeaderboard() {
    if (onEndlessResult()) {
        // showTopList returns early on an empty answer, so the rows are cleared here first.
        for (int row = 0; row < listRows; ++row) showTopRow(row, false);
    }
    // Reading the flag also clears it, so it shortens a single request: 3 rows without the loading
    // menu, in place of 20 with it.
    const bool podiumOnly = std::exchange(get<GameMode_Infinity>().OK_InfinityRankCheck, false);
    scoresToDisplay = podiumOnly ? podiumRows : listRows;
    if (!podiumOnly) GM->OBJ_LoadingMenu->show();

    loadEntries(platform::LeaderboardStart::TopScores, scoresToDisplay, [this](const Entries& entries) {
        showTopList(entries);
        OBJ_RankingGroup->show();
        GM->OBJ_LoadingMenu->hide();
        OBJ_SignInPanel->hide();
        get<GameMode_Infinity>().showRankingView(EndlessRankingView::Rows);
        DisplayLeaderboard_My();
    });
}

void LeaderboardManager::DisplayLeaderboard_My() {
    if (onEndlessResult()) {
        for (Object* row : OBJ_MyRankGroup) row->hide();
    }
    const int rows = std::exchange(get<GameMode_Infinity>().OK_InfinityRankCheck, false) ? 1 : listRows;
    // The name is taken when the request is made and kept for showOwnList, which finds the
    // player's row by it.
    loadEntries(platform::LeaderboardStart::PlayerCentered, rows,
                [this, ownName = platform::gameServices().userName()](const Entries& entries) {
                    showOwnList(entries, ownName);
                });
}

/// Loads the scores, then the names that go with them.
void LeaderboardManager::loadEntries(platform::LeaderboardStart leaderboardStart, int rows,
                                     const std::function<void(const Entries&)>& then) {
    const auto addNames = [this, then](const std::vector<platform::Score>& scores) {
        // The handler still runs with an empty list, so that DisplayLeaderboard can hide its
        // loading menu.
        if (scores.empty()) return then({});
        std::vector<std::string> ids;
        ids.reserve(scores.size());
        for (const platform::Score& score : scores) ids.push_back(score.userId);

        platform::gameServices().loadUsers(
            ids, whileAlive(*this, [scores, then](const auto& profiles) {
                Entries entries;
                for (const platform::Score& score : scores) {
                    // Matched by id, so the profiles may come in any order. A score without a
                    // profile keeps its row under an empty name.
                    const auto user = std::ranges::find(profiles, score.userId, &platform::UserProfile::id);
                    const std::string name = user == profiles.end() ? "" : user->userName;
                    entries.push_back({score.rank, name, FlaggedScore::decode(score.value)});
                }
                then(entries);
            }));
    };
    platform::gameServices().loadScores(leaderboardID, leaderboardStart, rows, whileAlive(*this, addNames));
}

void LeaderboardManager::showTopRow(int row, bool on) const {
    Object& line = *OBJ_RankGroup[row];
    (row < podiumRows ? *line.parent() : line).setActive(on);
}

void LeaderboardManager::showTopList(const Entries& entries) {
    if (entries.empty()) return;
    for (int row = 0; row < listRows; ++row) {
        showTopRow(row, row < std::ssize(entries));  // what is left over belongs to the board shown before
        if (row >= std::ssize(entries)) continue;
        fillRow(*OBJ_RankGroup[row], entries[row]);
        keepForEndlessResult(row, entries[row], row < podiumRows);
    }
}

void LeaderboardManager::showOwnList(const Entries& entries, const std::string& ownName) {
    constexpr std::array ownRankKeys{"MyRank", "MyRank_raid", "MyRank_infinityBomb", "MyRank_infinityRoket"};
    constexpr Color ownColor{0, 1, 0, 1};
    if (entries.empty()) return;
    for (int row = 0; row < listRows; ++row) {
        // Rows beyond the answer are hidden and skipped, so entries[row] below stays in range.
        Object& line = OBJ_MyRankGroup[row]->setActive(row < std::ssize(entries));
        if (!line.activeSelf()) continue;
        const Entry& entry = entries[row];
        const bool own = entry.name == ownName;
        fillRow(line, entry);
        rowLabel(line, RankRow::Rank).setNumber(entry.rank);
        for (const RankRow part : {RankRow::Rank, RankRow::Name})
            rowLabel(line, part).color = own ? ownColor : Color::white;
        if (!own) continue;

        // This is the place in the loaded list, not the global rank: the player at index 6 gets 7,
        // whatever entry.rank says.
        NUM_MyRank = row + 1;
        // NUM_RankingType picks the key, in the order of RankingKind; at() throws for a value
        // outside 0 to 3.
        Prefs::SetInt(ownRankKeys.at(NUM_RankingType), NUM_MyRank);
        GM->Ranking_Crown();
        // Row 3 of a full top list is saved under the same keys, so the player's own row has to be
        // saved after it.
        keepForEndlessResult(ownEndlessSlot, entry, true);
    }
}

// Leaves the rank label alone; callers that need it set it themselves. The endless mode held by GM
// decides whether the score reads as a time or as a grouped number.
void LeaderboardManager::fillRow(Object& row, const Entry& entry) const {
    const auto format = GM->NUM_infinityMode == EndlessKind::RocketSurvival ? minutesAndSeconds : groupedDigits;
    row.child(RankRow::Flag).get<Image>().picture = flagPicture(entry.score.flag);
    rowLabel(row, RankRow::Name).setText(entry.name);
    rowLabel(row, RankRow::Score).setText(format(entry.score.value));
}

/// The endless result screen shows these rows again later without asking the platform.
void LeaderboardManager::keepForEndlessResult(int slot, const Entry& entry, bool alsoShow) const {
    const int mode = GM->NUM_infinityMode;
    if (!onEndlessResult() || (mode != EndlessKind::BombDefence && mode != EndlessKind::RocketSurvival)) return;
    const auto key = [&](const char* part) {
        // Slot 0 in bomb defence gives keys such as InfinityBombRank_Score0. Whatever reads them
        // back must build them the same way.
        return formatText("Infinity{0}Rank_{1}{2}", mode == EndlessKind::BombDefence ? "Bomb" : "Rocket", part, slot);
    };
    Prefs::SetInt(key("Rank"), entry.rank);
    Prefs::SetInt(key("Score"), static_cast<int>(entry.score.value));
    Prefs::SetInt(key("Contry"), entry.score.flag);
    Prefs::SetString(key("Name"), entry.name);
    if (!alsoShow) return;

    Object& row = get<GameMode_Infinity>().OBJ_InfinityRankGroup.at(slot)->show();
    fillRow(row, entry);
    rowLabel(row, RankRow::Rank).setNumber(entry.rank);
}
