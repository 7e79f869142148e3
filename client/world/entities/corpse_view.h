#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/sprite_renderer.h"
#include "shared/protocol/loot_messages.h"

namespace Tessaril::Client {

/// Shows one corpse: decaying on a sheet of its own, or else as the creature lying on its side. A star pulses over it
/// while it holds loot.
class CorpseView : public Component {
public:
    std::int64_t Id = 0;
    Position Tile;
    std::string NameKey;
    bool HasLoot = false;  ///< Changed by `SetLoot`.

    static CorpseView& Create(const CorpseSnapshot& snapshot, SceneObject& parent);

    void SetLoot(bool hasLoot);

    Vec3 WorldPosition() const { return Object().Position(); }

    void StepFrame() override;

private:
    void ShowBody(std::string_view spriteId);
    void UpdateStage();

    SpriteRenderer* _sparkle = nullptr;
    SpriteRenderer* _body = nullptr;
    std::string _stageSheet;  ///< Empty when the creature's own frame is shown.
    float _bornAt = 0;
    float _lifeSeconds = 0;
    int _stage = -1;
};

}  // namespace Tessaril::Client
