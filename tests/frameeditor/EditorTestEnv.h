#pragma once

#include "frameeditor/builder/MakeOpen.h"
#include "frameeditor/model/EditorModel.h"
#include "frameeditor/model/EditorSession.h"
#include "tests/common/TestEnv.h"

#include <memory>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s;
}
inline void PrintTo(const BuildResult& r, std::ostream* os)
{
    *os << (r.ok ? "built " : "refused ") << r.messageId << " dwn " << r.dwn << " up " << r.up;
}
inline void PrintTo(const PropertyWrite& w, std::ostream* os)
{
    *os << w.name << "=" << w.value.toString();
}

// A loaded editor model with the English texts, as the dialog makes it.
class EditorTest : public TestHome
{
protected:
    void SetUp() override;
    // A fresh model of the given edition (the dialog is made anew at each opening).
    void reload(bool building = true);

    BuildResult build() { return MakeOpen(*m, pv); }
    // Selects the tab and the push-button type as a user does.
    void open(FrameEditorModel::Tab tab, int type = 0);
    // Destination kind, its entry, level and interface, by code (-1 leaves one alone).
    void dest(qint32 kind, qint32 par = -1, qint32 level = -1, qint32 iface = -1);
    void pick(ComboBox& list, qint32 code);

    std::unique_ptr<FrameEditorModel> m;
    PendingValues pv;
};

// A frame button held as a table of properties, with the order of its writes.
class FakeButton : public FrameButtonAccess
{
public:
    FakeButton();
    bool read(const QString& name, QVariant& out) const override;
    bool write(const QString& name, const QVariant& value) override;
    QMap<QString, QVariant> values;
    QStringList written;
};
