#pragma once

// The simulated gateway a session runs the demo against, with the demo's
// password, listening on a free port (of another host than the default one
// where given); none when it cannot listen.
#include "tools/gatewaysim/GatewaySimulator.h"

#include <memory>

inline std::unique_ptr<GatewaySimulator> demoGateway(const QString& host = {})
{
    GatewaySimOptions o;
    o.password = QStringLiteral("12345");
    if (!host.isEmpty())
        o.host = host;
    auto sim = std::make_unique<GatewaySimulator>(o);
    if (!sim->listen())
        return nullptr;
    return sim;
}
