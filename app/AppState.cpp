/*
 * Holds the single program-wide state, created on first access, and copies the capacity limits
 * into its plain fields.
 */
#include "app/AppState.h"

#include <memory>

namespace {
std::unique_ptr<AppState>& holder()
{
    static std::unique_ptr<AppState> p = std::make_unique<AppState>();
    return p;
}
} // namespace

AppState& AppState::instance() { return *holder(); }

// Destroys the old instance, so references taken from instance() earlier must not be used
// afterwards.
void AppState::reset() { holder() = std::make_unique<AppState>(); }

void AppState::publishLimits()
{
    glMaxSheets = limits.get(LimitKind::Sheets);
    glMaxServer = limits.get(LimitKind::Servers);
    glMaxCameraConsoles = limits.get(LimitKind::CameraConsoles);
    glMaxSources = limits.get(LimitKind::Sources);
    glReducedMode = limits.reduced();
}
