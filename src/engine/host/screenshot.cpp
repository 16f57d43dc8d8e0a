#include <SDL.h>

#include "engine/host/display.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Draws into memory. It is kept from one picture to the next, because OpenGL is slow to start.
class OffscreenStudio {
public:
    Bitmap capture(const App& app, glm::ivec2 size) {
        SDL_Renderer* device = display_.device();
        if (size != size_) {
            target_.reset(
                SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            if (!target_ || SDL_SetRenderTarget(device, target_.get()) != 0) fail();
            size_ = size;
        }
        const Letterbox box(size);
        renderer_.draw(app, box.topLeft, box.size);

        Bitmap picture(size.x, size.y);
        SDL_RenderSetViewport(device, nullptr);
        if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), size.x * 4) != 0) {
            fail();
        }
        return picture;
    }

private:
    [[noreturn]] static void fail() {
        throw std::runtime_error(std::string("cannot take a screenshot: ") + SDL_GetError());
    }

    Display display_{Display::Kind::Offscreen, ""};
    Renderer renderer_{display_.device(), Haste::KeepQuality};
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target_{nullptr, SDL_DestroyTexture};
    glm::ivec2 size_{0};
};

}  // namespace

Bitmap takeScreenshot(const App& app, glm::ivec2 size) {
    // Never destroyed: the OpenGL driver leaks when it is unloaded, which would fail a sanitized run.
    static auto* const studio = new OffscreenStudio;
    return studio->capture(app, size);
}

void saveScreenshot(const App& app, const std::filesystem::path& file, glm::ivec2 size) {
    takeScreenshot(app, size).save(file);
}

}  // namespace engine
