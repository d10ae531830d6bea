#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One received bus frame, cut into its fields at "*". Field 0 is whatever
// stands before the first "*" (empty in a well-formed frame), then WHO, WHAT,
// WHERE and any further fields. Empty fields are kept: "*#13**15##" has the
// fields "", "#13", "", "15".
struct BusFrame
{
    QStringList fields;

    QString field(int i) const { return i < fields.size() ? fields.at(i) : QString(); }
    QString who() const { return field(1); }
    QString what() const { return field(2); }
    QString where() const { return field(3); }
};

namespace BusFrames {

// Splits a received text into its frames, in order. The bus link splits each
// text it receives once and hands the frames on; this is the one splitter:
// - a text may hold several frames, each closed by "##";
// - a text without "##" holds no frame;
// - a last piece that is not closed by "##" is a cut-off frame and is dropped
//   (read as it stands, "*1*1*2" of "*1*1*23##" would address another device);
// - empty pieces and the blanks and line ends around a frame are passed over;
// - a piece with fewer than four fields is no frame and is passed over.
// No state: it may run on any thread.
QVector<BusFrame> split(const QString& text);

} // namespace BusFrames
