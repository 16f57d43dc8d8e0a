#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/render/typesetter.h"

namespace engine {

/// Keeps the textures of recently drawn texts, so that a label is typeset only when it changes.
class TextCache {
public:
    struct Entry {
        TextRequest request;
        float scale;
        bool grey;
        Texture texture;
        Vec2 topLeft;  ///< In the texture's pixels from the middle of the box, y down.
        Vec2 size;
        std::int64_t lastUsed;
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    void beginFrame();
    /// The text at `scale` pixels to a canvas unit.
    const Entry& get(const TextRequest& request, float scale, bool grey);

private:
    SDL_Renderer* renderer_;
    std::unordered_multimap<std::string, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
