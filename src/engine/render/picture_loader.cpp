/*
 * Requests queue up on the calling thread and are decoded in batches, one asynchronous task at a
 * time, which works on its own copies and hands the bitmaps back through a future. A request
 * leaves the queue only when its batch is collected, so asking again for a picture that is being
 * decoded still finds it there.
 */
#include "engine/render/picture_loader.h"

#include <algorithm>

namespace engine {

void PictureLoader::request(Picture picture, glm::ivec2 size) {
    if (std::ranges::find(requests_, picture, &Request::picture) != requests_.end()) return;
    requests_.push_back({picture, size, picture.file()});
}

std::vector<PictureLoader::Decoded> PictureLoader::collect() {
    std::vector<Decoded> ready;
    if (batch_.valid() && batch_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        ready = batch_.get();
        // The batch was copied from the front and new requests join at the back, so the results
        // match the first entries one for one.
        requests_.erase(requests_.begin(), requests_.begin() + std::ssize(ready));
    }
    if (!batch_.valid() && busy()) startBatch();
    return ready;
}

void PictureLoader::startBatch() {
    // A few frames' work, so that the first pictures need not wait for the last.
    constexpr float batchPixels = 2e6F;
    std::vector<Request> batch;
    float pixels = 0;
    for (auto next = requests_.begin(); next != requests_.end() && pixels < batchPixels; ++next) {
        pixels += next->picture.size().x * next->picture.size().y;
        batch.push_back(*next);
    }
    batch_ = std::async(std::launch::async, [batch = std::move(batch)] {
        std::vector<Decoded> decoded;
        decoded.reserve(batch.size());
        for (const auto& [picture, size, file] : batch)
            decoded.push_back({picture, Bitmap::load(file, size.x, size.y)});
        return decoded;
    });
}

}  // namespace engine
