#pragma once

// What a project file stores, read back from the file as the program reads
// it: every value of every element by name, to compare two saves value by
// value.
#include "platform/ZipArchive.h"
#include "project/ProjectArchive.h"

#include <QCryptographicHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The entries of a project file by name, as its archive holds them: the
// document and its pictures, to compare two saves byte for byte.
using Entries = QMap<QString, QByteArray>;

inline Entries entriesOf(const QString& file)
{
    QList<ZipArchive::Entry> listed;
    EXPECT_TRUE(ZipArchive::list(file, listed).ok) << file.toStdString();
    Entries out;
    for (const ZipArchive::Entry& e : listed) {
        QByteArray data;
        EXPECT_TRUE(
            ZipArchive::readEntry(file, e.name, data, ProjectArchive::projectArchivePassword()).ok)
            << e.name.toStdString();
        out.insert(e.name, data);
    }
    return out;
}

// The two files hold the same entries, byte for byte; a document that
// differs is named with its first line that differs.
inline void expectSameEntries(const Entries& was, const Entries& is, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(was.keys(), is.keys());
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (is.value(it.key()) == it.value())
            continue;
        // The first line that differs, for a document.
        const QList<QByteArray> a = it.value().split('\n'), b = is.value(it.key()).split('\n');
        qsizetype line = 0;
        while (line < a.size() && line < b.size() && a[line] == b[line])
            ++line;
        ADD_FAILURE() << it.key().toStdString() << " differs at line " << line + 1 << ": was '"
                      << a.value(line).left(300).toStdString() << "', is '"
                      << b.value(line).left(300).toStdString() << "'";
    }
}

// Every value a project file stores, by element ("Sheet 1/SendOpenW1") and
// by name: its properties (pictures by their content), fonts, layer and link.
using Values = QMap<QString, QString>;
using Stored = QMap<QString, Values>;

inline QString fontLine(const QString& family, double size, bool bold, bool italic, bool underline,
                        bool strikethru, int charset)
{
    return QStringLiteral("%1 %2 bold=%3 italic=%4 underline=%5 strikethru=%6 charset=%7")
        .arg(family)
        .arg(size)
        .arg(bold)
        .arg(italic)
        .arg(underline)
        .arg(strikethru)
        .arg(charset);
}

// The value stored under name, letter case ignored.
inline QString valueOf(const Values& v, const QString& name)
{
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return QStringLiteral("(not stored)");
}

inline Stored storedIn(const QString& file)
{
    ProjectDocument doc;
    const ProjectArchive::LoadResult read = ProjectArchive::load(file, {}, doc);
    EXPECT_TRUE(read.ok) << file.toStdString() << ": " << read.detail.toStdString();
    Stored out;
    auto picture = [&doc](int n) {
        return QStringLiteral("picture ") +
               QString::fromLatin1(
                   QCryptographicHash::hash(doc.pictureBytes(n), QCryptographicHash::Md5).toHex());
    };
    for (const ProjectSheet& s : doc.sheets) {
        Values& sheet = out[s.nome];
        if (s.background.backColor)
            sheet[QStringLiteral("(back colour)")] = QString::number(*s.background.backColor);
        if (s.background.picture >= 0)
            sheet[QStringLiteral("(background)")] = picture(s.background.picture);
        for (const ProjectElement& e : s.elements) {
            Values& v = out[s.nome + QLatin1Char('/') + e.name + QString::number(e.index)];
            v[QStringLiteral("(kind)")] = e.kind;
            v[QStringLiteral("(layer)")] = QString::number(e.layer);
            if (e.linkItem)
                v[QStringLiteral("(link)")] = *e.linkItem;
            for (const ProjectProperty& p : e.properties)
                v[p.name] = p.isPicture() ? picture(p.picture) : p.value;
            for (const ProjectFont& f : e.fonts)
                v[QStringLiteral("(font) ") + f.member] = fontLine(
                    f.name, f.size, f.bold, f.italic, f.underline, f.strikethru, f.charset);
        }
    }
    return out;
}

// One line per value that differs: "what: key was A, is B".
inline QStringList differences(const QString& what, const Values& was, const Values& is,
                               const QStringList& ignored = {})
{
    QStringList out;
    QStringList keys = was.keys() + is.keys();
    keys.removeDuplicates();
    keys.sort();
    const QString none = QStringLiteral("(not stored)");
    for (const QString& k : keys)
        if (!ignored.contains(k, Qt::CaseInsensitive) && was.value(k, none) != is.value(k, none))
            out << QStringLiteral("%1: %2 was '%3', is '%4'")
                       .arg(what, k, was.value(k, none), is.value(k, none));
    return out;
}
