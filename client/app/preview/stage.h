#pragma once

#include "base/fwd.h"

namespace Tessaril::Client {

class AccountFlows;
class LiveWorld;
class PlayerState;
class Session;
struct Panels;

namespace Preview {

/// The parts of the application that the preview fills with samples.
struct Stage {
    Client::Session& Session;
    AccountFlows& Flows;
    LiveWorld& World;
    PlayerState& Player;
    Client::Panels& Panels;
};

}  // namespace Preview
}  // namespace Tessaril::Client
