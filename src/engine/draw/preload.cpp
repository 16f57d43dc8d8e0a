/*
 * Collects pictures in one shared queue, from a name, a folder or a tree of objects, and hands
 * them out one at a time in the order they came.
 */
#include "engine/draw/preload.h"

#include <algorithm>
#include <deque>

#include "engine/content/content.h"
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"

namespace engine {
namespace {

std::deque<Picture>& preloadQueue() {
    static std::deque<Picture> queue;
    return queue;
}

Picture pictureOf(const Graphic& graphic) {
    switch (graphic.kind()) {
        // The kind tells which class the graphic is, so each cast must match its case.
        case Graphic::Kind::Sprite: return static_cast<const Sprite&>(graphic).picture;
        case Graphic::Kind::Image: return static_cast<const Image&>(graphic).picture;
        case Graphic::Kind::Particles: return static_cast<const Particles&>(graphic).emission.picture;
        case Graphic::Kind::Trail: return static_cast<const Trail&>(graphic).picture;
        case Graphic::Kind::Line: return static_cast<const Line&>(graphic).picture;
        case Graphic::Kind::Label: break;
    }
    return {};
}

}  // namespace

void preloadPicture(Picture picture) {
    auto& queue = preloadQueue();
    // Only waiting pictures count as duplicates; one already handed out can be queued again.
    if (picture && std::ranges::find(queue, picture) == queue.end()) queue.push_back(picture);
}

void preloadFolder(std::string_view folder) {
    constexpr std::string_view prefix = "art/";
    constexpr std::string_view suffix = ".png";
    for (const std::string& path : content::list(std::string(prefix).append(folder))) {
        // Cuts both ends off, so art/icons/gem.png becomes icons/gem. The ending is not checked,
        // so the folder must hold only .png files.
        preloadPicture(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
    }
}

void preloadTree(const Object& object) {
    for (const Graphic* graphic : object.graphics()) preloadPicture(pictureOf(*graphic));
    for (const auto& child : object.children()) preloadTree(*child);
}

Picture nextPictureToPreload() {
    auto& queue = preloadQueue();
    // No picture means that the queue is empty, which is unambiguous because preloadPicture()
    // never queues one.
    if (queue.empty()) return {};
    const Picture next = queue.front();
    queue.pop_front();
    return next;
}

}  // namespace engine
