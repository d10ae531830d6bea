// The project document of one element of every kind, each member the project
// keeps set away from the value the kind starts with, is written byte for byte
// as the committed document says: a kind's stored members, their order, their
// names and the way each value is written stay as they are.
#include "app/AppState.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/ProjectSheets.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "project/ProjectFiles.h"
#include "project/ProjectProperties.h"
#include "project/ProjectWriter.h"
#include "tests/page/PageTestEnv.h"

#include <QFile>
#include <QFont>
#include <QImage>

namespace {

class EveryKindDocumentTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        resetElementCreators(); // the real kinds, drawn ones included
        LoadresStringsGen();
        setProjectSheets(&pageProjectSheets());
        gl().glIniFile = path("Custovar10.ini");
    }
    void TearDown() override
    {
        pageProjectSheets().clearSheets();
        setProjectSheets(nullptr);
        PageTest::TearDown();
    }
};

// A value unlike the one read, of the same type; invalid where the type
// has no plain other value.
QVariant otherValue(const QVariant& v, const QString& picture, bool isPicture)
{
    if (isPicture)
        return picture;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return !v.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
        return v.toInt() + 2;
    case QMetaType::UInt:
        return v.toUInt() ^ 0x204060u;
    case QMetaType::Double:
        return v.toDouble() + 1.5;
    case QMetaType::QString:
        return v.toString() + QStringLiteral("q");
    case QMetaType::QFont: {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSizeF(13);
        f.setItalic(!v.value<QFont>().italic());
        return f;
    }
    default:
        return {};
    }
}

} // namespace

TEST_F(EveryKindDocumentTest, AProjectOfEveryKindIsWrittenAsItAlwaysWas)
{
    AppState& st = gl();
    st.glProjectName = QStringLiteral("Every kind");
    st.glProjectId = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    ASSERT_TRUE(pageProjectSheets().createSheet(1, QStringLiteral("Kinds")));
    frmWork* f = SheetAt(1);
    ASSERT_TRUE(f);
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    const QString picture = path("lamp.png");
    ASSERT_TRUE(img.save(picture));

    int index = 2;
    for (const ElementKind& k : elementKinds()) {
        SCOPED_TRACE(k.array);
        SheetControl* c = f->Load(k.name(), index++);
        ASSERT_TRUE(c);
        RegisterCtrl(c, true, f);
        f->BringToFront(c);
        const ProjectProperties::KindProperties* kept = &ProjectProperties::storedOf(k);
        for (const QString& m : kept->members) {
            QVariant v;
            if (!c->getMember(m, v))
                continue;
            const QVariant other = otherValue(v, picture, kept->pictures.contains(m));
            if (other.isValid())
                c->setMember(m, other);
        }
        if (c->isLine())
            f->lcLayerLines.setLayer(c->Index(), 2);
        else
            c->setMember(QStringLiteral("WhatsThisHelpID"), 2);
    }

    const QByteArray xml =
        ProjectWriter::toXml(ProjectFiles::CaptureProject(), QStringLiteral("1"));
    const QString expectedFile = sourceDir() + QStringLiteral("/tests/project/EveryKind.xml");
    if (qEnvironmentVariableIsSet("CUSTOVAR_WRITE_EXPECTED")) {
        QFile out(expectedFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
    }
    QFile expected(expectedFile);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.toStdString(), expected.readAll().toStdString());
}
