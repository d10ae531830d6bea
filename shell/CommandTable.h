#pragma once

#include <QString>

// The commands of the main window, in the order in which the dispatcher
// compares a clicked tool's name with them. Every menu entry and toolbar
// button reaches its command by its tool's name; the first command whose
// name matches wins. The insert tools of the element kinds are no entries
// here: each is its kind's (ElementKind::insertTool, ElementKind::tools),
// and reaches the command KindTool.
#define CUSTOVAR_COMMANDS(X)                                                                       \
    X(btVerbatrix)                                                                                 \
    X(lang)                                                                                        \
    X(validate)                                                                                    \
    X(customize)                                                                                   \
    X(mnuOpzioni)                                                                                  \
    X(mnuHomePage)                                                                                 \
    X(mnuInfo)                                                                                     \
    X(btCaptureColor)                                                                              \
    X(mnufilecfg1)                                                                                 \
    X(mnufilecfg2)                                                                                 \
    X(mnufilecfg3)                                                                                 \
    X(mnufilecfg4)                                                                                 \
    X(MnuNew)                                                                                      \
    X(mnuOpen)                                                                                     \
    X(MnuImportSetvane)                                                                            \
    X(mnuSave)                                                                                     \
    X(mnuSaveAs)                                                                                   \
    X(mnuImportPrj)                                                                                \
    X(mnuExportPrj)                                                                                \
    X(mnuEsci)                                                                                     \
    X(mnuCut)                                                                                      \
    X(mnuCopia)                                                                                    \
    X(mnuIncolla)                                                                                  \
    X(mnuDel)                                                                                      \
    X(btNew)                                                                                       \
    X(btApri)                                                                                      \
    X(btSalva)                                                                                     \
    X(btCopia)                                                                                     \
    X(btTaglia)                                                                                    \
    X(btPaste)                                                                                     \
    X(btDel)                                                                                       \
    X(btPuntatore)                                                                                 \
    X(all)                                                                                         \
    X(receiver)                                                                                    \
    X(btCentrAI)                                                                                   \
    X(btConfigPRJ)                                                                                 \
    X(btconfigZBL)                                                                                 \
    X(btRun)                                                                                       \
    X(btStop)                                                                                      \
    X(btUpdZBL)                                                                                    \
    X(btLayer)                                                                                     \
    X(btHome)                                                                                      \
    X(btBack)                                                                                      \
    X(btNext)                                                                                      \
    X(btAllarme)                                                                                   \
    X(btInFront)                                                                                   \
    X(btBotton)                                                                                    \
    X(btBlocca)                                                                                    \
    X(btAllSinistra)                                                                               \
    X(btAllVerticale)                                                                              \
    X(btAllDestra)                                                                                 \
    X(btAllTop)                                                                                    \
    X(btAllOrizz)                                                                                  \
    X(btAllBotton)                                                                                 \
    X(btAllinea)                                                                                   \
    X(btCentra)                                                                                    \
    X(btCentraOrizz)                                                                               \
    X(btCentraVert)                                                                                \
    X(btridLarghezza)                                                                              \
    X(btRidAltezza)                                                                                \
    X(btRidAll)                                                                                    \
    X(btRidimensiona)                                                                              \
    X(btPrj)                                                                                       \
    X(btToolProp)                                                                                  \
    X(btToolPrj)

enum class Command
{
    None = -1,
#define CUSTOVAR_COMMAND_ENUM(name) name,
    CUSTOVAR_COMMANDS(CUSTOVAR_COMMAND_ENUM)
#undef CUSTOVAR_COMMAND_ENUM
        Count,
    // An insert tool of an element kind, found by its row.
    KindTool
};

// How a command ends: the selection of the active sheet is cleared (Reset),
// survives (Keep), or the dispatcher returns at once (Return).
enum class CommandEnd
{
    Reset,
    Keep,
    Return
};

constexpr int commandCount()
{
    return int(Command::Count);
}
// The command a tool name selects: names are compared without regard to
// letter case, and the alarm tool answers to both of its spellings
// ("btAllarme" and "btAllarm"); a kind's insert tool selects KindTool.
// Command::None for any other name.
Command commandOf(const QString& toolName);
// The command's name as the table spells it.
QString commandName(Command c);
