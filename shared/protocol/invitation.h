#pragma once

#include <cstdint>
#include <string>

namespace Tessaril::Shared {

/// An invitation to a party, or a friend request.
struct Invitation {
    std::int64_t FromId = 0;  ///< An entity id.
    std::string FromName{};
    int FromLevel = 0;

    bool operator==(const Invitation&) const = default;
};

/// The answer to a party, friend or guild invitation.
struct InvitationAnswer {
    std::int64_t FromId = 0;  ///< The entity id of the player who invited.
    bool Accept = false;

    bool operator==(const InvitationAnswer&) const = default;
};

}  // namespace Tessaril::Shared
