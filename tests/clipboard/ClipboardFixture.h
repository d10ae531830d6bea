#pragma once

#include "app/AppState.h"
#include "clipboard/ClipboardCommands.h"
#include "clipboard/frmClip.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/PathUtil.h"
#include "tests/page/PageTestEnv.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

// A sheet of the active project with the recording host, and the clipboard
// emptied after each test.
class ClipboardTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        gl().glGridStep = 5; // a grid cell of 75 twips
        sheet = newSheet(1, QStringLiteral("Sheet1"));
    }
    void TearDown() override
    {
        Clipboard::UnloadFrmClip();
        PageTest::TearDown();
    }

    // An element placed as the editor places it: shown, registered at the
    // end of the registry, with both object-list entries.
    SheetControl* add(const QString& array, int index, int left = 0, int top = 0)
    {
        SheetControl* c = sheet->Load(array, index);
        if (!c)
            return nullptr;
        c->setMember(QStringLiteral("Left"), left);
        c->setMember(QStringLiteral("Top"), top);
        c->setVisible(true);
        RegisterCtrl(c, false, sheet);
        const int pos = host.cmbItemAdd(c->kind().listEntry(index));
        host.cmbItemTextAdd(c->kind().listText(index));
        host.cmbItemSetItemData(pos, index);
        return c;
    }
    SheetControl* addLine(int index, int x1, int y1, int x2, int y2)
    {
        auto* l = qobject_cast<LineControl*>(add(QStringLiteral("LineW"), index));
        l->setX1(x1);
        l->setY1(y1);
        l->setX2(x2);
        l->setY2(y2);
        return l;
    }
    // Selects elements in this order (the mark and the sheet's list).
    void select(std::initializer_list<SheetControl*> elements)
    {
        for (SheetControl* e : elements) {
            // A selected line keeps its own colour in its mark.
            if (auto* line = qobject_cast<LineControl*>(e)) {
                if (line->Tag().isEmpty())
                    line->setTag(QString::number(line->BorderColor()));
            } else {
                e->setTag(QStringLiteral("ALIGN"));
            }
            sheet->glCTRLSelect.append(e);
        }
    }
    void setCurrent(SheetControl* e) { gl().glCurrentCtrl = e; }

    // The clipboard copies' names and one value of each, in creation order.
    QStringList clipNames() const
    {
        QStringList out;
        for (int i = 0; i < Clipboard::Clip().Count(); ++i)
            out << Clipboard::Clip().Control(i)->Name();
        return out;
    }
    QStringList clipValues(const QString& property) const
    {
        QStringList out;
        for (int i = 0; i < Clipboard::Clip().Count(); ++i)
            out << Clipboard::Clip().Control(i)->value(property).toString();
        return out;
    }
    static QVariant member(const SheetControl* c, const QString& name)
    {
        QVariant v;
        c->getMember(name, v);
        return v;
    }
    QPoint topLeft(const QString& array, int index) const
    {
        const SheetControl* c = sheet->Item(array, index);
        return c ? QPoint(member(c, "Left").toInt(), member(c, "Top").toInt()) : QPoint(-1, -1);
    }
    // A press on the work area with the pointer tool, in twips.
    void clickAt(float x, float y)
    {
        gl().glToolCode = 0;
        sheet->pctWork_MouseDown(1, 0, x, y);
        sheet->pctWork_MouseUp(1, 0, x, y);
    }

    // Copies or cuts one element through the command.
    void copyOrCut(SheetControl* e, bool cut)
    {
        setCurrent(e);
        ASSERT_TRUE(cut ? Clipboard::CutSelection() : Clipboard::CopySelection());
    }
    // The picture files the pastes made in the temporary folder.
    QStringList tempImages() const
    {
        const QString folder = gl().glTempFolder.isEmpty()
                                   ? PathUtil::join(gl().glDataFolder, QStringLiteral("temp"))
                                   : gl().glTempFolder;
        return QDir(folder).entryList({QStringLiteral("~IMG*")}, QDir::Files);
    }
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The element the last paste of one copy made.
    SheetControl* pasteOne(const QString& array)
    {
        const int i = sheet->FirstFreeIndex(array);
        Clipboard::PasteClipboard();
        return sheet->Item(array, i);
    }
    QString pictureFile(const QString& name, QColor colour)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(colour);
        const QString file = path(name);
        img.save(file, "PNG");
        return file;
    }

    frmWork* sheet = nullptr;
};
