#pragma once

#include "engine/engine.h"
#include "platform/game_services.h"
#include "services/score_format.h"

#include <functional>
#include <string>

/// The four leaderboards.
struct RankingKind {
    enum : int { Main, Raid, EndlessBomb, EndlessRocket };
};

/// The children of a row of any ranking list.
enum class RankRow { Flag, Rank, Name, Score };

/// Reports the player's score to the board that a ranking view has chosen, then fills that view's lists.
class LeaderboardManager final : public Component {
public:
    static constexpr int listRows = 20;
    /// These first rows of the top list each stand in a container of their own, which is shown and hidden for them.
    static constexpr int podiumRows = 3;

    Refs<Object> OBJ_RankGroup;
    Refs<Object> OBJ_MyRankGroup;
    /// Child n is the picture of flag n.
    Ref<Object> OBJ_FlagGroup;
    Ref<Object> OBJ_selectIcon;
    Ref<Object> OBJ_RankingGroup;
    Ref<Object> OBJ_SignInPanel;

    /// The player's position in the last player-centred list, from 1.
    int NUM_MyRank = 0;
    // The caller sets these three before AttemptToDisplayLeaderboard.
    int NUM_RankingType = RankingKind::Main;
    int LbScore = 0;
    std::string leaderboardID;
    std::array<std::string, 4> STR_leaderboardID;

    void SetLeaderboardIds();
    void SelectFlag(int NUM_flag);
    void Login_Leaderboard();
    void AttemptToDisplayLeaderboard();
    void ReportScoreToLeaderboard();
    void DisplayLeaderboard();
    void DisplayLeaderboard_My();

    Picture flagPicture(int flag) const;

private:
    struct Entry {
        int rank;
        std::string name;
        FlaggedScore score;
    };
    using Entries = std::vector<Entry>;

    void onCreate() override { SetLeaderboardIds(); }
    void signIn(const std::function<void(bool)>& then);
    void loadEntries(platform::LeaderboardStart leaderboardStart, int rows,
                     const std::function<void(const Entries&)>& then);
    void showTopList(const Entries& entries);
    void showOwnList(const Entries& entries, const std::string& ownName);
    void showTopRow(int row, bool on) const;
    void fillRow(Object& row, const Entry& entry) const;
    void keepForEndlessResult(int slot, const Entry& entry, bool alsoShow) const;

    int scoresToDisplay = listRows;
};
