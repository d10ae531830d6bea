#pragma once

#include "frameeditor/model/EditorModel.h"
#include "frameeditor/model/EditorSession.h"
#include "frameeditor/model/FrameButton.h"

// Opening the editor on a button: the ten flags the editor keeps are taken
// from the button into the pending values, then both frame texts are
// decoded back into a family tab with its settings, or shown on the custom
// tab. Nothing here writes the button and nothing fails.
void LoadConfig(FrameEditorModel& model, EditorSession& session, const LoadedButton& button);

// The dispatcher: resets the slider options and hands the frames to the
// decoder of their family.
void DecodeOpen(FrameEditorModel& model, const PendingValues& pending, const LoadedButton& button);
