/*
 * Places colliders in an empty scene, steps it, and compares the contacts that arrive with those
 * the geometry predicts. Feeler turns callbacks into log lines and counts, while Touching sets up
 * two layers that meet. Sizes, speeds and waits belong together: changing one alters the expected
 * numbers.
 */
#include "engine/logic/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Feeler : public Component {
public:
    explicit Feeler(std::vector<std::string>& log) : log_(log) {}

    int stays = 0;
    bool swallows = false;
    Vec2 normal{0};

private:
    void onTriggerEnter(Collider& other) override {
        log_.push_back("enter " + other.object().name);
        if (swallows) other.object().hide();
    }
    void onTriggerStay(Collider& /*other*/) override { ++stays; }
    void onTriggerExit(Collider& other) override { log_.push_back("exit " + other.object().name); }
    void onCollisionEnter(const Contact& contact) override {
        log_.push_back("bump " + contact.other.object().name);
        normal = contact.normal;
    }

    std::vector<std::string>& log_;
};

class Touching : public EngineTest {
protected:
    Touching() { engine::meet(targets, {shots}); }

    // A Vec2 is the full size of a box, a single number the radius of a circle.
    template <class Extent>
    Object& place(const char* name, Layer layer, Vec3 at, Extent extent) {
        Object& object = root().add(name, at);
        object.setLayer(layer);
        object.add<Collider>(extent);
        return object;
    }

    const Layer targets{"Enemy"};
    const Layer shots{"Bullet(player)"};
};

TEST_F(Touching, EntersStaysAndExitsOnlyBetweenLayersThatMeet) {
    const auto& feeler = place("area", targets, {0, 0, 9}, Vec2{2, 2}).add<Feeler>(log);
    place("stranger", Layer{}, {0, 0, 0}, 1.F);
    place("shot", shots, {0, 2, 0}, 0.25F).add<Body>().velocity = {0, -1};
    wait(4);
    EXPECT_THAT(log, ElementsAre("enter shot", "exit shot"));
    // The shot touches from y = 1.25 to -1.25 at 1 unit a second, which is 2.5 s or 150 steps.
    EXPECT_NEAR(feeler.stays, 150, 2);
}

TEST_F(Touching, LeavingTheSceneRaisesNoExitAndComingBackEntersAgain) {
    place("area", targets, {0, 0, 0}, Vec2{2, 2}).add<Feeler>(log);
    Object& shot = place("shot", shots, {0, 0, 0}, 0.25F);
    step();
    // Hidden and shown again between two steps: a new enter, with no exit for the old contact.
    shot.reshow();
    step();
    shot.setLayer(Layer{});
    step();
    shot.setLayer(shots);
    step();
    shot.destroy();
    step(2);
    EXPECT_THAT(log, ElementsAre("enter shot", "enter shot", "enter shot"));
}

TEST_F(Touching, AShotIsSpentOnOneTargetOnly) {
    // The first target hides the shot at once, so the second, in the same place, must get nothing.
    for (int i = 0; i < 2; ++i) place("target", targets, {0, 0, 0}, 1.F).add<Feeler>(log).swallows = true;
    place("shot", shots, {0, 0, 0}, 0.25F);
    step();
    EXPECT_THAT(log, ElementsAre("enter shot"));
}

TEST_F(Touching, AFastShotNeverPassesThroughASmallTarget) {
    place("target", targets, {0, 5, 0}, 0.1F).add<Feeler>(log).swallows = true;
    // A shot moves 45 / 60 = 0.75 a step but touches over just 0.3, so it could jump across.
    // Starts 0.04 apart, up to 0.76, try the whole length of a step.
    for (int i = 0; i < 20; ++i)
        place("shot", shots, {0, static_cast<float>(i) * 0.04F, 0}, 0.05F).add<Body>().velocity = {0, 45};
    // Passes 0.2 aside, beyond the radii's sum of 0.15, so it must miss.
    place("wide", shots, {0.2F, 0, 0}, 0.05F).add<Body>().velocity = {0, 45};
    wait(1);
    EXPECT_EQ(log, Log(20, "enter shot"));
}

TEST_F(Touching, SolidsAndRaysGiveNormals) {
    auto& wall = place("wall", targets, {3, 0, 0}, Vec2{20, 2}).get<Collider>();
    // Turned, the wall is 2 wide and 20 high, with its near face at x = 2.
    wall.object().rotate({0, 0, 90});
    Object& ball = place("ball", shots, {0, 0, 0}, 0.2F);
    wall.solid = ball.get<Collider>().solid = true;
    ball.add<Body>().velocity = {5, 1};
    const auto& feeler = ball.add<Feeler>(log);
    wait(0.5F);
    EXPECT_THAT(log, ElementsAre("bump wall"));
    EXPECT_THAT(feeler.normal, IsNear(Vec2{-1, 0}));

    const auto hit = raycast({0, 0}, {1, 1}, 100, {targets});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_THAT(hit->point, IsNear(Vec2{2, 2}));
    EXPECT_THAT(hit->normal, IsNear(Vec2{-1, 0}));
    // The hit is 2.83 away, so 2 falls short: the length counts in units, not in multiples of (1,
    // 1).
    EXPECT_FALSE(raycast({0, 0}, {1, 1}, 2, {targets}));
    EXPECT_FALSE(raycast({0, 0}, {1, 1}, 100, {shots}));
}

}  // namespace
