#pragma once

#include "frameeditor/decoders/DecodeOpen.h"
#include "frameeditor/model/FrameText.h"
#include "tests/frameeditor/EditorTestEnv.h"

#include <functional>

// Build, write to a button, reopen the editor on it and build again.
class RoundTripTest : public EditorTest
{
protected:
    struct Build
    {
        BuildResult result;
        PropertyWrites writes;
        std::optional<FrameEditorModel::Tab> tab;
        int type = -1;
    };
    using Setup = std::function<void(FrameEditorModel&)>;

    // B1 from the set-up, then B2 from the button that B1 wrote. False when B1
    // was refused (nothing to reopen).
    bool trip(const Setup& setup, Build& first, Build& second);
    // The round trip holds: both builds give the same frames and, unless
    // framesOnly, the same ordered writes; the editor reopened in B1's tab.
    void expectTrip(const Setup& setup, const std::string& label, bool framesOnly = false);

    // Opens a fresh editor on a button holding these values.
    std::unique_ptr<FrameEditorModel> reopen(const FakeButton& button);

    EditorSession session;
    int writesWhileDecoding = 0;
};
