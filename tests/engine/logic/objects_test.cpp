/*
 * Checks the life of objects: the order of their callbacks, what hiding, destroying and scene
 * changes do to them, and how parents place them. Witness writes callbacks to the log under its
 * object's name, and tests compare the log after a change. The order within those lists is part of
 * what is checked.
 */
#include "engine/logic/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& log) : log_(log) {}

private:
    void note(const char* what) { log_.push_back(object().name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

    std::vector<std::string>& log_;
};

class Objects : public EngineTest {
protected:
    void family(Object& self) {
        self.name = "parent";
        self.add<Witness>(log);
        self.add("shown").add<Witness>(log);
        // Hidden before its Witness is added, so it is created but not enabled. The later lists
        // expect no start, disable, quit or destroy from it either.
        self.add("hidden").hide().add<Witness>(log);
    }
    Object& makeFamily() {
        return instantiate([this](Object& self) { family(self); }, root());
    }
};

TEST_F(Objects, LifeRunsInOrderAndReachesThroughAncestors) {
    const Ref<Object> parent = makeFamily();
    EXPECT_THAT(takeLog(),
                ElementsAre("parent create", "shown create", "hidden create", "parent enable", "shown enable"));

    // Hidden before its first step, so no start comes until it is shown again.
    parent->hide();
    step();
    EXPECT_THAT(takeLog(), ElementsAre("parent disable", "shown disable"));
    EXPECT_TRUE(parent->child(0).activeSelf() && !parent->child(0).active());

    parent->show();
    parent->reshow();
    takeLog();
    // Two steps after a reshow still give one start each.
    step(2);
    EXPECT_THAT(takeLog(), ElementsAre("parent start", "shown start"));

    const Ref<Witness> witness = parent->child(0).get<Witness>();
    parent->destroy(0.5F);
    wait(0.45F);
    EXPECT_THAT(log, IsEmpty());
    // 0.45 s was 27 steps, and these 3 complete the 30 of the half second.
    wait(0.05F);
    EXPECT_THAT(log, ElementsAre("parent disable", "shown disable", "parent destroy", "shown destroy"));
    EXPECT_FALSE(parent || witness);
    EXPECT_THROW(parent->show(), std::logic_error);
}

TEST_F(Objects, ScenesReloadAndQuitCleanly) {
    int jobs = 0;
    application.addScene("Main",
                         {[this](Scene& scene) { family(scene.root().add("")); }, {[&] { ++jobs; }, [&] { ++jobs; }}});
    application.loadSceneInBackground("Main");
    step(5);
    EXPECT_EQ(jobs, 2);
    // Progress rests at 0.9 with both jobs done, and no object is created until the activation.
    EXPECT_FLOAT_EQ(application.loadProgress(), 0.9F);
    EXPECT_THAT(log, IsEmpty());

    application.activateLoadedScene();
    step();
    const Ref<Object> first = root().findChild("parent");
    application.loadScene("Main");
    step();
    EXPECT_FALSE(first);

    takeLog();
    application.quit();
    EXPECT_THAT(log, ElementsAre("parent quit", "shown quit", "parent disable", "shown disable", "parent destroy",
                                 "shown destroy"));
}

TEST_F(Objects, ReparentingAppendsAndMayKeepTheWorldPose) {
    Object& frame = root().add("frame", {1, 2, 0});
    frame.setLocalRotation(euler(0, 0, 90));
    frame.setLocalScale(2);
    Object& child = frame.add("child", {1, 0, 0});
    // The child's (1, 0) is doubled to (2, 0), turned to (0, 2), then moved by (1, 2) to (1, 4).
    EXPECT_THAT(child.position(), IsNear(Vec3{1, 4, 0}));
    frame.translate({1, 0, 0});
    EXPECT_THAT(child.position(), IsNear(Vec3{1, 5, 0}));

    child.setParent(root());
    EXPECT_EQ(child.siblingIndex(), root().childCount() - 1);
    EXPECT_THAT(child.localPosition(), IsNear(Vec3{1, 5, 0}));
    EXPECT_THAT(child.up(), IsNear(Vec3{-1, 0, 0}));

    child.tag = Tag("Prize");
    EXPECT_EQ(findByTag(child.tag).size(), 1);
    // Passing false keeps the local numbers instead of the world pose. The frame is hidden, so the
    // tag search no longer finds the child.
    child.setParent(frame.hide(), false);
    EXPECT_THAT(child.localPosition(), IsNear(Vec3{1, 5, 0}));
    EXPECT_THAT(findByTag(child.tag), IsEmpty());
    // The child is under the frame by now, so this would close a loop.
    EXPECT_THROW(frame.setParent(child), std::logic_error);
}

TEST_F(Objects, CameraAndCanvasAgreeOnThePicture) {
    // At depth 20 the picture spans 11.25 by 20 units, x from -5.625 to 5.625 and y from -8 to 12.
    EXPECT_THAT(mainCamera().viewportToWorld({0, 0, 20}), IsNear(Vec3{-5.625F, -8, 0}));
    EXPECT_THAT(mainCamera().worldToViewport({5.625F, 12, 0}), IsNear(Vec3{1, 1, 20}));
    EXPECT_THAT(mainCamera().worldToViewport(canvas().add("corner", {720, -1280, 0}).position()),
                IsNear(Vec3{1, 0, 10}));
}

}  // namespace
