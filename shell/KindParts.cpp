#include "shell/KindParts.h"

#include "clipboard/ClassBlocks.h"
#include "kinds/ElementKinds.h"
#include "navigator/PlantTree.h"
#include "properties/PictureSlots.h"
#include "properties/PropertySheets.h"

void RegisterKindParts()
{
    // The kinds added to the program are resolved by now at the latest
    // (their registrations have all run before main), and those taken have
    // registered their parts.
    programKinds();
    RegisterPropertySheets();
    RegisterPictureSlots();
    Clipboard::RegisterBlocks();
    Plant::RegisterKindEntries();
}
