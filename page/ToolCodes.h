#pragma once

#include <QString>
#include <vector>

// The insert tools of the page editor: the code (glToolCode) and sub-code
// (glToolSubCode) each tool sets, and what a press on a work area does with
// a code.
enum class ToolAction
{
    Pointer, // 0: line hit, deselection, rubber band
    Draw,    // a drawn kind's (1 to 4): reserves a line, shape, label or picture for the drag
    Insert,  // a widget kind's (31 to 33, 38 to 49): inserts a widget at once
    Beep     // every other code: nothing but the system beep
};

namespace ToolCode {
constexpr int Pointer = 0;
constexpr int Line = 1, Shape = 2, Label = 3, Picture = 4;
constexpr int FrameButton = 43, LightSensor = 49;
constexpr int NoSubCode = -1;
} // namespace ToolCode

struct ToolCodeEntry
{
    int code;
    int subCode; // ToolCode::NoSubCode: the tool leaves the sub-code as it is
    const char* tool;
};

const std::vector<ToolCodeEntry>& toolCodeTable();
ToolAction toolActionOf(int code);
// The entry of a tool name (letter case ignored); nullptr for a tool that sets no code.
const ToolCodeEntry* toolCodeOf(const QString& toolName);
