// The ranking area of an endless mode's screen: from the leaderboard once a day and after a record, else from a copy.

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "modes/endless/game_mode_infinity.h"
#include "platform/clients.h"
#include "services/leaderboard_manager.h"

void GameMode_Infinity::showRanking() {
    const bool renew = Prefs::GetInt(kind().renewalKey) > 0;
    if (renew) Prefs::SetInt(kind().renewalKey, 0);
    const bool hasCopy = Prefs::HasKey(formatText("{0}Rank0", kind().rankingPrefix));
    hasCopy && !renew ? Get_UserRanking() : Check_LeaderboardLogin();
}

void GameMode_Infinity::showRankingView(EndlessRankingView view) const {
    using enum EndlessRankingView;
    for (const auto each : {Rows, Loading, SignIn}) OBJ_RankingMenuGroup->child(each).setActive(each == view);
}

void GameMode_Infinity::Check_LeaderboardLogin() {
    if (platform::gameServices().signedIn() && platform::device().internetReachable()) return Go_RankingInfinity();
    showRankingView(EndlessRankingView::SignIn);
}

void GameMode_Infinity::Go_RankingInfinity() {
    showRankingView(EndlessRankingView::Loading);
    // The answer fills only as many rows as the board has, and the others may still be the other mode's.
    for (Object* row : OBJ_InfinityRankGroup) row->hide();

    auto& boards = get<LeaderboardManager>();
    boards.NUM_RankingType = kind().timed ? RankingKind::EndlessRocket : RankingKind::EndlessBomb;
    boards.LbScore = Prefs::GetInt(kind().key("BestScore"));
    boards.leaderboardID = boards.STR_leaderboardID[boards.NUM_RankingType];
    OBJ_InfinityRankGroup.back()->child(RankRow::Score).get<Label>().setText(kind().rankedText(boards.LbScore));
    OK_InfinityRankCheck = true;
    boards.AttemptToDisplayLeaderboard();
}

void GameMode_Infinity::Get_UserRanking() const {
    showRankingView(EndlessRankingView::Rows);
    for (std::size_t place = 0; place < OBJ_InfinityRankGroup.size(); ++place) {
        const auto key = [place](const char* part) {
            return formatText("{0}{1}{2}", kind().rankingPrefix, part, place);
        };
        // A place that nobody holds stays empty.
        const Object& row = OBJ_InfinityRankGroup[place]->setActive(Prefs::HasKey(key("Rank")));
        row.child(RankRow::Flag).get<Image>().picture =
            get<LeaderboardManager>().flagPicture(Prefs::GetInt(key("Contry")));
        row.child(RankRow::Rank).get<Label>().setNumber(Prefs::GetInt(key("Rank")));
        row.child(RankRow::Name).get<Label>().setText(Prefs::GetString(key("Name")));
        row.child(RankRow::Score).get<Label>().setText(kind().rankedText(Prefs::GetInt(key("Score"))));
    }
}
