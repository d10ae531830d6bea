/*
 * Carries a set-up through build, write, reopen and second build, then compares the two builds.
 * The button in between holds only what the first build wrote, so a choice the writes do not carry
 * shows up as a difference. The session is shared by both builds and by the decoding between them.
 */
#include "tests/frameeditor/RoundTrip.h"

#include "app/Texts.h"

namespace {

// Counts writes, so that a decoding that writes is seen.
class WatchedButton : public FrameButtonAccess
{
public:
    // Keeps references only, so the button and the counter must outlive it.
    WatchedButton(const FakeButton& b, int& writes) : m_b(b), m_writes(writes) {}
    bool read(const QString& name, QVariant& out) const override { return m_b.read(name, out); }
    bool write(const QString&, const QVariant&) override
    {
        ++m_writes;
        return false;
    }

private:
    const FakeButton& m_b;
    int& m_writes;
};

} // namespace

std::unique_ptr<FrameEditorModel> RoundTripTest::reopen(const FakeButton& button)
{
    auto model = std::make_unique<FrameEditorModel>([](int id) { return GetResString(id); });
    // The lists have to exist before LoadConfig can select in them.
    model->Form_Load(true);
    WatchedButton watched(button, writesWhileDecoding);
    LoadConfig(*model, session, readButton(watched));
    return model;
}

bool RoundTripTest::trip(const Setup& setup, Build& first, Build& second)
{
    reload();
    setup(*m);
    // Noted before the build, so they describe the set-up itself.
    first.tab = m->currentTab();
    first.type = m->optTipoPuls.selected;
    first.result = MakeOpen(*m, session.pending);
    if (!first.result.ok)
        return false;
    first.writes = okWrites(first.result, session.pending, *m);
    FakeButton button;
    applyWrites(button, first.writes);
    std::unique_ptr<FrameEditorModel> again = reopen(button);
    second.tab = again->currentTab();
    second.type = again->optTipoPuls.selected;
    second.result = MakeOpen(*again, session.pending);
    second.writes = okWrites(second.result, session.pending, *again);
    return true;
}

void RoundTripTest::expectTrip(const Setup& setup, const std::string& label, bool framesOnly)
{
    Build first, second;
    if (!trip(setup, first, second)) {
        // Stops here because second was never filled.
        ADD_FAILURE() << label << ": the first build was refused";
        return;
    }
    EXPECT_EQ(second.result, first.result) << label;
    if (!framesOnly) {
        EXPECT_EQ(second.writes, first.writes) << label;
        EXPECT_EQ(second.tab, first.tab) << label;
        EXPECT_EQ(second.type, first.type) << label;
    }
    // The count is never reset within a test, so one write while decoding also fails the later
    // trips.
    EXPECT_EQ(writesWhileDecoding, 0) << label;
}
