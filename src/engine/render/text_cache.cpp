/*
 * Finds texts by their string, then compares scale, greyness and the whole request, and typesets
 * and uploads one only when nothing matches. beginFrame() advances the frame count by which old
 * entries are judged.
 */
#include "engine/render/text_cache.h"

#include "engine/render/frame_stats.h"

namespace engine {

void TextCache::beginFrame() {
    // A score that counts up leaves a dead texture behind on every frame.
    constexpr std::size_t comfortableCount = 200;
    constexpr int framesKept = 30;
    ++frame_;
    if (entries_.size() <= comfortableCount) return;
    // At frame 100, entries last used before frame 70 go.
    std::erase_if(entries_, [&](const auto& item) { return item.second.lastUsed < frame_ - framesKept; });
}

const TextCache::Entry& TextCache::get(const TextRequest& request, float scale, bool grey) {
    for (auto [next, end] = entries_.equal_range(request.text); next != end; ++next) {
        Entry& entry = next->second;
        if (entry.scale == scale && entry.grey == grey && entry.request == request) {
            entry.lastUsed = frame_;
            return entry;
        }
    }
    ++frameStats().textsTypeset;
    auto [bitmap, topLeft] = Typesetter(request).paint(scale);
    if (grey) bitmap = bitmap.greyed();
    Entry entry{request, scale, grey, Texture(renderer_, bitmap), topLeft, {bitmap.width, bitmap.height}, frame_};
    // Later insertions leave references to entries valid, so the result holds until beginFrame()
    // drops the entry.
    return entries_.emplace(request.text, std::move(entry))->second;
}

}  // namespace engine
