/*
 * Carries out four commands of the tools menu on the main window and reports the outcome to the
 * caller as a CommandEnd, except for the project check, which returns nothing. Texts come from
 * GetResString by number, and shared program state is kept in gl(). The import asks for its file
 * through a replaceable function, so the dialog can be swapped without touching the command.
 */
#include "shell/UtilityCommands.h"

#include "app/AppState.h"
#include "app/LanguagePack.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "page/LabelEdit.h"
#include "page/Selection.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"
#include "shell/InsertTools.h"
#include "shell/MDIForm1.h"
#include "shell/ShellServices.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace UtilityCommands {

CommandEnd Language(MDIForm1& w, BandTool* Tool)
{
    // A checked tool stands for the language in use, so there is nothing to change.
    if (!Tool || Tool->checked())
        return CommandEnd::Reset;
    // A layout file can carry any tag: only a pack that is really there is
    // written, so that the next start does not fall back unasked.
    const QString chosen = Tool->tagVariant().toString().trimmed();
    QStringList classes, languages;
    EnumLanguagePacks(LanguagePacks::prefix(), classes, languages);
    // Case is ignored in the match, but the tag's own spelling is what gets written: a tag "abc"
    // matches a pack "ABC" and is stored as "abc".
    if (chosen.isEmpty() || !classes.contains(chosen, Qt::CaseInsensitive))
        return CommandEnd::Reset;
    if (MsgBoxEx(GetResString(1212) + QLatin1Char('\r') + GetResString(1213),
                 MsgBox::YesNo + MsgBox::Question, GetResString(102)) != MsgBox::IdYes)
        return CommandEnd::Reset;
    // The close may still be refused (the project not saved, the save
    // cancelled): only a program that really ends takes the new language,
    // and only then is the user's layout dropped.
    gl().glLanguageChanged = true;
    // The flag is set before close() so that code running during the close can see it, and it is
    // taken back when the close is refused. The INI entry waits until close() has returned true.
    if (!w.close()) {
        gl().glLanguageChanged = false;
        return CommandEnd::Return;
    }
    Settings::programIni().writeString(QStringLiteral("GENERALE"), QStringLiteral("RESCLASS"),
                                       chosen);
    return CommandEnd::Return;
}

CommandEnd ColourCapture(MDIForm1& w)
{
    // The cast gives null when no sheet is active; the capture is then armed all the same.
    if (auto* sheet = qobject_cast<frmWork*>(w.ActiveForm())) {
        sheet->selection().marks().ShowGuides(false);
        if (sheet->txtLBL)
            sheet->txtLBL->hideEditor();
    }
    const QPixmap picture = InsertTools::imageListPicture(QStringLiteral("capturecolor"));
    // The hot spot is the bottom left pixel of the picture: with a height of 32 it is (0, 31).
    // Without a picture a cross is shown. The override cursor stays until it is restored
    // elsewhere.
    QApplication::setOverrideCursor(picture.isNull() ? QCursor(Qt::CrossCursor)
                                                     : QCursor(picture, 0, picture.height() - 1));
    gl().glColourCapture = true;
    return CommandEnd::Reset;
}

namespace {
OpenFileDialog& openFileDialog()
{
    // A function-local static, made at first use, so setOpenFileDialog() and OpenFile() share one
    // object whatever the start order. It begins empty.
    static OpenFileDialog dialog;
    return dialog;
}
} // namespace

void setOpenFileDialog(OpenFileDialog dialog)
{
    openFileDialog() = std::move(dialog);
}

QString OpenFile(QWidget* owner, const QString& title, const QString& folder, const QString& filter)
{
    // An empty function tests as false, which selects the Qt dialog.
    return openFileDialog() ? openFileDialog()(owner, title, folder, filter)
                            : QFileDialog::getOpenFileName(owner, title, folder, filter);
}

CommandEnd PlantImport(MDIForm1& w)
{
    ShellPlantImport& import = w.plantImport();
    if (import.readerOpen()) {
        import.showReader();
        return CommandEnd::Reset;
    }
    const QString title = GetResString(1948);
    const QString filter = GetResString(1949) + QStringLiteral(" (*.lvz)");
    QString file = OpenFile(&w, title, gl().glDocsFolder, filter);
    if (file.isEmpty())
        return CommandEnd::Return;
    // The path is tested again because a replaced dialog may return anything; a folder also fails
    // isFile() and gets text 1952.
    if (QFileInfo(file).isFile()) {
        QString failure;
        if (!import.ImportPlantFile(file, failure))
            MsgBoxEx(GetResString(1953) + QLatin1Char('\r') + failure, MsgBox::Critical,
                     GetResString(102));
    } else {
        MsgBoxEx(GetResString(1952), MsgBox::Critical, GetResString(102));
    }
    return CommandEnd::Reset;
}

void Validate(MDIForm1& w)
{
    ShellValidation& check = w.validation();
    // Only -1 leads on to the message; any other result returns here and leaves the details window
    // alone.
    if (check.ValidateClone(true) != -1)
        return;
    MsgBoxEx(GetResString(396), MsgBox::Information, GetResString(102));
    check.unloadDetails();
}

} // namespace UtilityCommands
