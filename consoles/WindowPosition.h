#pragma once

#include <QString>

class QWidget;

// Console windows keep their top-left corner per project, in twips, in the
// project's file of the cache folder, one section per window.

// The position file of the current project; empty without a project file.
QString projectPositionFile();
// Restores the stored TOP and LEFT of the section, each pulled into the
// screen; a missing or empty value keeps the window where it is.
void readWindowPosition(QWidget* w, const QString& section);
// Stores the window's TOP and then its left coordinate under leftKey, as
// decimal text.
void writeWindowPosition(const QWidget* w, const QString& section,
                         const QString& leftKey = QStringLiteral("LEFT"));
