/*
 * Plays the server for one client world at a time. Enter and EnterSketch end the previous world,
 * make sure there is a camera, build the view and pass it to Adopt, which collects its notices and
 * adds the component that accepts steps. Frames from the view arrive in the lambda made by Sender,
 * which records them or, once steps are accepted, hands a step to that component. Spawn goes the
 * other way, through the view's own message handler.
 */
#include "tests/client/world/test_world.h"

#include <optional>

#include "client/world/controls/pointers.h"
#include "client/world/map/map_view.h"
#include "platform/scene/camera.h"

namespace Tessaril::Testing {

using namespace Client;

EntitySnapshot PlayerAt(std::int64_t id, Position tile) {
    return {.Id = id,
            .Name = Text::Concat("Hero", id),
            .Position = tile,
            .Direction = Direction::South,
            .TilesPerSecond = 4,
            .Sprite = "warrior",
            .Hp = 100,
            .MaxHp = 100};
}

EntitySnapshot WolfAt(std::int64_t id, Position tile) {
    EntitySnapshot wolf = PlayerAt(id, tile);
    wolf.Kind = EntityKind::Monster;
    wolf.Name = "monster.forest_wolf.name";
    wolf.Sprite = "wolf";
    return wolf;
}

EntitySnapshot PriestAt(std::int64_t id, Position tile) {
    return {.Id = id,
            .Kind = EntityKind::Npc,
            .Name = "npc.priest.name",
            .Position = tile,
            .Direction = Direction::South,
            .Sprite = "npc_priest"};
}

CorpseSnapshot CorpseAt(std::int64_t id, Position tile, bool hasLoot) {
    return {id, tile, "wolf", "monster.forest_wolf.name", hasLoot, 0, 60'000};
}

/// Accepts the frame's step at its end.
class TestWorld::Server : public Component {
public:
    explicit Server(WorldView& view) : _view(view) {}

    void Accept(std::uint16_t sequence) { _step = sequence; }

    void StepLateFrame() override {
        // The exchange clears _step before the answer is handled, so a step sent off by the answer
        // itself is kept for the next frame. The answer names the client's own tile, so it agrees
        // with the prediction.
        if (const auto step = std::exchange(_step, std::nullopt)) {
            _view.Handle(WorldMessages::MoveResult(*step, true, _view.Self().Tile).Body());
        }
    }

private:
    WorldView& _view;
    std::optional<std::uint16_t> _step;
};

WorldView& TestWorld::Enter(Position tile, std::string_view mapId) {
    Prepare();
    return Adopt(WorldView::Create(mapId, PlayerAt(SelfId, tile), Sender()));
}

WorldView& TestWorld::EnterSketch(const std::vector<std::string>& rows) {
    constexpr int Side = 128;
    MapData map;
    map.MapId = "sketch";
    map.Bounds = {0, 0, Side, Side};
    map.Grid = MapGrid(Side, Side, 2);

    Position start;
    for (int y = 0; y < std::ssize(rows); ++y) {
        int x = 0;
        for (const char cell : rows[static_cast<std::size_t>(y)]) {
            if (cell == '@') start = {x, y};
            if (cell == '#') map.Grid.SetWall({x, y});
            if (cell == 'X') map.Exits.push_back({0, {x, y, 1, 1}, "luar"});
            ++x;
        }
    }

    Prepare();
    SceneObject& root = Scene::Create("World");
    auto& view = root.CreateChild("Map").Add<MapView>(std::move(map));
    return Adopt(WorldView::CreateOn(root, view, PlayerAt(SelfId, start), Sender()));
}

void TestWorld::Leave() {
    if (_view) _view->Object().Destroy();
    _view = nullptr;
}

void TestWorld::Prepare() {
    Leave();
    // The camera is not part of the world's object, so it outlives Leave and serves the next world
    // too.
    if (!Camera::Main()) Scene::Create("Main Camera").Add<Camera>();
}

SendFunction TestWorld::Sender() {
    // The flag is read for each frame sent, so AcceptSteps also works after a world is entered,
    // and lasts into later ones. The lambda holds this, so a TestWorld must stay in place while
    // its view lives.
    return [this](Frame frame) {
        if (PacketReader r(frame.Body()); _acceptsSteps && r.Opcode() == Opcode::Move) {
            _server->Accept(WorldMessages::ReadMove(r).Sequence);
        } else {
            _sent.push_back(std::move(frame));
        }
    };
}

WorldView& TestWorld::Adopt(WorldView& view) {
    _view = view;
    // The component sits on the view's object and ends with it, so each world needs a new one.
    _server = &view.Object().Add<Server>(view);
    view.Notice.Add([this](std::string_view key) { _notices.emplace_back(key); });
    return view;
}

EntityView& TestWorld::Spawn(const EntitySnapshot& entity) const {
    Receive(WorldMessages::EntitySpawn(entity));
    return *_view->Entities().Find(entity.Id);
}

CorpseView& TestWorld::Spawn(const CorpseSnapshot& corpse) const {
    Receive(LootMessages::CorpseSpawn(corpse));
    return *_view->Corpses().Find(corpse.Id);
}

Vec2 TestWorld::OnScreen(Position tile) {
    return FromTop(Camera::Main()->WorldToScreen(MapView::TileToWorld(tile)));
}

}  // namespace Tessaril::Testing
