/*
 * Checks levels first as text and then in flight. The LevelFiles tests parse and check levels
 * without running a game, while the Levels tests open the range, send a wave or place a whole
 * level, and step the game to see whether it behaves as the checks assume. Both sides share the
 * parsed FlightPath: its trace and forecast are what the real movers are measured against.
 */
#include <fmt/ranges.h>

#include "scene/levels/boss_roster.h"
#include "scene/levels/choreography.h"
#include "scene/levels/level_checks.h"
#include "scene/levels/level_template.h"
#include "scene/templates/enemies/bestiary.h"
#include "world/enemies/enemy_move.h"
#include "world/range.h"
#include "world/waves/enemy_group.h"

namespace {

using testing::HasSubstr;

// Brings both kinds of fault into one text: a LevelError thrown by the parser and the list
// returned by checkLevel, one fault to a line. A sound level gives an empty text.
std::string faultsOfLevel(const std::string& text) {
    try {
        return fmt::format("{}", fmt::join(checkLevel(parseLevel("Bad", text)), "\n"));
    } catch (const LevelError& error) {
        return error.what();
    }
}

TEST(LevelFiles, AllPassTheirChecks) {
    // Without this, an empty list of levels would pass the loop below unnoticed.
    ASSERT_THAT(levelNames(), testing::Contains("Stage_001"));
    for (const std::string& name : levelNames()) EXPECT_THAT(checkLevel(loadLevel(name)), testing::IsEmpty());
}

TEST(LevelFiles, AFaultIsReportedWithItsFileAndLine) {
    // Each pair is the inside of one wave and a part of the message it must cause. The first lacks
    // a comma and so fails as TOML; others parse but break a rule of the level format.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(at = 1, enemy = "gnat" count = 2)", "expected"},
        {R"(at = 1, enemy = "gant")", "'enemy' must be one of: gnat"},
        {R"(enemy = "gnat")", "'at' is missing"},
        {R"(at = 1, enemy = "gnat", count = 2.5)", "'count' must be a whole number"},
        {R"(at = 1, enemy = "gnat", hold = 3)", "'hold' has no meaning"},
        {R"(at = 1, enemy = "ram", motion = "loop")", "'motion' has no meaning"},
        {R"(at = 1, enemy = "gnat", repeat = 2)", "'every' is missing"},
        {R"(at = 1, enemy = "gnat", from = "left", motion = "sway")", "only from the top or the bottom"},
        {R"(at = 1, enemy = "gnat", count = 3, formation = "row", gap = 9)", "never enters"},
        {R"(at = 1, enemy = "gnat", x = 5.5, angle = -60)", "within reach for only"},
        {R"(at = 1, enemy = "gnat", motion = "loop", turn = 1080, speed = 0.5)", "after a minute"},
        {R"(at = 1, enemy = "saw", motion = "curve")", "must leave by the bottom"},
        {R"(at = 1, enemy = "mine", from = "bottom")", "from behind"},
    };
    for (const auto& [wave, fault] : cases) {
        EXPECT_THAT(faultsOfLevel("waves = [\n{at = 0, enemy = \"wasp\"},\n{" + wave + "},\n]"),
                    testing::AllOf(testing::StartsWith("Bad.toml:3: "), HasSubstr(fault)));
    }
    EXPECT_THAT(faultsOfLevel(R"(waves = [{at = 0, enemy = "wasp", on = "hard"}])"), HasSubstr("carries coins"));
}

TEST(LevelFiles, EveryFormationFitsTheScreenAndKeepsItsMembersApart) {
    for (const Formation& formation : formations()) {
        if (formation.name == "any") continue;
        SCOPED_TRACE(formation.name);
        const Level level = parseLevel(
            "Shape",
            fmt::format(R"(waves = [{{at = 0, enemy = "gnat", count = 6, formation = "{}"}}])", formation.name));
        EXPECT_THAT(checkLevel(level), testing::IsEmpty());
        const std::vector<FlightPath>& flights = level.waves.at(0).flights;
        ASSERT_EQ(flights.size(), 6U);
        for (const FlightPath& a : flights) {
            for (const FlightPath& b : flights) {
                // Turns a later entry into distance flown: members in the same column, 0.5 s apart
                // at speed 2, are 1 unit apart and pass. Comparing start points alone would call
                // them overlapping. A member is not compared with itself.
                EXPECT_TRUE(&a == &b || std::hypot(a.start.x - b.start.x, (a.delay - b.delay) * a.speed) > 0.9F);
            }
        }
    }
}

// The tests that need a game get a suite of their own, since googletest does not allow TEST and
// TEST_F in one suite.
class Levels : public OnTheRange {};

// The checks are only as good as their forecast.
TEST_F(Levels, EveryMotionFliesAsForecast) {
    open();
    for (const Motion& motion : motions()) {
        // An aimed path depends on where the plane is, so it has its own test below.
        if (motion.name == "aim") continue;
        SCOPED_TRACE(motion.name);
        const std::string line = fmt::format(R"({{at = 0, enemy = "gnat", motion = "{}", mirror = true, {}}})",
                                             motion.name, motion.name == "strafe" ? R"(from = "left")" : "x = 2.5");
        const Level level = parseLevel("Motion", "waves = [" + line + "]");
        EXPECT_THAT(checkLevel(level), testing::IsEmpty());
        // mirror = true adds a second flight; following that one tests the motion and its
        // mirroring together.
        const FlightPath& flight = level.waves[0].flights[1];

        // A Ref rather than a reference, because the mover is destroyed during the loop and has to
        // be tested for that.
        const Ref<Object> mover = send(line).child(0).child(1);
        // The forecast counts from the mover's entry, so the comparison must not start before it
        // is active.
        game.waitUntil([&] { return mover->active(); }, 1);
        float time = 0;
        // One sample for each game step of 1/60 s; with another interval the two would drift
        // apart. The trace covers at most 30 seconds.
        for (const Vec2 expected : flight.trace(1.F / 60, 30)) {
            // Once the mover is gone, time holds the moment it left, which is compared with the
            // forecast after the loop.
            if (!mover) break;
            ASSERT_LT(glm::distance(Vec2{mover->position()}, expected), 0.5F) << time;
            game.step();
            time += 1.F / 60;
        }
        EXPECT_NEAR(time, forecast(flight, *level.waves[0].enemy).leavesAt.value(), 0.4F);
    }
}

TEST_F(Levels, AnAimedWavePassesThroughThePlaneFromAnyEdge) {
    open();
    for (const char* edge : {R"(x = 4)", R"(from = "left")", R"(from = "bottom", x = -3)"}) {
        SCOPED_TRACE(edge);
        const Ref<Object> mover =
            send(fmt::format(R"({{at = 0, enemy = "dart", motion = "aim", {}}})", edge)).child(0).child(0);
        // The wait is the whole check: the mover has 4 seconds to come within 0.3 of the plane.
        game.waitUntil([&] { return glm::distance(mover->position(), plane().object().position()) < 0.3F; }, 4);
    }
}

/// A death removes the parent, and counts unless the enemy is a part: only a mover's own passenger may count.
void expectSoundEnemies(const Object& object) {
    if (const auto* enemy = object.find<Enemy>()) {
        const Object& parent = *object.parent();
        // Exactly one of the two must hold: either the enemy is marked as a weapon, or its parent
        // is a mover.
        EXPECT_NE(enemy->OK_weapon, parent.find<EnemyMove>() != nullptr) << object.path();
        // An enemy directly under another, or two under one parent, would disappear together when
        // one of them dies.
        EXPECT_FALSE(parent.find<Enemy>()) << object.path();
        EXPECT_EQ(std::ranges::count_if(parent.children(),
                                        [](const auto& child) { return child->template find<Enemy>() != nullptr; }),
                  1)
            << object.path();
    }
    // Goes on below an enemy as well, so parts mounted on a boss are reached.
    for (const auto& child : object.children()) expectSoundEnemies(*child);
}

TEST_F(Levels, EveryEnemyHasItsOwnParentAndOnlyThoseOnMoversCount) {
    open();
    // With at = 600 the wave is built but does not come during the test, so its objects can be
    // examined at rest.
    for (const EnemyType& type : bestiary())
        expectSoundEnemies(send(fmt::format(R"({{at = 600, enemy = "{}"}})", type.name)));
    for (const BossType& boss : bossRoster()) {
        // Read anew for each boss, since the levels placed before it stay in the scene. However
        // many parts a boss has, it may add only one.
        const int counted = gm().NUM_allEnemies;
        const Object& level = place({0, 0}, 0, levelTemplate({.boss = &boss}));
        game.step();
        EXPECT_EQ(gm().NUM_allEnemies, counted + 1) << boss.name;
        expectSoundEnemies(level);
    }
}

TEST_F(Levels, TheBossComesOnlyWhenTheSkyIsEmpty) {
    open();
    // The stage has to be able to clear, or the last expectation would prove nothing.
    range->allowClear();
    const Object& level = place(
        {0, 0}, 0, levelTemplate(parseLevel("Boss", "boss = \"boss01_level1\"\nwaves = [{at = 0, enemy = \"gnat\"}]")));
    const Object& boss = level.findChild("BossGroup")->child(0);
    game.waitFor(gm().OBJ_BossWarning->name);
    // When the warning appears, the only gnat is already accounted for and the boss is still
    // inactive; it comes within 5 seconds after that.
    EXPECT_EQ(gm().NUM_destroyEnemies, 1);
    EXPECT_FALSE(boss.active());
    game.waitUntil([&] { return boss.active(); }, 5);
    EXPECT_FALSE(gm().OK_stageClear);
}

TEST_F(Levels, ALoopNeverClearsAndFreesWhatIsSpent) {
    open();
    range->allowClear();
    place({0, 0}, 0, levelTemplate(parseLevel("Loop", R"(loop = 10
        waves = [{at = 0, enemy = "dart"}, {at = 1, enemy = "rocket", count = 5, formation = "any"}])")));
    game.wait(65);
    const int objects = currentScene().objectCount();
    // Twenty seconds are two whole rounds of the 10-second loop, so the same moment of a round is
    // compared. Anything a round left behind would raise the number of objects.
    game.wait(20);
    EXPECT_EQ(currentScene().objectCount(), objects);
    EXPECT_EQ(gm().NUM_destroyEnemies, 8);
    EXPECT_FALSE(gm().OK_stageClear);
}

}  // namespace
