/*
 * Walks the object trees and hands their live graphics to the painter, between its beginFrame()
 * and endFrame(). Graphics of the world are first gathered with their placements and sorted by
 * rank and depth, while those of a canvas are painted straight from the tree, a parent before its
 * children. Each pass sets the painter's space before it paints.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/app.h"
#include "engine/render/frame_stats.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void Renderer::draw(const App& app, glm::ivec2 topLeft, glm::ivec2 size) {
    SDL_SetRenderDrawColor(device_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_);
    const SDL_Rect viewport{topLeft.x, topLeft.y, size.x, size.y};
    SDL_RenderSetViewport(device_, &viewport);

    frameStats() = {};
    painter_.beginFrame(size);
    drawWorld(app.scene(), size);
    drawCanvas(app.scene(), size);
    drawCanvas(app.overlay(), size);
    painter_.endFrame();
}

void Renderer::drawWorld(const Scene& scene, Vec2 output) {
    items_.clear();
    order_.clear();
    gatherWorld(scene.root(), {});
    // Rank decides first, then depth with the farthest in front of the queue, and last the index,
    // which keeps ties in the order of the tree.
    std::sort(order_.begin(), order_.end());

    const Object& camera = scene.camera().object();
    painter_.setSpace(Projection::ofWorld(camera.position() + camera.appearance.offset, output), scene.lighting);
    for (const SortKey& key : order_) {
        const WorldItem& item = items_[key.item];
        if (item.shadow) {
            painter_.paintShadow(static_cast<const Sprite&>(*item.graphic), item.placement);
        } else {
            painter_.paint(*item.graphic, item.placement);
        }
    }
}

void Renderer::gatherWorld(const Object& object, const Placement& placement) {
    // Orders take the even ranks, which leaves room for shadows just below each.
    const auto add = [&](const Graphic* graphic, int rank, bool shadow) {
        order_.push_back({rank, -placement.origin.z, items_.size()});
        items_.push_back({graphic, placement, shadow});
    };
    for (const Graphic* graphic : object.graphics()) {
        if (!graphic->live()) continue;
        add(graphic, graphic->order * 2, false);
        if (graphic->kind() == Graphic::Kind::Sprite && static_cast<const Sprite*>(graphic)->shadow != Vec2{0}) {
            // A sprite of order 3 has rank 6 but its shadow -1, under everything of order 0 or
            // more. At order -2 the ranks are -4 and -5.
            add(graphic, std::min(graphic->order, 0) * 2 - 1, true);
        }
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf() && child.get() != &object.scene().canvas()) gatherWorld(*child, placement.of(*child));
    }
}

void Renderer::drawCanvas(const Scene& scene, Vec2 output) {
    const Object& canvas = scene.canvas();
    if (!canvas.active()) return;
    painter_.setSpace(Projection::ofCanvas(canvas, output), {});
    // The walk starts from an identity transform, because the projection already measures from the
    // canvas. Only its alpha is carried over.
    drawCanvasObject(canvas, {.alpha = canvas.appearance.alpha});
}

void Renderer::drawCanvasObject(const Object& object, const Placement& placement) {
    if (placement.alpha <= 0) return;
    for (const Graphic* graphic : object.graphics()) {
        if (graphic->live()) painter_.paint(*graphic, placement);
    }
    if (object.childCount() == 0) return;

    const PixelBox outer = painter_.visible();
    const bool clips = object.find<Clip>() || object.find<ScrollView>();
    if (clips) {
        const PixelBox own = painter_.bounds(object.size, placement);
        const PixelBox inner{glm::max(outer.min, own.min), glm::min(outer.max, own.max)};
        // Less than a pixel is left to see, so the children are skipped. The painter's clip has
        // not been touched yet and needs no restoring.
        if (inner.max.x - inner.min.x < 1 || inner.max.y - inner.min.y < 1) return;
        painter_.clip(inner);
    }
    for (const Object* child : childrenInDrawingOrder(object)) drawCanvasObject(*child, placement.of(*child));
    // Siblings drawn after this object must not be cut to its box.
    if (clips) painter_.clip(outer);
}

}  // namespace engine
