#pragma once

#include <string>
#include <string_view>

#include "client/world/entities/sprite_sheet.h"
#include "platform/scene/sprite_renderer.h"

namespace Tessaril::Client {

/// Draws an entity on its mount: from one sheet that shows both, or else in layers, with the rider's seat on the
/// saddle of each of the mount's frames.
class Ride {
public:
    /// Finds the sheets for this pair, unless they are the ones it has. False when the entity stays on foot.
    bool Prepare(std::string_view mount, std::string_view spriteId);

    /// After `Prepare` gave true. The mount takes the place of `body`. Gives the height of the picture's top.
    float Show(SpriteRenderer& body, Direction facing, int column);

    /// Empties the layers, which stay for the next ride.
    void HideRider();

    /// `tileRow` is the row that the entity stands on.
    void ApplySorting(int tileRow);

private:
    struct Sheets {
        SheetPtr Mount{};
        SheetPtr Rider{};  ///< Null when `Mount` shows the rider too.
        SheetPtr Behind{};
    };

    static Sheets FindSheets(std::string_view mount, std::string_view spriteId);
    void MakeLayers(SceneObject& entity);
    float ShowLayers(SpriteRenderer& body, Direction facing, int column);

    std::string _mount;
    std::string _spriteId;
    unsigned _generation = 0;
    Sheets _sheets;

    int _tileRow = 0;
    SpriteRenderer* _rider = nullptr;
    SpriteRenderer* _front = nullptr;
    SpriteRenderer* _behind = nullptr;
};

}  // namespace Tessaril::Client
