#pragma once

#include "page/ElementFactory.h"
#include "page/frmWork.h"
#include "tests/shell/ShellFixture.h"

#include <QWidget>

// A loaded main window with a new project's sheet active, plain widgets
// standing for the drawn shapes.
class SheetCommandTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        setElementCreator("ShapeW", [](const ElementTemplate&) { return new QWidget; });
        main = load();
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        resetElementCreators();
    }
    frmWork* sheet = nullptr;
};
