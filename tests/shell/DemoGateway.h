#pragma once

// The simulated gateway a session runs the demo against, with the demo's
// password, listening on a free port; none when it cannot listen.
#include "tools/gatewaysim/GatewaySimulator.h"

#include <memory>

inline std::unique_ptr<GatewaySimulator> demoGateway()
{
    GatewaySimOptions o;
    o.password = QStringLiteral("12345");
    auto sim = std::make_unique<GatewaySimulator>(o);
    if (!sim->listen())
        return nullptr;
    return sim;
}
