#pragma once

// Installs a plain unpacker of the default skin archive for InstallDefaults
// unless the skin layer installed its own: every entry goes into the target
// folder without its folder path. It reads no skin descriptor, so the
// default skin's name stays unset.
void installFallbackDefaultSkinUnpacker();
