#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tessaril::StandIn {

/// assets/ beside the executable.
std::string ShippedAssetFolder();

/// The defaults suit a test: free ports, a clock that stands still, and a world in which nothing happens unasked.
struct Options {
    /// Of the account, content and support services; 0 takes a free port. The game server always takes a free one.
    int Port = 0;
    std::string AssetFolder = ShippedAssetFolder();
    /// The game clock follows the real one. Otherwise only `Server::Advance` moves it.
    bool RealTime = false;
    /// Refuses steps, spells and potions that come too early by the game clock.
    bool CheckPace = false;
    /// The maps' monsters roam the wilds.
    bool Monsters = false;
    /// The festival is running, and is announced before play.
    bool Event = false;
    /// The priest opens a dialogue when a character first enters the world.
    bool Greeting = false;
    /// New characters have a premium plan, and with it a mount and an outfit to try.
    bool Premium = false;
    /// The staff answers every support ticket after a few seconds.
    bool Staff = false;
    /// Keeps every request and message for `Server::Requests` and `Server::Received`.
    bool Record = true;
    /// Gets the codes that a real service would mail, and who comes and goes. Called on any thread.
    std::function<void(std::string_view line)> Print{};
    /// `Print` also gets every request and step.
    bool Trace = false;
};

}  // namespace Tessaril::StandIn
