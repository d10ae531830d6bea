/*
 * Looks up and edits an element's properties by name, finds sheets by id and keeps pictures under
 * numbers, a number being the entry's position in the pool. While a project is read, addReference
 * gives out numbers by entry name and setBytes fills in the bytes later. add matches by content
 * instead, and first hashes what setBytes left waiting.
 */
#include "project/ProjectDocument.h"

#include <QCryptographicHash>

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

const ProjectProperty* ProjectElement::property(const QString& propertyName) const
{
    for (const ProjectProperty& p : properties)
        if (p.name.compare(propertyName, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

ProjectProperty* ProjectElement::property(const QString& propertyName)
{
    // as_const picks the const overload; without it this would call itself without end.
    return const_cast<ProjectProperty*>(std::as_const(*this).property(propertyName));
}

void ProjectElement::setProperty(const QString& propertyName, const QString& value)
{
    if (ProjectProperty* p = property(propertyName)) {
        p->value = value;
        // -1 makes a former picture property plain text again; otherwise isPicture() would still
        // hold.
        p->picture = -1;
        return;
    }
    properties.append({propertyName, value, -1});
}

void ProjectElement::setPicture(const QString& propertyName, int picture)
{
    const QString value = QString::number(picture);
    if (ProjectProperty* p = property(propertyName)) {
        p->value = value;
        p->picture = picture;
        return;
    }
    properties.append({propertyName, value, picture});
}

void PicturePool::digestPending()
{
    // insert replaces an equal digest: if pictures 2 and 5 were read in that order with the same
    // bytes, add returns 5 for them.
    for (const auto& [number, bytes] : std::as_const(m_undigested))
        m_byDigest.insert(digestOf(bytes), number);
    m_undigested.clear();
}

int PicturePool::add(const QByteArray& bytes)
{
    digestPending();
    const QByteArray d = digestOf(bytes);
    if (const auto it = m_byDigest.constFind(d); it != m_byDigest.constEnd())
        return *it;
    const int n = int(m_entries.size());
    m_entries.append({QString(), bytes, true});
    m_byDigest.insert(d, n);
    return n;
}

int PicturePool::addReference(const QString& entryName)
{
    // Entry names compare as the archive finds them: letter case and the
    // kind of separator do not matter.
    QString key = entryName.trimmed().toCaseFolded();
    // "Pictures\P0001.PNG" and "pictures/p0001.png" give one key and so one number; the entry
    // keeps the spelling that came first.
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (const auto it = m_byName.constFind(key); it != m_byName.constEnd())
        return *it;
    const int n = int(m_entries.size());
    m_entries.append({entryName, QByteArray(), false});
    m_byName.insert(key, n);
    return n;
}

const PicturePool::Entry* PicturePool::at(int number) const
{
    return number >= 0 && number < m_entries.size() ? &m_entries[number] : nullptr;
}

PicturePool::Entry* PicturePool::at(int number)
{
    // The pointer holds only until add or addReference appends, which may move the entries.
    return number >= 0 && number < m_entries.size() ? &m_entries[number] : nullptr;
}

void PicturePool::setBytes(int number, const QByteArray& bytes)
{
    Entry* e = at(number);
    if (!e)
        return;
    e->bytes = bytes;
    e->loaded = true;
    m_undigested.append({number, bytes});
}

void PicturePool::clear()
{
    m_entries.clear();
    m_byDigest.clear();
    m_undigested.clear();
    m_byName.clear();
}

const ProjectSheet* ProjectDocument::sheet(int id) const
{
    for (const ProjectSheet& s : sheets)
        if (s.id == id)
            return &s;
    return nullptr;
}

QByteArray ProjectDocument::pictureBytes(int n) const
{
    const PicturePool::Entry* e = pictures.at(n);
    // A picture that is referenced but not loaded gives empty bytes too.
    return e ? e->bytes : QByteArray();
}
