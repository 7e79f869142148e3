#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/world/map/ambient_fx.h"
#include "client/world/map/map_loader.h"
#include "client/world/map/map_view.h"

namespace Tessaril::Client {

// Apart from the rest of the view, which knows nothing of files, nor of the effects that are built on top of it.
MapView& MapView::Load(std::string_view mapId, int floor, SceneObject* parent) {
    MapData data = LoadMapData(mapId, floor, {ContentStore::Text, ContentStore::Texture});

    std::string name = Text::Concat("Map ", mapId);
    SceneObject& object = parent ? parent->CreateChild(std::move(name)) : Scene::Create(std::move(name));
    auto& view = object.Add<MapView>(std::move(data));
    if (view.Data().Ambient || !view.Data().Glows.empty()) object.Add<AmbientFx>().Init(view.Data());
    return view;
}

}  // namespace Tessaril::Client
