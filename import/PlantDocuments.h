#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The three documents of the plant-data import (docs/PLANT_IMPORT.md): the
// dropped elements of a drag from the plant reader, the templates of the
// configuration program and the plant files. Reading checks everything a
// widget will be given; an object that fails is left out with one line of
// report, a document that fails as a whole gives one error text and nothing
// else. Documents are only read: nothing in them names a file that the
// program opens or writes.
namespace PlantImport {

struct PlantKind;

enum class DocumentType
{
    Dragged,  // root DRAGGEDELEMENTS
    Template, // root TEMPLATE, objects by catalogue article (*.tpl)
    Plant,    // root PLANT (*.lvz)
};

// What a document may hold at most; more is refused as a whole.
constexpr qint64 kMaxDocumentBytes = 4 * 1024 * 1024;
constexpr int kMaxObjects = 1000; // dragged elements and templates
constexpr int kMaxPlantObjects = 10000;
constexpr int kMaxGateways = 1000;
constexpr int kMaxPosition = 100000; // pixels
constexpr int kMaxGatewayLabel = 255;
constexpr int kMaxFrameText = 255; // a frame button's frames

struct Gateway
{
    QString id;
    QString host;           // by IPv4 address (empty when by system address)
    QString port;           // empty: the widget keeps its own
    QString password;       // digits
    int systemAddress = -1; // 0 and up: reached by system address
    QString label;          // shown by the windows only
    bool bySystemAddress() const { return systemAddress >= 0; }
};

struct PlantObject
{
    int ordinal = 0;                 // its place among the document's objects, from 1
    const PlantKind* kind = nullptr; // never nullptr in a read document
    QString article;                 // templates: the catalogue article
    QString address;                 // as the documents write it ("1.2", "3"); empty for none
    int a = 0, pl = 0;               // AddressForm::Point
    int number = 0;                  // AddressForm::Number; AddressForm::Zone: the zone
    int slave = 0;                   // AddressForm::Zone: the slave probe, 0 for the master
    int gateway = -1;                // index into the document's gateways; -1: none
    QString label;                   // cut to the kind's maximum
    bool positioned = false;
    int x = 0, y = 0; // pixels
};

struct PlantDocument
{
    DocumentType type = DocumentType::Plant;
    QString name;
    QVector<Gateway> gateways;
    QVector<PlantObject> objects; // only those that passed every test
    QStringList problems;         // one line per object or gateway left out
};

struct ReadResult
{
    bool ok = false;
    QString error; // why the document was refused as a whole
    PlantDocument document;
};

// Reads a document of the type from a file (a regular file of at most
// kMaxDocumentBytes) or from its bytes.
ReadResult ReadDocument(DocumentType type, const QString& path);
ReadResult ParseDocument(DocumentType type, const QByteArray& bytes);

// The dropped-elements document of some objects of a plant document, with
// the gateways they use and no positions (the drop lays them out).
QByteArray WriteDraggedElements(const PlantDocument& from, const QVector<PlantObject>& objects);

// "3 "Kitchen"": an object as the report lines name it.
QString describe(const PlantObject& object);
// The report of what was left out: text 2919 and one line per problem, at
// most twenty, then how many more there were.
QString reportText(const QStringList& problems);

} // namespace PlantImport
