#include "clipboard/frmClip.h"

#include <QFile>

void ClipCopy::set(const QString& property, const QVariant& value)
{
    for (auto& v : m_values)
        if (v.first.compare(property, Qt::CaseInsensitive) == 0) {
            v.second = value;
            return;
        }
    m_values.append({property, value});
}

bool ClipCopy::get(const QString& property, QVariant& value) const
{
    for (const auto& v : m_values)
        if (v.first.compare(property, Qt::CaseInsensitive) == 0) {
            value = v.second;
            return true;
        }
    return false;
}

QVariant ClipCopy::value(const QString& property) const
{
    QVariant v;
    get(property, v);
    return v;
}

frmClip::~frmClip() { Clear(); }

ClipCopy* frmClip::Control(int position) const
{
    return position >= 0 && position < m_copies.size() ? m_copies[position].get() : nullptr;
}

ClipCopy* frmClip::Add(const QString& className, const QString& name)
{
    m_copies.append(std::make_shared<ClipCopy>(className, name));
    return m_copies.last().get();
}

void frmClip::Clear()
{
    for (const auto& c : m_copies)
        if (!c->storedPictureFile.isEmpty())
            QFile::remove(c->storedPictureFile);
    m_copies.clear();
    lcLayerLines.Clear();
    glClipPicFile.clear();
}

namespace Clipboard {

namespace {
std::unique_ptr<frmClip>& clipSlot()
{
    static std::unique_ptr<frmClip> clip;
    return clip;
}
} // namespace

frmClip& Clip()
{
    LoadFrmClip();
    return *clipSlot();
}

void LoadFrmClip()
{
    if (!clipSlot())
        clipSlot() = std::make_unique<frmClip>();
}

void UnloadFrmClip() { clipSlot().reset(); }

} // namespace Clipboard
