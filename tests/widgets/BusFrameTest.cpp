#include "widgets/common/BusFrame.h"

#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

namespace {
QStringList whats(const QString& text)
{
    QStringList out;
    for (const BusFrame& f : BusFrames::split(text))
        out << f.who() + "/" + f.what() + "/" + f.where();
    return out;
}
} // namespace

TEST(BusFrames, SplitsEveryClosedFrameInOrder)
{
    struct Case
    {
        const char* text;
        QStringList frames;
    } cases[] = {
        {"*1*1*23##", {"1/1/23"}},
        {"*1*1*23##*1*0*23##", {"1/1/23", "1/0/23"}},
        {"*1*1*15", {}},                 // no "##" at all
        {"*1*1*23##*1*0*2", {"1/1/23"}}, // cut-off last frame dropped
        {"####*1*1*23####", {"1/1/23"}}, // empty pieces
        {"*1*1*23##\r\n*1*0*23##\r\n", {"1/1/23", "1/0/23"}},
        {"*#*1##*1*1*23##", {"1/1/23"}}, // acknowledgement: too few fields
        {"*1*1##*9*1*2##", {"9/1/2"}},
        {"*1**##", {"1//"}}, // empty fields are kept
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whats(c.text), c.frames) << c.text;
}

TEST(BusFrames, KeepsEmptyFieldsAndFurtherFields)
{
    const auto frames = BusFrames::split("*#13**15*3##");
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].fields, QStringList({"", "#13", "", "15", "3"}));
    EXPECT_EQ(frames[0].field(9), QString());
}

TEST(BusFrames, RepeatedAndChangedTextsSplitCorrectly)
{
    // The splitter remembers its last text: a new text of the same length
    // must not be answered from it.
    EXPECT_EQ(whats("*1*1*23##"), QStringList({"1/1/23"}));
    EXPECT_EQ(whats("*1*1*23##"), QStringList({"1/1/23"}));
    EXPECT_EQ(whats("*1*0*23##"), QStringList({"1/0/23"}));
    QString shared = "*1*1*45##";
    EXPECT_EQ(whats(shared), QStringList({"1/1/45"}));
    shared[3] = '0'; // detaches: the remembered copy keeps the old text
    EXPECT_EQ(whats(shared), QStringList({"1/0/45"}));
}
