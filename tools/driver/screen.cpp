/*
 * Answers what a player could see and press, by walking the object trees of the current scene and
 * of the overlay above it. findShown looks objects up by path, reachablePoint tests where a press
 * would land, and the visible lists keep what is neither transparent nor clipped away. Nothing is
 * cached, so a result holds only until the game moves on.
 */
#include "driver/screen.h"

#include <algorithm>
#include <cmath>

namespace driver {
namespace {

// Visits a parent before its children. An inactive object hides everything below it, even children
// that are active themselves.
template <class Visitor>
void walkShown(Object& object, const Visitor& visit) {
    if (!object.active()) return;
    visit(object);
    for (const auto& child : object.children()) walkShown(*child, visit);
}

/// Removes and returns the last name of a path.
std::string_view takeLastName(std::string_view& path) {
    // "A/B/C" yields "C" and leaves "A/B"; a path without a slash yields itself and leaves
    // nothing, which ends the loop in liesBelow.
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    return last;
}

// Matches the ancestors from the nearest upwards. With levels left out, taking the nearest object
// of the wanted name is enough, since that leaves the most ancestors for the names still to come.
bool liesBelow(const Object& object, std::string_view ancestors, bool levelsMayBeLeftOut) {
    const Object* above = &object;
    while (!ancestors.empty()) {
        const std::string_view wanted = takeLastName(ancestors);
        above = above->parent();
        while (levelsMayBeLeftOut && above && above->name != wanted) above = above->parent();
        if (!above || above->name != wanted) return false;
    }
    return true;
}

bool isWithin(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.parent() && isWithin(*object.parent(), ancestor));
}

bool onScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= engine::canvasSize.x && point.y <= engine::canvasSize.y;
}

bool pressReaches(const Object& object, Vec2 point) {
    if (!onScreen(point)) return false;
    engine::PointerTarget* hit = engine::hitTest(app().overlay().canvas(), point);
    // The overlay is asked first and takes the press if it is hit. While the application is
    // frozen, the scene beneath gets none.
    if (!hit && !app().frozen) hit = engine::hitTest(currentScene().canvas(), point);
    if (!hit) return false;
    // An object that takes presses itself must be the one hit. Any other counts as reached through
    // something inside it or through the button around it, as with a caption on a button.
    if (object.find<engine::PointerTarget>()) return &hit->object() == &object;
    return isWithin(hit->object(), object) || hit == object.findAbove<Button>();
}

// Judged by the centre alone: a row scrolled halfway out still counts while its centre is inside.
// A fully transparent ancestor hides the object.
bool isVisible(const Object& object) {
    const Vec2 centre = engine::localToScreen(object);
    for (const Object* above = &object; above; above = above->parent()) {
        if (above->appearance.alpha <= 0) return false;
        if (!above->find<engine::Clip>() && !above->find<ScrollView>()) continue;
        const Vec2 local = engine::screenToLocal(*above, centre);
        if (std::abs(local.x) > above->size.x / 2 || std::abs(local.y) > above->size.y / 2) return false;
    }
    return onScreen(centre);
}

template <class T>
std::vector<T*> visibleComponents() {
    std::vector<T*> found;
    for (const Scene* scene : {&currentScene(), &app().overlay()}) {
        walkShown(scene->canvas(), [&](const Object& object) {
            T* component = object.find<T>();
            if (component && component->enabled() && isVisible(object)) found.push_back(component);
        });
    }
    return found;
}

}  // namespace

std::vector<Object*> findShown(std::string_view name) {
    // From here on, name holds only the ancestors, which is what liesBelow expects.
    const std::string_view last = takeLastName(name);
    std::vector<Object*> exact;
    std::vector<Object*> loose;
    for (const Scene* scene : {&app().overlay(), &currentScene()}) {
        walkShown(scene->root(), [&](Object& object) {
            if (object.name != last || !liesBelow(object, name, true)) return;
            (liesBelow(object, name, false) ? exact : loose).push_back(&object);
        });
    }
    // A single exact match is enough to discard all the loose ones.
    return exact.empty() ? loose : exact;
}

std::optional<Vec2> reachablePoint(const Object& object) {
    // Tries the centre first, then points 40% of the size away from it, in case something covers
    // the middle. On an object 100 wide, that is 40 to either side, 10 inside the edge.
    for (const float y : {0.F, 0.4F, -0.4F}) {
        for (const float x : {0.F, 0.4F, -0.4F}) {
            const Vec2 point = engine::localToScreen(object, object.size * Vec2{x, y});
            if (pressReaches(object, point)) return point;
        }
    }
    return std::nullopt;
}

std::string captionOf(const Object& object) {
    // An object's own label decides even when its text is empty; empty captions of children are
    // passed over for the next child.
    if (const auto* label = object.find<Label>()) return label->text();
    for (const auto& child : object.children()) {
        if (!child->active()) continue;
        if (std::string caption = captionOf(*child); !caption.empty()) return caption;
    }
    return {};
}

std::vector<Label*> visibleLabels() {
    std::vector<Label*> labels = visibleComponents<Label>();
    std::erase_if(labels, [](const Label* label) { return label->text().empty() || label->color.a <= 0; });
    return labels;
}

std::vector<Button*> visibleButtons() { return visibleComponents<Button>(); }

}  // namespace driver
