#pragma once

#include "frameeditor/model/EditorModel.h"
#include "frameeditor/model/EditorSession.h"
#include "frameeditor/model/FrameButton.h"

#include <QString>

// What one build gives: the two frame texts, or a refusal with the id of
// its message (0 for a refusal without a message, which never happens
// through the dialog). On a refusal the frame texts carry no meaning and
// nothing may be written to the button.
struct BuildResult
{
    bool ok = false;
    QString dwn;
    QString up;
    int messageId = 0;
    bool operator==(const BuildResult&) const = default;
};

// The frame builder: normalises the numeric boxes of the model, resets the
// pending values, and builds the frames of the selected tab from the
// model's controls, setting the pending values the command needs.
BuildResult MakeOpen(FrameEditorModel& model, PendingValues& pending);

// OK's write-back of a successful build, in the order the button must
// receive it: frames, push modes, delays, parameters and regulation, then
// the slider settings (from the slider controls for a lighting dimmer
// build, the button's own for a kept text, cleared otherwise).
PropertyWrites okWrites(const BuildResult& built, const PendingValues& pending,
                        const FrameEditorModel& model);

// The fifteen lines of the diagnostic dump, each closed by a carriage return.
QString diagnosticText(const BuildResult& built, const PendingValues& pending);

// True when a custom frame text (cleaned of line breaks and end spaces) is
// one frame or several, each "*" + fields of digits, "*" and "#" + "##".
bool isWellFormedFrameText(const QString& cleaned);
