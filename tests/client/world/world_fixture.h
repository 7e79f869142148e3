#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Testing {

using Strings = std::vector<std::string>;

/// An app on the shipped content, with a world to enter.
class WorldFixture : public testing::Test {
protected:
    explicit WorldFixture(AppOptions options = {}) : App(std::move(options)) {
        Client::L10n::Load();
        Client::Sound::Ensure();
    }

    /// The cues that started since the last call.
    Strings TakeCues() {
        Strings cues;
        for (const PlayedClip& clip : std::exchange(App.Played, {})) cues.push_back(clip.Name);
        return cues;
    }

    void TapTile(Shared::Position tile) { App.Tap(TestWorld::OnScreen(tile)); }
    Shared::Position SelfTile() const { return World->Self().Tile; }

    TestApp App;
    TestWorld World;
};

}  // namespace Tessaril::Testing
