#include "shell/KindParts.h"

#include "clipboard/ClassBlocks.h"
#include "navigator/PlantTree.h"
#include "properties/PictureSlots.h"
#include "properties/PropertySheets.h"

void RegisterKindParts()
{
    RegisterPropertySheets();
    RegisterPictureSlots();
    Clipboard::RegisterBlocks();
    Plant::RegisterKindEntries();
}
