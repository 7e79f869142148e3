/*
 * Draws a list of textured quads through SDL's renderer, either to the window or into a texture
 * that is read back as an image. Both ways go through the same drawing loop, which clips each
 * batch, brings its texture up to date and submits its triangles. Textures are uploaded lazily:
 * the copy on the graphics card hangs on the texture's shared state and is made or refreshed when
 * a batch needs it. That copy knows its device by a weak reference, so texture and renderer may be
 * destroyed in either order.
 */
#include "platform/graphics/renderer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "base/log.h"

namespace Tessaril::Platform {
namespace {

// Draw lists go to SDL as they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, Tint) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, U) == offsetof(SDL_Vertex, tex_coord));

constexpr int BytesPerPixel = sizeof(Color32);
constexpr std::size_t IndicesPerQuad = 6;

using OwnedTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Tries each driver of the first kind before one of the second, and goes on when a driver is
// listed but cannot be created. The fallback lets SDL choose and does not ask for vertical sync.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Naming a driver would otherwise turn batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const std::string_view wanted : {"opengl", "opengles2"}) {
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(index, &info) != 0 || wanted != info.name) continue;
            if (auto* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC)) return renderer;
        }
    }
    Log::Warning("[Tessaril] OpenGL indisponível; o desenho será lento e menos nítido.");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) Fail("Não foi possível desenhar na janela");
    return renderer;
}

/// False when the box leaves nothing to draw.
bool ApplyClip(SDL_Renderer* renderer, const std::optional<ClipBox>& clip) {
    if (!clip) return SDL_RenderSetClipRect(renderer, nullptr) == 0;
    // Bounding the edges first keeps the subtractions below from overflowing. Edges -5 and 20 give
    // a width of 20; 30 and 10 give -20, which counts as nothing to draw.
    const auto bounded = [](int edge) { return std::clamp(edge, 0, 4 * Image::MaxSide); };
    const int left = bounded(clip->Left);
    const int top = bounded(clip->Top);
    const SDL_Rect box{left, top, bounded(clip->Right) - left, bounded(clip->Bottom) - top};
    return box.w > 0 && box.h > 0 && SDL_RenderSetClipRect(renderer, &box) == 0;
}

}  // namespace

struct Renderer::Device {
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Native;
};

// Held by the texture, not by the renderer, and therefore destroyed with the last copy of the
// texture or when another device replaces it.
struct Renderer::Upload : Texture::DeviceCopy {
    Upload(const std::shared_ptr<Device>& device, SDL_Texture* native) : Owner(device), Native(native) {}
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;
    // A renderer takes its textures with it.
    ~Upload() override {
        if (!Owner.expired()) SDL_DestroyTexture(Native);
    }

    std::weak_ptr<Device> Owner;
    SDL_Texture* Native;
    // Empty at first, so the first comparison differs from any filter and the scale mode gets set.
    std::optional<Filter> Filtering;
};

Renderer::Renderer(std::uint32_t windowId)
    : _device(std::make_shared<Device>(Device{{CreateRenderer(SDL_GetWindowFromID(windowId)), SDL_DestroyRenderer}})) {}

void Renderer::Present(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(_device->Native.get());
}

Image Renderer::RenderToImage(const DrawList& list, int width, int height) {
    SDL_Renderer* renderer = _device->Native.get();
    // Checks the size as well as holding the result: a side that is zero, negative or too large
    // leaves it empty.
    Image image(width, height);
    if (image.Empty()) throw std::runtime_error("Tamanho inválido para o alvo de desenho.");

    // Destroying the target also makes the window the target again.
    const OwnedTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("Não foi possível criar o alvo de desenho");
    Draw(list);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), width * BytesPerPixel) !=
        0) {
        Fail("Não foi possível ler o alvo de desenho");
    }
    // SDL reads back the top row first.
    image.FlipRows();
    return image;
}

void Renderer::Draw(const DrawList& list) {
    SDL_Renderer* renderer = _device->Native.get();
    const Color32 background = list.Background();
    // The background's own alpha is ignored.
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.Source || !ApplyClip(renderer, batch.Clip)) continue;
        // Grows to the largest batch so far and never shrinks. Quad 1 adds 4, 5, 6, 4, 6, 7: two
        // triangles that share a diagonal.
        for (std::size_t quad = _indices.size() / IndicesPerQuad; quad < batch.QuadCount; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<int>(4 * quad) + corner);
        }
        const Upload* upload = Prepare(batch.Source);
        // Starting at the batch's first quad lets its indices count from 0.
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list.Quads()[batch.FirstQuad]);
        const bool drawn = upload != nullptr &&
                           SDL_RenderGeometry(renderer, upload->Native, vertices, static_cast<int>(4 * batch.QuadCount),
                                              _indices.data(), static_cast<int>(IndicesPerQuad * batch.QuadCount)) == 0;
        // The same failure would come back in every frame.
        if (!drawn && !std::exchange(_failureLogged, true)) {
            Log::Error("[Tessaril] Falha ao desenhar: {}", SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Changes the state that all copies of the texture share, although the handle is const. The steps
// depend on their order: the copy must exist before rows are uploaded, and the upload must come
// before the pixels are let go.
Renderer::Upload* Renderer::Prepare(const Texture& texture) {
    Texture::Shared& shared = *texture._shared;
    auto* upload = static_cast<Upload*>(shared.Device.get());
    // A copy made by another renderer, living or gone, is of no use here. Replacing it takes the
    // pixels in main memory, so an unreadable texture that has already given them up cannot move
    // to a new renderer.
    if (upload == nullptr || upload->Owner.lock() != _device) {
        if (shared.Source.Empty()) return nullptr;
        SDL_Texture* native = SDL_CreateTexture(_device->Native.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                shared.Width, shared.Height);
        if (native == nullptr) return nullptr;
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        auto created = std::make_unique<Upload>(_device, native);
        upload = created.get();
        shared.Device = std::move(created);
        // A new copy holds nothing yet, so every row counts as changed.
        shared.StaleBegin = 0;
        shared.StaleEnd = shared.Height;
    }
    if (shared.StaleBegin < shared.StaleEnd) {
        // Rows go up bottom first, which is what makes V count from the bottom.
        const SDL_Rect rows{0, shared.StaleBegin, shared.Width, shared.StaleEnd - shared.StaleBegin};
        SDL_UpdateTexture(upload->Native, &rows, shared.Source.Row(rows.y).data(), shared.Width * BytesPerPixel);
        shared.StaleBegin = shared.StaleEnd = 0;
    }
    // Pixels set later on an unreadable texture pass through here too, and are dropped after their
    // own upload.
    if (!shared.Readable) shared.Source = {};
    if (std::exchange(upload->Filtering, shared.Filtering) != shared.Filtering) {
        SDL_SetTextureScaleMode(upload->Native,
                                shared.Filtering == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return upload;
}

}  // namespace Tessaril::Platform
