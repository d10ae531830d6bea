#pragma once

#include <QMainWindow>

// The main window until the real one exists: the product's title, the File
// menu with the recent projects and Exit, and Help with the about window.
class PlaceholderMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    PlaceholderMainWindow();
    void showAbout();
};
