#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct ElementKind;

// The kinds of plant object the import documents name, and what each
// becomes on a sheet: the import rows of the kinds' registration
// (ElementKind::imports); a row whose kind the element factory cannot make
// (yet) counts as an unknown kind.
namespace PlantImport {

// How a kind's address is written in a document and which members take it
// (in the order of KindImport::Address).
enum class AddressForm
{
    None,   // no address; an address given is passed over
    Point,  // "A.PL": ambient and light point, each 0 to 15 (Configuratore_A, _PL)
    Number, // a whole number, written to one member whose setter decides what it takes
    Zone,   // "Z" or "Z.S": a thermoregulation zone 1 to 99 (Configuratore_ZA, _ZB: its
            // two digits) and, for a slave probe, its number 1 to 8 (Configuratore_MOD 1, _SLA)
    Frame,  // the frames a frame button sends (OPENCMDdwn), as its editor's custom tab takes them
};

// A member the kind's widgets of the import always get.
struct Preset
{
    const char* member;
    int value;
};

struct PlantKind
{
    int code;          // the kind number of the documents
    const char* array; // the control array that makes it
    int nameTextId;    // the kind's name
    int variantTextId; // a second word of the name (0: none)
    AddressForm address;
    const char* numberMember; // AddressForm::Number: the member that takes it
    int attMode;              // the light actuator's AttMode; -1: not set
    int subCode;              // the insert tool's sub-code whose settings a new widget takes
    QStringList labelMembers; // the members the label is written to, the first the one shown
    int labelMaximum;         // characters the label keeps
    QList<Preset> presets{};  // written after the insertion's settings
    const ElementKind* sheet = nullptr; // the sheet kind that makes it
};

// Every kind row, in the order of their codes.
const std::vector<PlantKind>& plantKinds();
// The row of a kind number; nullptr for a number without a row or a row
// whose array the program cannot make.
const PlantKind* plantKind(int code);
// The sheet kind that makes it (never nullptr for a row plantKind returns).
const ElementKind* sheetKind(const PlantKind& kind);
// "Actuator Dimmer": the name as the windows show it.
QString kindName(const PlantKind& kind);

// The catalogue of the configuration program's articles that templates
// name: each article stands for one plant kind. One article, the ten-step
// dimmer, makes a light actuator with AttMode 1; every other light article
// makes one with AttMode 0.
struct Article
{
    const char* code;
    int kind;
};
const std::vector<Article>& articles();
// Letter case ignored; nullptr when the catalogue lacks it.
const Article* article(const QString& code);

} // namespace PlantImport
