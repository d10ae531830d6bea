/*
 * Connects the main window to ProjectValidation and passes its calls through. The checker gets two
 * callbacks in place of values, so it reads the run sheets and the bus type when it needs them;
 * without an ImpiantoZBL201 object the type is 0.
 */
#include "shell/ValidationPart.h"

#include "buslink/ImpiantoZBL20.h"
#include "shell/MDIForm1.h"
#include "validation/ProjectValidation.h"

ValidationPart::ValidationPart(MDIForm1& main)
{
    MDIForm1* w = &main;
    m_check = std::make_unique<ProjectValidation>(
        w, [this]() -> const RunSheets& { return m_sheets; },
        [w] { return w->ImpiantoZBL201 ? w->ImpiantoZBL201->TipoMedia() : 0; });
}

ValidationPart::~ValidationPart() = default;

int ValidationPart::ValidateClone(bool HideMSGBOX) { return m_check->ValidateClone(HideMSGBOX); }

void ValidationPart::unloadDetails() { m_check->unloadDetails(); }
