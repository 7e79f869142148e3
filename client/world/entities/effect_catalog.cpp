/*
 * Reads effect definitions on demand, each from a JSON text and a picture under the same path, and
 * keeps them in the run's cache. A miss in `Get` goes through `Read`, `Parse` and `CutFrames`, and
 * an `InvalidDataError` raised on that way ends in `Read`. Null results are cached too, so a
 * missing or malformed effect is not read or warned about again until `Clear`.
 */
#include "client/world/entities/effect_catalog.h"

#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/string_map.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/world/entities/sprite_sheet.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::EffectCatalog {
namespace {

constexpr int DefaultDurationMs = 700;

struct Cache {
    StringMap<EffectPtr> Effects;
};

/// The frames lie side by side along the bottom of the picture.
std::vector<Sprite> CutFrames(const Json& json, Texture texture) {
    const int width = json["frameWidth"].Required().Int();
    const int height = json["frameHeight"].Required().Int();
    const int count = json["frames"].Required().Int();
    // The width is tested first, so the division cannot be by zero. Dividing also avoids the
    // overflow that `count * width` could have: a picture 256 wide holds at most 4 frames of 64.
    if (width < 1 || height < 1 || count < 1 || count > texture.Width() / width || height > texture.Height()) {
        throw InvalidDataError("Os quadros não cabem na imagem.");
    }

    texture.SetFiltering(Filter::Point);
    std::vector<Sprite> frames;
    frames.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        frames.push_back({texture, Rect(i * width, 0, width, height), Pivot::Center, SpriteSheet::PixelsPerUnit});
    }
    return frames;
}

EffectInfo Parse(std::string_view id, const Json& json, Texture texture) {
    const int durationMs = json["durationMs"].Int(DefaultDurationMs);
    // `EffectView` divides by the duration, so it has to be at least 1 ms.
    if (durationMs < 1) json["durationMs"].Fail("um número positivo");
    return {
        .Id = std::string(id),
        .Frames = CutFrames(json, std::move(texture)),
        .Duration = static_cast<float>(durationMs) / 1000,
        .AtCaster = json["at"].IsString() && json["at"].String() == "caster",
        .Rotate = json["rotate"].Bool(),
        .Spin = json["spin"].Bool(),
        .Travel = json["travel"].Bool(),
        .Ground = json["ground"].Bool(),
    };
}

EffectPtr Read(std::string_view id) {
    const std::string path = Text::Concat("Effects/", id);
    const auto text = ContentStore::Text(path);
    // The picture is asked for only when the text exists, and without either of them the effect
    // counts as missing.
    Texture texture = text ? ContentStore::Texture(path) : Texture();
    if (!texture) return nullptr;
    try {
        return std::make_shared<const EffectInfo>(Parse(id, Json::Parse(*text), std::move(texture)));
    } catch (const InvalidDataError& error) {
        Log::Warning("[Tessaril] Efeito '{}' inválido: {}", id, error.what());
        return nullptr;
    }
}

}  // namespace

EffectPtr Get(std::string_view id) {
    auto& effects = RunState<Cache>().Effects;
    if (const EffectPtr* cached = Lookup(effects, id)) return *cached;
    return effects.emplace(id, Read(id)).first->second;
}

void Clear() {
    // Views hold shared pointers of their own, so only the cache's share is released here.
    RunState<Cache>().Effects.clear();
}

}  // namespace Tessaril::Client::EffectCatalog
