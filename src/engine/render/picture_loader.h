#pragma once

#include <deque>
#include <future>
#include <vector>

#include "engine/content/picture.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Decodes pictures on another thread, in the order asked. One backdrop takes longer than a whole frame.
class PictureLoader {
public:
    struct Decoded {
        Picture picture;
        Bitmap bitmap;
    };

    /// Asking again for a picture that is on its way does nothing.
    void request(Picture picture, glm::ivec2 size);
    /// Hands over what is ready and starts on the next requests. Call it on every frame.
    std::vector<Decoded> collect();
    bool busy() const { return !requests_.empty(); }

private:
    struct Request {
        Picture picture;
        glm::ivec2 size;
        std::filesystem::path file;
    };

    void startBatch();

    std::deque<Request> requests_;  ///< The first of them are the batch that is under way.
    std::future<std::vector<Decoded>> batch_;
};

}  // namespace engine
