/*
 * Joins the game's separate pieces into one object and makes it reachable through the global GM.
 * The pieces share state by being bases of that object, so a pop-up flag from BackKey and the
 * screen state from GameStatus are both plain members of GM. Engine callbacks drive it: creation
 * runs Init_Manager, start opens the lobby, updates poll the back key, and quitting settles the
 * pending credits. BackKey, Energy and GameStatus inherit Component virtually and so share a
 * single one; a piece that inherited it plainly would add a second and make its members ambiguous.
 */
#pragma once

#include "core/back_key.h"
#include "core/encrypted_player_prefs.h"
#include "core/energy.h"
#include "core/game_status.h"
#include "core/lobby_startup.h"
#include "core/reward_popups.h"
#include "core/stage/bonus_missions.h"
#include "core/stage/coin_ad_offer.h"
#include "core/stage/continue_offer.h"
#include "core/stage/pause_menu.h"
#include "core/stage/play_hud.h"
#include "core/stage/result_screen.h"
#include "core/stage/shared_pools.h"
#include "core/stage/stage_card.h"
#include "core/stage/stage_start.h"
#include "core/stage/stage_victory.h"
#include "core/stage/test_flight.h"
#include "core/stage/way_home.h"
#include "core/stage_map.h"
#include "core/wallet.h"
#include "daily/mission_counters.h"
#include "economy/gem_shop.h"
#include "economy/key_exchange.h"
#include "economy/pack_offers.h"
#include "economy/premium_membership.h"
#include "economy/shop_screens.h"
#include "economy/supply_draw.h"
#include "frontend/account_links.h"
#include "frontend/lobby_popups.h"
#include "frontend/menu_haptics.h"
#include "frontend/navigation/lobby_bars.h"
#include "frontend/navigation/lobby_navigation.h"
#include "frontend/navigation/lock_popups.h"
#include "frontend/navigation/mode_hub.h"
#include "frontend/navigation/screen_exits.h"
#include "frontend/option_menu.h"
#include "frontend/ranking_screens.h"
#include "frontend/rating_prompt.h"
#include "frontend/sound_playback.h"
#include "frontend/texts/localizing_mnger.h"
#include "hangar/evolution_screens.h"
#include "hangar/hangar_screens.h"
#include "hangar/not_enough_popups.h"
#include "hangar/roster.h"
#include "hangar/skill_display.h"
#include "modes/buff_offer.h"
#include "player/bomb_and_skill.h"
#include "player/plane_health.h"
#include "player/run_stats.h"
#include "services/service_panels.h"
#include "world/stage_tally.h"

/// The central game object. It is assembled from pieces, one for each concern, each in the folder that owns it.
/// The other managers stand on the same object: `GM->get<RandomBox>()`.
class GameMnger final : public GameStatus,
                        public LobbyStartup,
                        public BackKey,
                        public Wallet,
                        public Energy,
                        public RewardPopups,
                        public StageMap,
                        public SharedPools,
                        public StageCard,
                        public StageStart,
                        public PlayHud,
                        public PauseMenu,
                        public ContinueOffer,
                        public StageVictory,
                        public ResultScreen,
                        public BonusMissions,
                        public CoinAdOffer,
                        public WayHome,
                        public TestFlight,
                        public RunStats,
                        public BombAndSkill,
                        public PlaneHealth,
                        public StageTally,
                        public BuffOffer,
                        public Roster,
                        public HangarScreens,
                        public EvolutionScreens,
                        public SkillDisplay,
                        public NotEnoughPopups,
                        public ShopScreens,
                        public GemShop,
                        public SupplyDraw,
                        public KeyExchange,
                        public PremiumMembership,
                        public PackOffers,
                        public MissionCounters,
                        public LobbyBars,
                        public LobbyNavigation,
                        public ModeHub,
                        public LockPopups,
                        public ScreenExits,
                        public LobbyPopups,
                        public OptionMenu,
                        public MenuHaptics,
                        public SoundPlayback,
                        public RankingScreens,
                        public AccountLinks,
                        public RatingPrompt,
                        public ServicePanels {
public:
    static inline GameMnger* GM = nullptr;

    /// The scene's builders already reach it through GM.
    GameMnger() { GM = this; }
    ~GameMnger() override {
        // Clears the pointer only while it still names this object. If a second GameMnger is built
        // before the first is destroyed, the constructor has already moved GM to the new one, and
        // the old destructor must leave it there. The base pieces are destroyed after this body,
        // so their destructors can no longer count on GM.
        if (GM == this) GM = nullptr;
    }

private:
    void Init_Manager();

    void onCreate() override { Init_Manager(); }
    void onStart() override { Start_Lobby(); }
    void onUpdate() override { Check_BackKey(); }
    void onApplicationQuit() override { pendingCredits.settleAll(); }
};

// A reference to the pointer, not a copy, so each use sees the current value, whether null, set or
// replaced. Code cannot assign to the pointer through this name, though the object behind it stays
// modifiable. The binding is fixed at compile time, but the pointer is null until the GameMnger
// constructor body runs, so static initialisers must not follow it.
inline constexpr GameMnger* const& GM = GameMnger::GM;
