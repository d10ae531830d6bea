/*
 * Translates tool names to commands and back. One macro list yields both the enum and the name
 * array, so a command's value is the index of its name; lookups by name use a lower-case hash
 * built on first use.
 */
#include "shell/CommandTable.h"

#include "kinds/ElementKinds.h"

#include <QHash>

namespace {

const char* const names[] = {
#define CUSTOVAR_COMMAND_NAME(name) #name,
    CUSTOVAR_COMMANDS(CUSTOVAR_COMMAND_NAME)
#undef CUSTOVAR_COMMAND_NAME
};
static_assert(sizeof(names) / sizeof(names[0]) == std::size_t(Command::Count));

const QHash<QString, Command>& byLowerName()
{
    static const QHash<QString, Command> map = [] {
        QHash<QString, Command> m;
        for (int i = 0; i < commandCount(); ++i) {
            const QString key = QString::fromLatin1(names[i]).toLower();
            // The first command of a name wins, as the comparison goes in order.
            if (!m.contains(key))
                m.insert(key, Command(i));
        }
        // Second spelling only for lookup: commandName still gives "btAllarme".
        m.insert(QStringLiteral("btallarm"), Command::btAllarme);
        return m;
    }();
    return map;
}

} // namespace

Command commandOf(const QString& toolName)
{
    const Command c = byLowerName().value(toolName.toLower(), Command::None);
    // The table goes first: a kind's tool sharing a table name would never become KindTool.
    return c == Command::None && kindByInsertTool(toolName) ? Command::KindTool : c;
}

QString commandName(Command c)
{
    const int i = int(c);
    // None (-1), Count and KindTool (Count + 1) lie outside the array and give an empty name.
    return i >= 0 && i < commandCount() ? QString::fromLatin1(names[i]) : QString();
}
