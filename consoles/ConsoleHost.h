#pragma once

#include <optional>

class QWidget;
class RunSheets;

// What the load and burglar-alarm consoles need of the main window: the
// sheets they read their widgets from, the plant's link medium, the owner
// window and the alarm list. The shell implements it.
class ConsoleHost
{
public:
    virtual ~ConsoleHost() = default;
    virtual const RunSheets& sheets() const = 0;
    // The plant control's link medium (2: the local network); none when it
    // cannot be read.
    virtual std::optional<int> plantMedium() const = 0;
    // The window the consoles stay above; may be null.
    virtual QWidget* mainWindow() const = 0;
    // Shows the alarm list of the event and alarm viewer.
    virtual void LoadAllarmi() = 0;
    // Lets pending window events run.
    virtual void DoEvents() = 0;
};
