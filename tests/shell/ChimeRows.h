#pragma once

// Rows of kinds added by the tests that differ from each other only where a
// case needs: a chime with the texts of the English pack and no parts.
#include "kinds/ElementKinds.h"

#include <QStringList>

constexpr ElementKind chimeRow(const char* array, const char* className, int toolCode,
                               const char* insertTool)
{
    return {.array = array,
            .className = className,
            .family = ElementFamily::Widget,
            .toolCode = toolCode,
            .limit = LimitKind::Count,
            .listWord = "Chime",
            .listTextId = 1921,
            .kindTextId = 1921,
            .templateWidth = 600,
            .templateHeight = 600,
            .insertTool = insertTool,
            .ownMaximum = 4};
}

// The kinds' own files of the link-order test (KindOrderTest.cpp), each
// noting here when its registration runs: at the program's start, in the
// order the linker gave the files.
inline QStringList& kindFilesRun()
{
    static QStringList files;
    return files;
}
