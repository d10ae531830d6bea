#include "clipboard/ClassBlocks.h"

#include "kinds/KindParts.h"

#include <algorithm>

namespace Clipboard {

namespace {

// Short forms for the tables below.
Step P(const char* name, double at) { return {Op::Property, name, at}; }
Step From(const char* name, double at, const char* source) { return {Op::Property, name, at, source}; }
Step True(const char* name, double at) { return {Op::SetTrue, name, at}; }
Step Pic(const char* name, double at) { return {Op::PictureName, name, at}; }
Step Do(Op op, double at) { return {op, "", at}; }

constexpr double kLast = 1000;

// The drawn elements.

ClassBlock lineBlock()
{
    return {&kindOf(RunKind::Line),
            {P("BorderColor", 1), P("BorderWidth", 2), P("Visible", 3), P("X1", 4), P("X2", 5), P("Y1", 6),
             P("Y2", 7), P("TAG", 8), Do(Op::LineLayer, 9)},
            {{&kindOf(RunKind::Line),
              381,
              {Do(Op::LineLayer, 0), Do(Op::ColourFromTag, 1), P("BorderWidth", 2), Do(Op::LineEnds, 3),
               P("Visible", 5)}}}};
}

// Shapes and labels are both label controls; the paste tells them apart by
// the copy's name. The edge colour and width of a shape travel with its
// edge style, so that a pasted rectangle looks like its source.
ClassBlock labelBlock()
{
    return {&kindOf(RunKind::Label),
            {P("Caption", 1),       P("Alignment", 2),       P("AutoSize", 3),        P("BackColor", 4),
             P("BorderStyle", 5),   P("BorderColor", 5.1),   P("BorderWidth", 5.2),   P("Caption", 6),
             P("Font", 7),          P("FontBold", 8),        P("FontItalic", 9),      P("FontName", 10),
             P("FontSize", 12),     P("FontStrikethru", 13), P("FontUnderline", 14),  P("ForeColor", 15),
             P("Height", 16),       P("Left", 17),           P("BackStyle", 18),      P("ToolTipText", 19),
             P("WhatsThisHelpID", 20), P("Top", 21),         P("Visible", 22),        P("Width", 23),
             P("DataFIELD", 24),    P("LinkItem", 25)},
            {{&kindOf(RunKind::Shape),
              382,
              {P("Caption", 1),       P("Alignment", 2),      P("AutoSize", 3),       P("BackColor", 4),
               P("BorderStyle", 5),   P("BorderColor", 5.1),  P("BorderWidth", 5.2),  P("Caption", 6),
               P("Font", 7),          P("FontBold", 8),       P("FontItalic", 9),     P("FontName", 10),
               P("FontSize", 12),     P("FontStrikethru", 13), P("FontUnderline", 14), P("ForeColor", 15),
               P("Height", 16),       P("ToolTipText", 17),   P("WhatsThisHelpID", 18), P("Width", 19),
               P("LinkItem", 20),     Do(Op::Position, 21),   Do(Op::KeepOnSurface, 22), P("Visible", kLast)}},
             {&kindOf(RunKind::Label),
              383,
              {P("Caption", 1),       P("Alignment", 2),      P("AutoSize", 3),       P("BackColor", 4),
               P("BorderStyle", 5),   P("BorderColor", 5.1),  P("BorderWidth", 5.2),  P("Caption", 6),
               P("BackStyle", 7),     P("Font", 8),           P("FontBold", 10),      P("FontItalic", 11),
               P("FontName", 12),     P("FontSize", 14),      P("FontStrikethru", 15), P("FontUnderline", 16),
               P("ForeColor", 17),    P("Height", 18),        P("ToolTipText", 19),   P("WhatsThisHelpID", 20),
               P("Width", 21),        P("DataFIELD", 22),     P("LinkItem", 23),      Do(Op::Position, 24),
               Do(Op::KeepOnSurface, 25), P("Visible", kLast)}}}};
}

ClassBlock pictureBlock()
{
    return {&kindOf(RunKind::Image),
            {P("BorderStyle", 1), P("Left", 2), Do(Op::StoredBytes, 4), P("Stretch", 5), P("ToolTipText", 6),
             P("Top", 7), P("Visible", 8), P("Width", 9), P("Height", 10), P("WhatsThisHelpID", 11),
             P("DataFIELD", 12), P("DataMember", 13)},
            {{&kindOf(RunKind::Image),
              384,
              {P("BorderStyle", 1), Do(Op::PictureFile, 2), P("Stretch", 6), P("ToolTipText", 7),
               P("WhatsThisHelpID", 8), P("Width", 9), P("Height", 10), P("DataMember", 11),
               Do(Op::Position, 12), Do(Op::KeepOnSurface, 13), P("Visible", kLast)}}}};
}

// The lighting and automation widgets.

ClassBlock actuatorBlock()
{
    return {&kindOf(RunKind::AttLuciZBL30),
            {P("AttMode", 1),          P("TagString", 2),        P("Configuratore_A", 3),  P("Configuratore_PL", 4),
             P("Configuratore_M", 5),  P("Configuratore_G1", 6), P("Configuratore_G2", 7), P("Configuratore_G3", 8),
             P("Gruppi", 9),           P("MaskColor", 10),       P("ServerIp", 11),        P("SystemAddress", 12),
             P("AddressMode", 13),     P("PortIp", 14),          P("PwdOpen", 15),         P("Visible", 16),
             P("ToolTipText", 17),     P("WhatsThisHelpID", 18), P("AllarmON", 19),        P("AllarmOFF", 20),
             P("AllarmGUASTO", 21),    P("Azionabile", 22),      P("MonoDirezionale", 23), P("LivelloZBL", 24),
             P("AddInterFaceZBL", 25), P("InvisibleRunTime", 26), P("PictureOff", 27),     P("PictureOn", 28),
             P("PictureGuasto", 29),   P("PictureUnknow", 30),   P("TipoIMM", 31),         P("Top", 32),
             P("Left", 33),            P("Width", 34),           P("Height", 35)},
            {{&kindOf(RunKind::AttLuciZBL30),
              386,
              {P("TagString", 1),        From("ToolTipText", 2, "TagString"), P("SystemAddress", 3),
               P("AddressMode", 4),      P("WhatsThisHelpID", 5),  P("AttMode", 6),          P("Configuratore_A", 7),
               P("Configuratore_PL", 8), P("Configuratore_M", 9),  P("Configuratore_G1", 10),
               P("Configuratore_G2", 11), P("Configuratore_G3", 12), P("Gruppi", 13),        P("MaskColor", 14),
               P("ServerIp", 15),        P("PortIp", 16),          P("PwdOpen", 17),         P("AllarmON", 18),
               P("AllarmOFF", 19),       P("AllarmGUASTO", 20),    P("Azionabile", 21),      P("MonoDirezionale", 22),
               P("LivelloZBL", 23),      P("AddInterFaceZBL", 24), P("InvisibleRunTime", 25), Pic("PictureOff", 26),
               Pic("PictureOn", 27),     Pic("PictureGuasto", 28), Pic("PictureUnknow", 29), Do(Op::Position, 29.5),
               // The size class lays the widget out again; the size written after it stays.
               P("TipoIMM", 30),         P("Width", 31),           P("Height", 32),          Do(Op::KeepOnSurface, 32.5),
               True("Visible", kLast)}}}};
}

ClassBlock commandBlock()
{
    return {&kindOf(RunKind::ComandoZBL30),
            {True("Visible", 0),        P("Appearance", 1),       P("MaskColor", 2),        P("BackColorDown", 3),
             P("BackColorUp", 4),       P("CaptionDown", 5),      P("CaptionUp", 6),        P("TagString", 7),
             P("Configuratore_A", 8),   P("Configuratore_AUX", 9), P("Configuratore_M", 10), P("Configuratore_PL", 11),
             P("Configuratore_SPE", 12), P("InvisibleRunTime", 13), P("PortIp", 14),        P("ToolTipText", 15),
             P("PwdOpen", 16),          P("ServerIp", 17),        P("SystemAddress", 18),   P("AddressMode", 19),
             P("Top", 20),              P("Left", 21),            P("Width", 22),           P("SeguiDimmer", 23),
             P("VediSlider", 24),       P("Height", 25),          P("WhatsThisHelpID", 26), P("LivelloZBL", 27),
             P("AddInterFaceZBL", 28),  P("SliderHeight", 29),    P("PercSliderHeight", 30), P("NumPulsante", 31),
             P("Backover", 32),         P("UseMaskColor", 33),    P("CaptionEffect", 34),   P("ForeColor", 35),
             P("PicturePosition", 36),  P("CaptionAlign", 37),    P("Font", 38),            P("FontBold", 39),
             P("FontItalic", 40),       P("FontName", 42),        P("FontSize", 43),        P("FontStrikethru", 44),
             P("FontUnderline", 45),    P("PictureDown", 46),     P("PictureUp", 47)},
            {{&kindOf(RunKind::ComandoZBL30),
              385,
              {P("Appearance", 1),       P("MaskColor", 2),        P("BackColorDown", 3),    P("TagString", 4),
               P("BackColorUp", 5),      P("CaptionDown", 6),      P("CaptionUp", 7),        P("Configuratore_A", 8),
               P("Configuratore_AUX", 9), P("Configuratore_M", 10), P("Configuratore_PL", 11),
               P("Configuratore_SPE", 12),
               // The tooltips of all three parts come from the copy's TagString.
               From("ToolTipText", 13, "TagString"), From("ToolTipTextDown", 14, "TagString"),
               From("ToolTipTextUp", 15, "TagString"),
               P("WhatsThisHelpID", 16), P("SliderHeight", 17),   P("PercSliderHeight", 18), P("InvisibleRunTime", 19),
               P("SystemAddress", 20),   P("AddressMode", 21),    P("PortIp", 22),          P("PwdOpen", 23),
               P("ServerIp", 24),        P("Width", 25),          P("SeguiDimmer", 26),     P("VediSlider", 27),
               P("Height", 28),          P("NumPulsante", 29),    P("LivelloZBL", 30),      P("AddInterFaceZBL", 31),
               P("Backover", 32),        P("UseMaskColor", 33),   P("CaptionEffect", 34),   P("ForeColor", 35),
               P("PicturePosition", 36), P("CaptionAlign", 37),   P("Font", 38),            P("FontBold", 39),
               P("FontItalic", 40),      P("FontName", 41),       P("FontSize", 43),        P("FontStrikethru", 44),
               P("FontUnderline", 45),   Pic("PictureUp", 46),    Pic("PictureDown", 47),   Do(Op::Position, 48),
               Do(Op::KeepOnSurface, 49), True("Visible", kLast)}}}};
}

ClassBlock moverBlock()
{
    return {&kindOf(RunKind::MovimentatoreZBL30),
            {P("TagString", 1),        P("Configuratore_A", 2),  P("Configuratore_PL", 3), P("Configuratore_M", 4),
             P("Configuratore_G1", 5), P("Configuratore_G2", 6), P("Configuratore_G3", 7), P("Gruppi", 8),
             P("MaskColor", 9),        P("ServerIp", 10),        P("PortIp", 11),          P("SystemAddress", 12),
             P("AddressMode", 13),     P("ToolTipText", 14),     P("WhatsThisHelpID", 15), P("AllarmSU", 16),
             P("AllarmGIU", 17),       P("AllarmSTOP", 18),      P("AllarmGUASTO", 19),    P("PwdOpen", 20),
             P("Visible", 21),         P("Azionabile", 22),      P("MonoDirezionale", 23), P("LivelloZBL", 24),
             P("AddInterFaceZBL", 25), P("InvisibleRunTime", 26), P("PictureSu", 27),      P("PictureGiu", 28),
             P("PictureGuasto", 29),   P("PictureStop", 30),     P("PictureUnknow", 31),   P("PictureACTStop", 32),
             P("TipoIMM", 33),         P("Top", 34),             P("Left", 35),            P("Width", 36),
             P("Height", 37)},
            {{&kindOf(RunKind::MovimentatoreZBL30),
              387,
              {P("TagString", 1),         P("ToolTipText", 2),      From("StopTooltip", 3, "TagString"),
               P("WhatsThisHelpID", 4),   P("SystemAddress", 5),    P("AddressMode", 6),      P("Configuratore_A", 7),
               P("Configuratore_PL", 8),  P("Configuratore_M", 9),  P("Configuratore_G1", 10),
               P("Configuratore_G2", 11), P("Configuratore_G3", 12), P("Gruppi", 13),         P("AllarmSU", 14),
               P("AllarmGIU", 15),        P("AllarmSTOP", 16),      P("AllarmGUASTO", 17),    P("MaskColor", 18),
               P("ServerIp", 19),         P("PortIp", 20),          P("PwdOpen", 21),         P("Azionabile", 22),
               P("LivelloZBL", 23),       P("AddInterFaceZBL", 24), P("MonoDirezionale", 25), P("InvisibleRunTime", 26),
               Pic("PictureGiu", 27),     Pic("PictureSu", 28),     Pic("PictureGuasto", 29), Pic("PictureStop", 30),
               Pic("PictureUnknow", 31),  Pic("PictureACTStop", 32), Do(Op::Position, 32.5),  P("TipoIMM", 33),
               P("Width", 34),            P("Height", 35),          Do(Op::KeepOnSurface, 35.5), True("Visible", kLast)}}}};
}

// The gateway panel, controlled load, camera, burglar-alarm unit and contact
// interface. Each pastes its own TagString as its tooltip, whatever tooltip
// the source showed. The position comes right after the last picture.

// The end of a paste after its last picture (at): the position, then
// Visible, Width and Height from the copy, then the page-edge correction
// with that size; visible at the end.
std::vector<Step> placedAfter(double at, std::vector<Step> steps)
{
    steps.insert(steps.end(), {Do(Op::Position, at + 0.5), P("Visible", at + 1), P("Width", at + 2),
                               P("Height", at + 3), Do(Op::KeepOnSurface, at + 3.5), True("Visible", kLast)});
    return steps;
}

ClassBlock cameraBlock()
{
    return {&kindOf(RunKind::CameraLNK),
            {P("TipoIMM", 1),          P("ServerIp", 2),        P("TagString", 3),      P("Etichetta", 4),
             P("ADDTelecamera", 5),    P("LevelTelecamera", 6), P("WhatsThisHelpID", 7), P("PwdOpen", 8),
             P("SystemAddress", 9),    P("AddressMode", 10),    P("Visible", 11),       P("Top", 12),
             P("Left", 13),            P("Width", 14),          P("Height", 15),        P("MaskColor", 16),
             P("InvisibleRunTime", 17), P("PictureOff", 18),    P("PictureOn", 19),     P("PictureUnknow", 20)},
            {{&kindOf(RunKind::CameraLNK),
              388,
              placedAfter(18,
                          {P("TagString", 1),        P("SystemAddress", 2),   P("AddressMode", 3),
                           P("WhatsThisHelpID", 4),  P("ADDTelecamera", 5),   P("LevelTelecamera", 6),
                           P("Etichetta", 7),        From("ToolTipText", 8, "TagString"), P("ServerIp", 9),
                           P("PwdOpen", 10),         P("Top", 11),            P("Left", 12),
                           P("TipoIMM", 13),         P("MaskColor", 14),      P("InvisibleRunTime", 15),
                           Pic("PictureOn", 16),     Pic("PictureOff", 17),   Pic("PictureUnknow", 18)})}}};
}

ClassBlock gatewayPanelBlock()
{
    return {&kindOf(RunKind::WSData),
            {P("TipoIMM", 1),        P("Attivo", 2),          P("TagString", 3),         P("ServerIp", 4),
             P("Etichetta", 5),      P("WhatsThisHelpID", 6), P("PwdOpen", 7),           P("SystemAddress", 8),
             P("AddressMode", 9),    P("Visible", 10),        P("Top", 11),              P("Left", 12),
             P("Width", 13),         P("Height", 14),         P("TimeRefresh", 15),      P("MaskColor", 16),
             P("InvisibleRunTime", 17), P("PictureOff", 18),  P("PictureOn", 19),        P("PictureUnknow", 20)},
            {{&kindOf(RunKind::WSData),
              391,
              // The panel's own settings are pasted together, after the label.
              placedAfter(18,
                          {P("WhatsThisHelpID", 1),  P("TagString", 2),       P("SystemAddress", 3),
                           P("AddressMode", 4),      P("Etichetta", 5),       P("TimeRefresh", 6),
                           P("Attivo", 7),           From("ToolTipText", 8, "TagString"), P("ServerIp", 9),
                           P("PwdOpen", 10),         P("Top", 11),            P("Left", 12),
                           P("TipoIMM", 13),         P("MaskColor", 14),      P("InvisibleRunTime", 15),
                           Pic("PictureOn", 16),     Pic("PictureOff", 17),   Pic("PictureUnknow", 18)})}}};
}

// A full sheet refuses a pasted alarm unit under code 37 (text 1621), not
// under the code of its insert tool.
ClassBlock alarmUnitBlock()
{
    return {&kindOf(RunKind::CentraleAILNK),
            {P("TipoIMM", 1),        P("ServerIp", 2),       P("SystemAddress", 3),    P("AddressMode", 4),
             P("TagString", 5),      P("Etichetta", 6),      P("WhatsThisHelpID", 7),  P("PwdOpen", 8),
             P("Visible", 9),        P("Top", 10),           P("Left", 11),            P("Width", 12),
             P("Height", 13),        P("MaskColor", 14),     P("InvisibleRunTime", 15), P("PictureOff", 16),
             P("PictureOn", 17),     P("PictureUnknow", 18)},
            {{&kindOf(RunKind::CentraleAILNK),
              389,
              placedAfter(16,
                          {P("TagString", 1),        P("WhatsThisHelpID", 2), P("Etichetta", 3),
                           P("SystemAddress", 4),    P("AddressMode", 5),     From("ToolTipText", 6, "TagString"),
                           P("ServerIp", 7),         P("PwdOpen", 8),         P("Top", 9),
                           P("Left", 10),            P("TipoIMM", 11),        P("MaskColor", 12),
                           P("InvisibleRunTime", 13), Pic("PictureOn", 14),   Pic("PictureOff", 15),
                           Pic("PictureUnknow", 16)}),
              37}}};
}

ClassBlock loadBlock()
{
    return {&kindOf(RunKind::ElettroDLNK),
            {P("TipoIMM", 1),        P("ServerIp", 2),       P("SystemAddress", 3),    P("AddressMode", 4),
             P("TagString", 5),      P("Etichetta", 6),      P("WhatsThisHelpID", 7),  P("ADDCarico", 8),
             P("PwdOpen", 9),        P("Visible", 10),       P("Top", 11),             P("Left", 12),
             P("Width", 13),         P("Height", 14),        P("MaskColor", 15),       P("InvisibleRunTime", 16),
             P("PictureOff", 17),    P("PictureOn", 18),     P("PictureUnknow", 19)},
            {{&kindOf(RunKind::ElettroDLNK),
              390,
              placedAfter(17,
                          {P("TagString", 1),        P("SystemAddress", 2),   P("AddressMode", 3),
                           P("WhatsThisHelpID", 4),  P("ADDCarico", 5),       P("Etichetta", 6),
                           From("ToolTipText", 7, "TagString"), P("ServerIp", 8), P("PwdOpen", 9),
                           P("Top", 10),             P("Left", 11),           P("TipoIMM", 12),
                           P("MaskColor", 13),       P("InvisibleRunTime", 14), Pic("PictureOn", 15),
                           Pic("PictureOff", 16),    Pic("PictureUnknow", 17)})}}};
}

// The zone probe and the thermoregulation central unit: their copies are
// made visible first and empty the clipboard's picture-bytes file before
// their pictures; the paste places them after the last picture. The probe's
// zone and mode are pasted first, its label's font after the placement (the
// character set travels with the font).
ClassBlock probeBlock()
{
    return {&kindOf(RunKind::Sonda),
            {True("Visible", 0),
             P("MaskColor", 1),
             P("Etichetta", 2),
             P("TagString", 3),
             P("PwdOpen", 4),
             P("ServerIp", 5),
             P("SystemAddress", 6),
             P("AddressMode", 7),
             P("Configuratore_ZA", 8),
             P("Configuratore_ZB", 9),
             P("Configuratore_MOD", 10),
             P("Configuratore_SLA", 11),
             P("Font", 12),
             P("FontBold", 13),
             P("FontItalic", 14),
             P("FontName", 15),
             P("FontSize", 17),
             P("FontStrikethru", 18),
             P("FontUnderline", 19),
             P("InvisibleRunTime", 20),
             Do(Op::ClearPicFile, 20.5),
             P("PictureOff", 21),
             P("PictureOn", 22),
             P("PictureGuasto", 23),
             P("PictureUnknow", 24),
             P("TipoIMM", 25),
             P("Top", 26),
             P("Left", 27),
             P("Width", 28),
             P("Height", 29),
             P("WhatsThisHelpID", 30)},
            {{&kindOf(RunKind::Sonda),
              1281,
              {P("Configuratore_ZA", 1),
               P("Configuratore_ZB", 2),
               P("Configuratore_MOD", 3),
               P("Configuratore_SLA", 4),
               P("SystemAddress", 5),
               P("AddressMode", 6),
               P("MaskColor", 7),
               P("TagString", 8),
               From("ToolTipText", 9, "TagString"),
               P("Etichetta", 10),
               P("WhatsThisHelpID", 11),
               P("PwdOpen", 12),
               P("ServerIp", 13),
               P("TipoIMM", 14),
               P("Top", 15),
               P("Left", 16),
               P("Width", 17),
               P("Height", 18),
               P("InvisibleRunTime", 19),
               Pic("PictureOn", 20),
               Pic("PictureOff", 21),
               Pic("PictureUnknow", 22),
               Pic("PictureGuasto", 23),
               Do(Op::Position, 23.5),
               Do(Op::KeepOnSurface, 23.6),
               P("Font", 24),
               P("FontBold", 25),
               P("FontItalic", 26),
               P("FontName", 27),
               P("FontSize", 28),
               P("FontStrikethru", 29),
               P("FontUnderline", 30),
               True("Visible", kLast)}}}};
}

// A pasted central unit has no zones: the run start gives them.
ClassBlock thermoUnitBlock()
{
    return {&kindOf(RunKind::CentraleT),
            {True("Visible", 0),
             P("MaskColor", 1),
             P("TagString", 2),
             P("PwdOpen", 3),
             P("ServerIp", 4),
             P("SystemAddress", 5),
             P("AddressMode", 6),
             P("Etichetta", 7),
             P("InvisibleRunTime", 8),
             Do(Op::ClearPicFile, 8.5),
             P("PictureOff", 9),
             P("PictureOn", 10),
             P("PictureGuasto", 11),
             P("PictureUnknow", 12),
             P("TipoIMM", 13),
             P("Top", 14),
             P("Left", 15),
             P("Width", 16),
             P("Height", 17),
             P("WhatsThisHelpID", 18)},
            {{&kindOf(RunKind::CentraleT),
              1283,
              {P("MaskColor", 1),
               P("TagString", 2),
               From("ToolTipText", 3, "TagString"),
               P("Etichetta", 4),
               P("WhatsThisHelpID", 5),
               P("SystemAddress", 6),
               P("AddressMode", 7),
               P("PwdOpen", 8),
               P("ServerIp", 9),
               P("TipoIMM", 10),
               P("Top", 11),
               P("Left", 12),
               P("Width", 13),
               P("Height", 14),
               P("InvisibleRunTime", 15),
               Pic("PictureOn", 16),
               Pic("PictureOff", 17),
               Pic("PictureUnknow", 18),
               Pic("PictureGuasto", 19),
               Do(Op::Position, 19.5),
               Do(Op::KeepOnSurface, 19.6),
               True("Visible", kLast)}}}};
}

// The sound source and the amplifier: their own addresses follow the
// gateway addressing in the copy and the gateway's address in the paste;
// the source's Disabled stays behind (the run start sets it).
ClassBlock sourceBlock()
{
    return {&kindOf(RunKind::Sorgente),
            {True("Visible", 0),
             P("MaskColor", 1),
             P("TagString", 2),
             P("PwdOpen", 3),
             P("ServerIp", 4),
             P("SystemAddress", 5),
             P("AddressMode", 6),
             P("Canale", 7),
             P("TipoSorgente", 8),
             P("Etichetta", 9),
             P("InvisibleRunTime", 10),
             Do(Op::ClearPicFile, 10.5),
             P("PictureOff", 11),
             P("PictureOn", 12),
             P("PictureGuasto", 13),
             P("PictureUnknow", 14),
             P("TipoIMM", 15),
             P("Top", 16),
             P("Left", 17),
             P("Width", 18),
             P("Height", 19),
             P("WhatsThisHelpID", 20)},
            {{&kindOf(RunKind::Sorgente),
              1285,
              {P("MaskColor", 1),
               P("TagString", 2),
               From("ToolTipText", 3, "TagString"),
               P("Etichetta", 4),
               P("WhatsThisHelpID", 5),
               P("SystemAddress", 6),
               P("AddressMode", 7),
               P("PwdOpen", 8),
               P("ServerIp", 9),
               P("Canale", 10),
               P("TipoSorgente", 11),
               P("TipoIMM", 12),
               P("Top", 13),
               P("Left", 14),
               P("Width", 15),
               P("Height", 16),
               P("InvisibleRunTime", 17),
               Pic("PictureOn", 18),
               Pic("PictureOff", 19),
               Pic("PictureUnknow", 20),
               Pic("PictureGuasto", 21),
               Do(Op::Position, 21.5),
               Do(Op::KeepOnSurface, 21.6),
               True("Visible", kLast)}}}};
}

ClassBlock amplifierBlock()
{
    return {&kindOf(RunKind::Ampli),
            {True("Visible", 0),
             P("MaskColor", 1),
             P("TagString", 2),
             P("PwdOpen", 3),
             P("ServerIp", 4),
             P("SystemAddress", 5),
             P("AddressMode", 6),
             P("Configuratore_A", 7),
             P("Configuratore_PF", 8),
             P("Comandabile", 9),
             P("Etichetta", 10),
             P("InvisibleRunTime", 11),
             Do(Op::ClearPicFile, 11.5),
             P("PictureOff", 12),
             P("PictureOn", 13),
             P("PictureGuasto", 14),
             P("PictureUnknow", 15),
             P("TipoIMM", 16),
             P("Top", 17),
             P("Left", 18),
             P("Width", 19),
             P("Height", 20),
             P("WhatsThisHelpID", 21)},
            {{&kindOf(RunKind::Ampli),
              1287,
              {P("MaskColor", 1),
               P("TagString", 2),
               From("ToolTipText", 3, "TagString"),
               P("Etichetta", 4),
               P("WhatsThisHelpID", 5),
               P("SystemAddress", 6),
               P("AddressMode", 7),
               P("PwdOpen", 8),
               P("ServerIp", 9),
               P("Configuratore_A", 10),
               P("Configuratore_PF", 11),
               P("Comandabile", 12),
               P("TipoIMM", 13),
               P("Top", 14),
               P("Left", 15),
               P("Width", 16),
               P("Height", 17),
               P("InvisibleRunTime", 18),
               Pic("PictureOn", 19),
               Pic("PictureOff", 20),
               Pic("PictureUnknow", 21),
               Pic("PictureGuasto", 22),
               Do(Op::Position, 22.5),
               Do(Op::KeepOnSurface, 22.6),
               True("Visible", kLast)}}}};
}

// The contact's copy is made visible first and empties the clipboard's
// picture-bytes file before its pictures; its size comes before the placement.
ClassBlock contactBlock()
{
    return {&kindOf(RunKind::PPTSTAT),
            {True("Visible", 0),     P("Etichetta", 1),      P("TagString", 2),        P("ToolTipText", 3),
             P("PwdOpen", 4),        P("ServerIp", 5),       P("SystemAddress", 6),    P("AddressMode", 7),
             P("NumContact", 8),     P("AllarmON", 9),       P("AllarmOFF", 10),       P("InvisibleRunTime", 11),
             Do(Op::ClearPicFile, 11.5), P("PictureOff", 12), P("PictureOn", 13),      P("PictureUnknow", 14),
             P("TipoIMM", 15),       P("Top", 16),           P("Left", 17),            P("Width", 18),
             P("Height", 19),        P("WhatsThisHelpID", 20)},
            {{&kindOf(RunKind::PPTSTAT),
              1921,
              {P("NumContact", 1),     P("AllarmON", 2),        P("AllarmOFF", 3),        P("SystemAddress", 4),
               P("AddressMode", 5),    P("TagString", 6),       From("ToolTipText", 7, "TagString"),
               P("Etichetta", 8),      P("WhatsThisHelpID", 9), P("PwdOpen", 10),         P("ServerIp", 11),
               P("TipoIMM", 12),       P("Top", 13),            P("Left", 14),            P("Width", 15),
               P("Height", 16),        P("InvisibleRunTime", 17), Pic("PictureOn", 18),   Pic("PictureOff", 19),
               Pic("PictureUnknow", 20), Do(Op::Position, 20.5), Do(Op::KeepOnSurface, 20.6),
               True("Visible", kLast)}}}};
}

// The frame button, the clock and the light sensor.

// The frame button's switches are pasted before the frames they analyse;
// its tooltips come from the copy's TagString; its font goes as a whole,
// then attribute by attribute.
ClassBlock frameButtonBlock()
{
    return {&kindOf(RunKind::SendOpen),
            {True("Visible", 0),         P("Appearance", 1),        P("MaskColor", 2),
             P("BackColorUp", 3),        P("BackColorDown", 4),     P("CaptionUp", 5),
             P("CaptionDown", 6),        P("TagString", 7),         P("ToolTipText", 8),
             P("PwdOpen", 9),            P("IsDimmer100", 10),      P("ServerIp", 11),
             P("SystemAddress", 12),     P("AddressMode", 13),      P("SeguiDimmer", 14),
             P("VediSlider", 15),        P("CMD_Doppio", 16),       P("IsCiclicoDWN", 17),
             P("IsCiclicoUP", 18),       P("DelayActionDWN", 19),   P("DelayActionUP", 20),
             P("Param1", 21),            P("Param2", 22),           P("ISPULLDWN", 23),
             P("ISPULLUP", 24),          P("SliderPos", 25),        P("OPENCMDUp", 26),
             P("OPENCMDdwn", 27),        P("Top", 28),              P("Left", 29),
             P("Width", 30),             P("Height", 31),           P("WhatsThisHelpID", 32),
             P("SliderHeight", 33),      P("PercSliderHeight", 34), P("InvisibleRunTime", 35),
             P("EnableRegDWN", 36),      P("EnableRegUP", 37),      P("Backover", 38),
             P("UseMaskColor", 39),      P("CaptionEffect", 40),    P("ForeColor", 41),
             P("PicturePosition", 42),   P("CaptionAlign", 43),     P("Font", 44),
             P("FontBold", 44.1),        P("FontItalic", 44.2),     P("FontName", 44.3),
             P("FontSize", 44.4),        P("FontStrikethru", 44.5), P("FontUnderline", 44.6),
             P("PictureUp", 45),         P("PictureDown", 46)},
            {{&kindOf(RunKind::SendOpen),
              1237,
              {P("IsDimmer100", 1),       P("Appearance", 2),        P("MaskColor", 3),
               P("BackColorUp", 4),       P("BackColorDown", 5),     P("TagString", 6),
               P("SystemAddress", 7),     P("AddressMode", 8),       P("CaptionUp", 9),
               P("CaptionDown", 10),      From("ToolTipText", 11, "TagString"),
               P("InvisibleRunTime", 12), P("WhatsThisHelpID", 13),  P("PwdOpen", 14),
               P("ServerIp", 15),         P("SeguiDimmer", 16),      P("VediSlider", 17),
               P("CMD_Doppio", 18),       P("IsCiclicoDWN", 19),     P("IsCiclicoUP", 20),
               P("Param1", 21),           P("Param2", 22),           P("DelayActionDWN", 23),
               P("DelayActionUP", 24),    P("ISPULLDWN", 25),        P("ISPULLUP", 26),
               P("SliderPos", 27),        P("OPENCMDUp", 28),        P("OPENCMDdwn", 29),
               P("Top", 30),              P("Left", 31),             P("Width", 32),
               P("Height", 33),           P("SliderHeight", 34),     P("PercSliderHeight", 35),
               P("EnableRegDWN", 36),     P("EnableRegUP", 37),      P("Backover", 38),
               P("UseMaskColor", 39),     P("CaptionEffect", 40),    P("ForeColor", 41),
               P("PicturePosition", 42),  P("CaptionAlign", 43),     P("Font", 44),
               P("FontBold", 44.1),       P("FontItalic", 44.2),     P("FontName", 44.3),
               P("FontSize", 44.4),       P("FontStrikethru", 44.5), P("FontUnderline", 44.6),
               Pic("PictureUp", 45),      Pic("PictureDown", 46),    Do(Op::Position, 46.5),
               Do(Op::KeepOnSurface, 46.6), P("Visible", 47),        True("Visible", kLast)}}}};
}

// The clock's font goes as a whole; its polling switch and enabled flag
// stay behind.
ClassBlock clockBlock()
{
    return {&kindOf(RunKind::OpenClock),
            {True("Visible", 0),       P("TagString", 1),       P("PortIp", 2),        P("PwdOpen", 3),
             P("ServerIp", 4),         P("SystemAddress", 5),   P("AddressMode", 6),   P("BackStyle", 7),
             P("BorderStyle", 8),      P("Font", 9),            P("ForeColor", 10),    P("BackColor", 11),
             P("FormatDate", 12),      P("FormatTime", 13),     P("WhichData", 14),    P("ToolTipText", 15),
             P("InvisibleRunTime", 16), Do(Op::ClearPicFile, 16.5), P("Top", 17),      P("Left", 18),
             P("Width", 19),           P("Height", 20),         P("WhatsThisHelpID", 21)},
            {{&kindOf(RunKind::OpenClock),
              1606,
              {P("TagString", 1),     From("ToolTipText", 2, "TagString"), P("WhatsThisHelpID", 3),
               P("SystemAddress", 4), P("AddressMode", 5),  P("PwdOpen", 6),     P("PortIp", 7),
               P("ServerIp", 8),      P("BackStyle", 9),    P("BorderStyle", 10), P("Font", 11),
               P("ForeColor", 12),    P("BackColor", 13),   P("FormatDate", 14),  P("FormatTime", 15),
               P("WhichData", 16),    P("InvisibleRunTime", 17), P("Top", 18),    P("Left", 19),
               P("Width", 20),        P("Height", 21),      Do(Op::Position, 21.5),
               Do(Op::KeepOnSurface, 21.6), True("Visible", kLast)}}}};
}

// The light sensor's address and kind are pasted first (its kind chooses its
// skin); its font after the placement.
ClassBlock lightSensorBlock()
{
    return {&kindOf(RunKind::Luxmetro),
            {True("Visible", 0),        P("MaskColor", 1),        P("Etichetta", 2),
             P("TagString", 3),         P("ToolTipText", 4),      P("PwdOpen", 5),
             P("ServerIp", 6),          P("SystemAddress", 7),    P("AddressMode", 8),
             P("LivelloZBL", 9),        P("AddInterFaceZBL", 10), P("Configuratore_A", 11),
             P("Configuratore_PL", 12), P("Configuratore_G1", 13), P("Configuratore_G2", 14),
             P("Configuratore_G3", 15), P("Gruppi", 16),          P("SensorMode", 17),
             P("ShowLux", 18),          P("ShowPresence", 19),    P("Font", 20),
             P("FontBold", 20.1),       P("FontItalic", 20.2),    P("FontName", 20.3),
             P("FontSize", 20.4),       P("FontStrikethru", 20.5), P("FontUnderline", 20.6),
             P("InvisibleRunTime", 21), Do(Op::ClearPicFile, 21.5), P("PictureOff", 22),
             P("PictureOn", 23),        P("PictureGuasto", 24),   P("PictureUnknow", 25),
             P("TipoIMM", 26),          P("Top", 27),             P("Left", 28),
             P("Width", 29),            P("Height", 30),          P("WhatsThisHelpID", 31)},
            {{&kindOf(RunKind::Luxmetro),
              1825,
              {P("Configuratore_A", 1),   P("Configuratore_PL", 2), P("Configuratore_G1", 3),
               P("Configuratore_G2", 4),  P("Configuratore_G3", 5), P("Gruppi", 6),
               P("SystemAddress", 7),     P("AddressMode", 8),      P("SensorMode", 9),
               P("ShowLux", 10),          P("ShowPresence", 11),    P("MaskColor", 12),
               P("TagString", 13),        From("ToolTipText", 14, "TagString"),
               P("Etichetta", 15),        P("WhatsThisHelpID", 16), P("PwdOpen", 17),
               P("ServerIp", 18),         P("LivelloZBL", 19),      P("AddInterFaceZBL", 20),
               P("TipoIMM", 21),          P("Top", 22),             P("Left", 23),
               P("Width", 24),            P("Height", 25),          P("InvisibleRunTime", 26),
               Pic("PictureOn", 27),      Pic("PictureOff", 28),    Pic("PictureUnknow", 29),
               Pic("PictureGuasto", 30),  Do(Op::Position, 30.5),   Do(Op::KeepOnSurface, 30.6),
               P("Font", 31),             P("FontBold", 31.1),      P("FontItalic", 31.2),
               P("FontName", 31.3),       P("FontSize", 31.4),      P("FontStrikethru", 31.5),
               P("FontUnderline", 31.6),  True("Visible", kLast)}}}};
}

std::vector<ClassBlock> makeBlocks()
{
    std::vector<ClassBlock> blocks;
    blocks.push_back(lineBlock());
    blocks.push_back(labelBlock());
    blocks.push_back(pictureBlock());
    blocks.push_back(actuatorBlock());
    blocks.push_back(commandBlock());
    blocks.push_back(moverBlock());
    blocks.push_back(cameraBlock());
    blocks.push_back(gatewayPanelBlock());
    blocks.push_back(alarmUnitBlock());
    blocks.push_back(loadBlock());
    blocks.push_back(frameButtonBlock());
    blocks.push_back(probeBlock());
    blocks.push_back(thermoUnitBlock());
    blocks.push_back(sourceBlock());
    blocks.push_back(amplifierBlock());
    blocks.push_back(clockBlock());
    blocks.push_back(lightSensorBlock());
    blocks.push_back(contactBlock());
    return blocks;
}

} // namespace

const std::vector<ClassBlock>& classBlocks()
{
    static const std::vector<ClassBlock> blocks = makeBlocks();
    return blocks;
}

void RegisterBlocks()
{
    static const bool registered = [] {
        for (const ClassBlock& b : classBlocks())
            RegisterBlock(b);
        return true;
    }();
    (void)registered;
}

void RegisterBlock(const ClassBlock& block)
{
    for (const PasteTarget& t : block.targets)
        KindPart<ClassBlock>::set(*t.kind, &block);
}

const ClassBlock* blockForArray(const QString& array)
{
    RegisterBlocks();
    return KindPart<ClassBlock>::of(kindByArray(array));
}

// A copy's class is its block's: shapes are copied as labels (their class
// names no block of its own).
const ClassBlock* blockForClass(const QString& className)
{
    RegisterBlocks();
    const ClassBlock* b = KindPart<ClassBlock>::of(kindByClass(className));
    return b && className.compare(QLatin1String(b->className()), Qt::CaseInsensitive) == 0 ? b
                                                                                           : nullptr;
}

const PasteTarget* targetFor(const ClassBlock& block, const QString& copyName)
{
    for (const PasteTarget& t : block.targets)
        if (copyName.contains(QLatin1String(t.kind->array), Qt::CaseInsensitive))
            return &t;
    return nullptr;
}

std::vector<Step> ordered(const std::vector<Step>& steps)
{
    std::vector<Step> out = steps;
    std::stable_sort(out.begin(), out.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    return out;
}

} // namespace Clipboard
