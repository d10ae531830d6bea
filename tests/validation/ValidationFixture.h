/*
 * Gives the validation tests sheets held in memory and a readable form of the findings. A test
 * places widgets on FakeSheets, runs check(), and compares rows() with lines built by finding();
 * both go through row(), so they cannot differ in format. Messages are compared by their resource
 * texts, which is why SetUp loads the language before a test body runs. The sheets own the
 * widgets, so pointers from place() stay valid as long as the fixture lives.
 */
#pragma once

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "buslink/RunSheets.h"
#include "platform/MemberTable.h"
#include "tests/common/TestEnv.h"
#include "tests/widgets/QtPrinters.h"
#include "validation/ProjectCheck.h"

#include <QMap>
#include <QVariantMap>
#include <memory>
#include <vector>

// Sheets made of real widgets, each array with its hidden template at
// index 0 (left at the widget's defaults, so a template that the check
// looked at would show up in the findings).
class FakeSheets : public RunSheets
{
public:
    int sheetSlots() const override { return 30; }
    // A slot exists by its caption alone. Widgets placed on a slot without addSheet() are stored,
    // but the slot still counts as missing.
    bool hasSheet(int slot) const override { return m_captions.contains(slot); }
    QString sheetCaption(int slot) const override { return m_captions.value(slot); }
    QVector<RunElement> controls(int slot) const override { return m_controls.value(slot); }

    void addSheet(int slot, const QString& caption) { m_captions.insert(slot, caption); }

    template <class W>
    W* place(int slot, const char* array, const QVariantMap& members)
    {
        // Creates the list on first use, whereas controls() answers an unknown slot with an empty
        // list and adds nothing.
        QVector<RunElement>& list = m_controls[slot];
        int next = 0;
        // Numbers run per array and per sheet, one above the highest so far: the first call for an
        // array makes template 0 and widget 1, the next call widget 2.
        for (const RunElement& e : list)
            if (e.name == QLatin1String(array))
                next = std::max(next, e.index + 1);
        if (next == 0) {
            m_owned.push_back(std::make_unique<W>());
            list.append(RunElement{QLatin1String(array), 0, nullptr, m_owned.back().get()});
            next = 1;
        }
        auto w = std::make_unique<W>();
        // Comes before the members so that a ServerIp among them wins. Widgets without one share
        // this gateway.
        MemberTable::setMember(w.get(), QStringLiteral("ServerIp"), QStringLiteral("10.0.0.1"));
        // A QVariantMap is walked in key order, not in the order written in the test. A misspelt
        // member fails the test instead of quietly leaving a default.
        for (auto it = members.begin(); it != members.end(); ++it)
            EXPECT_TRUE(MemberTable::setMember(w.get(), it.key(), it.value())) << it.key().toStdString();
        // Taken before the move, which leaves w empty.
        W* raw = w.get();
        m_owned.push_back(std::move(w));
        list.append(RunElement{QLatin1String(array), next, nullptr, raw});
        return raw;
    }

    // The template of an array on a sheet.
    QObject* templateOf(int slot, const char* array) const
    {
        for (const RunElement& e : m_controls.value(slot))
            if (e.name == QLatin1String(array) && e.index == 0)
                return e.object;
        // Null when nothing of that array was placed on the sheet.
        return nullptr;
    }

private:
    QMap<int, QString> m_captions;
    QMap<int, QVector<RunElement>> m_controls;
    // Growing the vector moves the pointers, not the widgets, so the raw pointers in the lists
    // hold.
    std::vector<std::unique_ptr<QObject>> m_owned;
};

class ValidationTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
        LoadresStringsGen();
        sheets.addSheet(1, QStringLiteral("Ground floor"));
        sheets.addSheet(2, QStringLiteral("First floor"));
    }

    int check()
    {
        // Starts from an empty outcome, so a second check in one test does not carry findings
        // over.
        out = CheckOutcome{};
        return CheckClones(sheets, [this] { return medium; }, nullptr, out);
    }

    // A finding as "level|sheet|type|index|reference|description|error".
    static QString row(const ValidationFinding& f)
    {
        return QStringList{QString::number(f.Level), f.Sheet, f.ObjectType, f.Index, f.Reference,
                           f.Description, f.Error}
            .join(QLatin1Char('|'));
    }
    QStringList rows() const
    {
        QStringList r;
        for (const ValidationFinding& f : out.findings)
            r << row(f);
        return r;
    }
    // Type and description are given as resource numbers, the other fields as the plain text
    // expected.
    static QString finding(int level, const QString& sheet, int type, const QString& index,
                           const QString& reference, int description, const QString& error)
    {
        return row(ValidationFinding{level, sheet, GetResString(type), index, reference,
                                     GetResString(description), error});
    }
    // An unset QVariant reads as 0, so 0 can also mean that no value was delivered.
    static int mark(QObject* w)
    {
        QVariant v;
        MemberTable::getMember(w, QStringLiteral("IsMasterAllarm"), v);
        return v.toInt();
    }

    FakeSheets sheets;
    CheckOutcome out;
    int medium = 2;
};
