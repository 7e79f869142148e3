#pragma once

#include "base/geometry.h"
#include "base/text_fill.h"
#include "client/app/account_flows.h"
#include "client/app/session.h"

namespace Tessaril::Client {

/// What every screen before play is given. A screen draws into the inner area of the account panel.
class AccountScreen {
public:
    AccountScreen(Session& session, AccountFlows& flows) : _session(session), _flows(flows) {}

protected:
    Session& _session;
    AccountFlows& _flows;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
