/*
 * Builds the tall scrolling map from the bottom up: land, chapter banners, dotted trails and stage
 * buttons, with a marker for the next stage. Small functions turn a chapter or stage number into a
 * place, and buttons and trails share them, so a trail ends where its button stands. The buttons
 * are filed in GameMnger by stage number. Their look, like that of the trails, is worked out from
 * NUM_lastClearLevel whenever they are shown.
 */
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "frontend/widgets/button_moving.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"
#include "scene/screens/map/map_parts.h"

namespace scene::map {
namespace {

// In chapter order. Each name is used both in the picture's path, as in "backgrounds/islands_1",
// and in the text key, as in "map.islands", so all three have to agree.
constexpr std::array<const char*, stages::chapterCount> chapterPlaces{
    "islands", "desert", "forest", "snow",    "city",    "canyon",   "harbour",
    "volcano", "ruins",  "storm",  "factory", "glacier", "fortress", "orbit"};

constexpr float tileHeight = 1280;
constexpr float chapterHeight = 2 * tileHeight;
/// The room below the first chapter and above the last. It also keeps the next stage in view when the rules scroll
/// the map by the share of stages cleared.
constexpr float routeMargin = 680;
// With 14 chapters of 2560 and two margins of 680 this comes to 37200.
constexpr float routeHeight = stages::chapterCount * chapterHeight + 2 * routeMargin;

// The lower edge of a chapter, counted from 0, in a content area whose middle is 0. With a height
// of 37200, chapter 0 begins at -17920 and chapter 1 at -15360.
float chapterBase(int chapter) { return routeMargin + static_cast<float>(chapter) * chapterHeight - routeHeight / 2; }

/// Every other chapter winds the other way.
Vec2 inChapter(int chapter, Vec2 at) { return {chapter % 2 == 0 ? at.x : -at.x, chapterBase(chapter) + at.y}; }

// Levels count from 1; level 0 would give a step of -1 and read outside the array. Level 12 is
// step 1 of chapter 1: its -220 is mirrored to 220, and it stands 490 above the chapter's base.
// The path starts and ends each chapter at 0, so the mirroring causes no jump between chapters.
Vec2 stagePlace(int level) {
    constexpr std::array<float, stages::perChapter> across{0, -220, -290, -70, 190, 300, 90, -180, -260, 0};
    const int step = (level - 1) % stages::perChapter;
    return inChapter((level - 1) / stages::perChapter, {across[step], 270 + static_cast<float>(step) * 220});
}

// Positions count from 1, three to a chapter. Position 5 takes the second place of chapter 1,
// where -60 is mirrored to 60.
Vec2 planeStagePlace(int position) {
    constexpr std::array<Vec2, 3> places{{{-330, 1140}, {-60, 1350}, {220, 1930}}};
    return inChapter((position - 1) / 3, places[(position - 1) % 3]);
}

// Two tiles cover a chapter. The first chapter gets one more below and the last one more above,
// and since a tile is 1280 high, it covers the margin of 680.
void addLand(Object& land, int chapter) {
    const int first = chapter == 0 ? -1 : 0;
    const int last = chapter == stages::chapterCount - 1 ? 2 : 1;
    for (int tile = first; tile <= last; ++tile) {
        // Adding 3 keeps the remainder from going negative. Tiles 0 and 1 use pictures 1 and 2,
        // while the extra tiles, -1 and 2, both use picture 3.
        const Picture picture = formatText("backgrounds/{0}_{1}", chapterPlaces[chapter], (tile + 3) % 3 + 1);
        const float y = chapterBase(chapter) + (static_cast<float>(tile) + 0.5F) * tileHeight;
        // Each tile is 2 higher than the spacing, so neighbours overlap and no gap shows between
        // them.
        kit::image(land, "Tile", picture, {0, y}, {kit::screenSize.x, tileHeight + 2}).part<Image>().stretch = true;
    }
}

/// A bank of cloud hides the seam between two places and carries the name of the next.
void addChapterGate(Object& parent, int chapter) {
    const auto gate = kit::group(parent, formatText("Chapter{0}", chapter + 1), {0, chapterBase(chapter)});
    // The first chapter has no place below it, so there is no seam to hide.
    if (chapter > 0) {
        // The band swings between -60 and 60. Being 1600 wide, it still reaches 740 to either side
        // of the middle at its farthest.
        const auto clouds = kit::image(gate, "Clouds", "map/cloud_band", {-60, 0}, {1600, 578});
        tween::localMoveX(clouds, 60, 9).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    }
    const auto banner = kit::image(gate, "Banner", "map/banner", {0, 0}, {760, 170});
    // The number has to be put into a translated pattern, so this label takes a function instead
    // of a plain text key.
    followText(kit::label(banner, "Number", {0, 36}, {520, 50}, {36, kit::colors::gold}).part<Label>(),
               [chapter] { return formatText(tr("map.chapter"), chapter + 1); });
    bindText(kit::label(banner, "Name", {0, -20}, {570, 76}, {58}).part<Label>(),
             formatText("map.{0}", chapterPlaces[chapter]));
}

/// The way to a stage. It turns from `faint` to `lit` once the campaign has come to `reachedAt`.
void addTrail(Object& parent, Vec2 from, Vec2 to, int reachedAt, Color lit) {
    const auto trail = kit::group(parent, "Trail");
    // Dots stand about 42 apart, and two places at each end stay free for the buttons. A distance
    // of 420 gives 10 gaps and dots 2 to 8. Below 4 gaps no dot is drawn, which also covers two
    // equal points.
    const int gaps = static_cast<int>(glm::distance(from, to) / 42);
    for (int dot = 2; dot < gaps - 1; ++dot) {
        const Vec2 at = glm::mix(from, to, static_cast<float>(dot) / static_cast<float>(gaps));
        kit::image(trail, "Dot", "map/dot", at, {32, 32});
    }
    // The redraw colours every child as a picture, so the trail may hold nothing but dots.
    trail->add<kit::Redraw>(kit::Redraw::OnShow, [trail, reachedAt, lit] {
        const Color colour = GM->NUM_lastClearLevel >= reachedAt ? lit : Color::hex(0xB4C2E6, 0.8F);
        for (const auto& dot : trail->children()) dot->get<Image>().color = colour;
    });
}

/// `look` names a family of pictures: "stage", "boss" or "plane".
LevelSelect& addStageButton(Object& parent, std::string name, const char* look, Vec2 at, stages::Rewards rewards) {
    const Picture locked = formatText("map/{0}_locked", look);
    // The button starts with its locked picture, and the overlay, ring and stars are all measured
    // from that picture's size. NUM_level is not set here; the callers do that on the returned
    // component.
    const auto button = kit::image(parent, std::move(name), locked, at, locked.size());
    auto& stage = button->add<LevelSelect>();
    button.onClick(stage, &LevelSelect::SelectLevel);
    stage.NUM_rewardAirplane = rewards.plane;
    stage.NUM_rewardDrone = rewards.drone;
    stage.NUM_rewardGem = rewards.gems;

    const auto cleared = kit::image(button, "Cleared", formatText("map/{0}_cleared", look), {0, 0}, locked.size());
    stage.OBJ_clearImg = cleared.hide();
    // The ring is a child of the cleared picture, so it appears only together with it. It is 12
    // larger, to stand out around the edge, and starts empty.
    auto& ring = kit::image(cleared, "Missions", "map/gauge", {0, 0}, locked.size() + 12.F).part<Image>();
    ring.fillMode = FillMode::Radial;
    ring.setFill(0);

    const auto stars = kit::image(button, "Stars", "map/stars_empty", {0, 20 - locked.size().y / 2}, {168, 60});
    stage.starSlider = stars->add<Slider>(3.F);
    stage.starSlider->setFillImage(kit::image(stars, "Won", "map/stars_full", {0, 0}, stars->size).part<Image>());
    return stage;
}

// Reads the stage's number, so NUM_level has to be set before the call. A gate of 0 means that no
// stars are asked, and then no price is shown.
void addBossMarks(LevelSelect& stage) {
    Object& button = stage.object();
    kit::icon(button, "icons/raid", {0, 104}, 104);
    const int gate = stages::starGate(stage.NUM_level);
    if (gate == 0) return;
    // The price changes sides from one boss to the next: right of stage 10, left of stage 20.
    const auto price =
        kit::counter(button, "StarGate", "icons/star", {stage.NUM_level / 10 % 2 == 0 ? -250 : 250, 0}, 230);
    // The price turns transparent once the stage is cleared. Until then it is green if the gate is
    // open and white if not.
    price.text(std::to_string(gate))->add<kit::Redraw>(kit::Redraw::OnShow, [price, &stage] {
        price->appearance.alpha = stage.OBJ_clearImg->activeSelf() ? 0 : 1;
        price.part<Label>().color = stage.gateOpen() ? kit::colors::green : Color::white;
    });
}

void addCampaignStage(Object& parent, int level, GameMnger& gm) {
    const bool boss = level % stages::perChapter == 0;
    auto& stage = addStageButton(parent, formatText("Stage{0}", level), boss ? "boss" : "stage", stagePlace(level),
                                 stages::campaignRewards(level));
    stage.NUM_level = level;
    Object& button = stage.object();
    gm.OBJ_LevelSelectBtn[level - 1] = button;
    // Three digits need the smaller type to fit the same width.
    const auto number = kit::label(button, "Number", {0, 4}, {140, 90}, {level < 100 ? 72.F : 60.F});
    number.text(std::to_string(level));
    if (boss) addBossMarks(stage);

    // Remembered so that the redraw can put it back after the stage has been the next one.
    const Picture locked = button.get<Image>().picture;
    const Picture next = boss ? "map/boss_cleared" : "map/stage_next";
    // The stage equal to NUM_lastClearLevel is the one to play next and gets its own picture.
    // Stages behind it return to the locked picture, which the cleared picture covers once the
    // rules show it. Numbers are white up to and including the next stage.
    button.add<kit::Redraw>(kit::Redraw::OnShow, [&button, number, level, locked, next] {
        button.get<Image>().picture = level == GM->NUM_lastClearLevel ? next : locked;
        number.tint(level <= GM->NUM_lastClearLevel ? Color::white : Color::hex(0xA4B2D8));
    });
}

void addPlaneStage(Object& parent, int position, GameMnger& gm) {
    const int level = stages::planeStageLevel(position);
    auto& stage = addStageButton(parent, formatText("PlaneStage{0}", level), "plane", planeStagePlace(position),
                                 stages::planeStageRewards(position));
    stage.NUM_level = level;
    stage.NUM_planeStage = position;
    Object& button = stage.object();
    gm.OBJ_LevelSelectBtn_Plane[position - 1] = button;
    const auto plane = kit::icon(button, formatText("planes/plane{0}", stage.NUM_rewardAirplane), {0, 10}, 128);
    button.add<kit::Redraw>(kit::Redraw::OnShow, [&button, plane, level] {
        // Opens once the campaign has gone past `level`. The trail leading here is given `level +
        // 1` with an "at least" test, so both light up at the same moment.
        const bool open = GM->NUM_lastClearLevel > level;
        button.get<Image>().picture = open ? "map/plane_cleared" : "map/plane_locked";
        plane.tint(open ? Color::white : Color::hex(0x70709C));
    });
}

/// A turning ring, with the player's own plane waiting beside it.
void addNextStageMarker(Object& parent, GameMnger& gm) {
    const auto marker = kit::group(parent, "NextStage");
    gm.OBJ_selectLevelImg = marker;
    kit::pulse(kit::spin(kit::image(marker, "Ring", "map/marker", {0, 0}, {330, 330}), 6));
    const auto plane = kit::icon(marker, "planes/plane1", {125, 95}, 170);
    // The resting point is read from the plane's own place, so moving the icon above is enough to
    // move its bobbing too.
    auto& bobbing = marker->add<ButtonMoving>();
    bobbing.OBJ_button = plane;
    bobbing.xPos = plane->localPosition().x;
    bobbing.yPos = plane->localPosition().y;
    bobbing.Local = true;
    bobbing.move = 22;
    bobbing.time = 0.7F;
    // Planes count from 0 in NUM_currentPlayer and from 1 in the picture names.
    marker->add<kit::Redraw>(kit::Redraw::OnShow, [plane, &gm] {
        plane.part<Image>().picture = formatText("planes/plane{0}", gm.NUM_currentPlayer + 1);
    });
}

// Dresses an object that it is given. It is handed to the rules as a function, so the mark can be
// made when a stage opens and not with the map.
void newStageMark(Object& self) {
    self.name = "NewStage";
    kit::burst(self, "Burst", {0, 0}, 260, kit::colors::violet).show();
    kit::twinkles(self, {0, 0}, {120, 120}, 6);
    bindText(kit::pulse(kit::tag(self, "Tag", {0, 108})).part<Label>(), "map.new");
}

}  // namespace

void buildRoute(Object& menu, GameMnger& gm) {
    // The rules set the view a little above the middle; it is that much taller so that it still fills the screen.
    const auto view =
        kit::scroll(menu, "Route", {0, 0}, kit::screenSize + Vec2{0, 62}, {kit::screenSize.x, routeHeight});
    gm.Scroll_mapSelect = view;
    gm.Eff_UnlockNewStage = newStageMark;
    Object& content = view.child(0);
    // These four groups fix the order of the layers, so the loops below can create land, trails,
    // gates and buttons in turn without mixing them up.
    Object& land = content.add("Land");
    Object& trails = content.add("Trails");
    Object& gates = content.add("Chapters");
    Object& buttons = content.add("Stages");

    for (int chapter = 0; chapter < stages::chapterCount; ++chapter) {
        addLand(land, chapter);
        addChapterGate(gates, chapter);
    }
    kit::bob(kit::image(land, "Carrier", "map/carrier", {0, chapterBase(0) - 380}, {300, 620}), 5, 4);
    for (int level = 1; level <= stages::count; ++level) {
        // The first stage of a chapter gets no trail, since the chapter's banner stands between it
        // and the stage before. This also keeps level 1 from asking for the place of stage 0.
        if (level % stages::perChapter != 1)
            addTrail(trails, stagePlace(level - 1), stagePlace(level), level, kit::colors::gold);
        addCampaignStage(buttons, level, gm);
    }
    // Each plane stage branches off the campaign stage that opens it.
    for (int position = 1; position <= stages::planeStageCount; ++position) {
        const int level = stages::planeStageLevel(position);
        addTrail(trails, stagePlace(level), planeStagePlace(position), level + 1, kit::colors::violet);
        addPlaneStage(buttons, position, gm);
    }
    // Added last, so it comes after all the stage buttons in the content.
    addNextStageMarker(content, gm);
}

}  // namespace scene::map
