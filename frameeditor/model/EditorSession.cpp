/*
 * Holds the one editor session, built on the first call.
 */
#include "frameeditor/model/EditorSession.h"

EditorSession& frameEditorSession()
{
    static EditorSession session;
    return session;
}
