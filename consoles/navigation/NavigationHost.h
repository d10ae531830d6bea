#pragma once

#include <QString>

class QWidget;

// What the navigation console needs of the main window: its command
// dispatcher, the window the console and its side windows stay above (and
// whose place gives the console's first place), and a turn of the event loop.
// The shell implements it.
class NavigationHost
{
public:
    virtual ~NavigationHost() = default;
    // Runs a tool of the main window's toolbar by name, as a click on it
    // would ("btRun", "btStop", "btHome", "btUpdZBL"). The call may end
    // monitoring and unload the console itself.
    virtual void ab_ToolClick(const QString& tool) = 0;
    // May be null.
    virtual QWidget* mainWindow() const = 0;
    // Lets pending window events run.
    virtual void DoEvents() = 0;
};
