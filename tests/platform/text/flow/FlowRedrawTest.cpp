#include "FlowTestSupport.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/flow/EditManager.h"

#include <cmath>
#include <set>
#include <utility>

using namespace flowtest;

namespace {

// One long paragraph in two strips on a stage, a caret in it.
struct Typed {
    flow::TextFlowPtr f;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(420, 420);
    std::vector<flow::ContainerControllerPtr> strips;
    std::shared_ptr<flow::EditManager> editor = std::make_shared<flow::EditManager>();

    Typed(const std::string& text, int32_t caret)
    {
        f = plainFlow(text, 14);
        strips = compose(f, {{400, 120}, {300, NAN}});
        strips[1]->container()->setX(100);
        strips[1]->container()->setY(130);
        for (const auto& strip : strips)
            stage->addChild(strip->container());
        f->setInteractionManager(editor);
        editor->setFocus();
        editor->selectRange(caret, caret);
        f->flowComposer()->updateAllControllers();
        stage->render();
    }

    std::vector<std::shared_ptr<platform::display::DisplayObject>> children() const
    {
        std::vector<std::shared_ptr<platform::display::DisplayObject>> out;
        for (const auto& strip : strips)
            for (int i = 0; i < strip->container()->numChildren(); ++i)
                out.push_back(strip->container()->getChildAt(i));
        return out;
    }
};

std::string paragraph()
{
    std::string text;
    for (int i = 0; text.size() < 900; ++i)
        text += "word" + std::to_string(i) + " and some more text ";
    return text;
}

}  // namespace

TEST(FlowRedraw, TypingRedrawsTheLinesThatChangedAndShowsWhatAFreshCompositionShows)
{
    const std::string text = paragraph();
    const auto& lineAt = [](const flow::TextFlow& f, int i) { return *f.flowComposer()->getLineAt(i); };
    // Into a line of the first strip, where the text after it wraps anew, then into one of the second where
    // only that line takes the characters.
    for (const auto& [share, mostChanged] : {std::pair{0.2, 1000}, std::pair{0.7, 1}}) {
        SCOPED_TRACE(share);
        const int32_t at = static_cast<int32_t>(share * static_cast<double>(text.size()));
        Typed typed(text, at);
        const auto& composer = *typed.f->flowComposer();
        ASSERT_GT(composer.findLineIndexAtPosition(at), 1);
        std::vector<std::pair<int32_t, int32_t>> before;
        for (int i = 0; i < composer.numLines(); ++i)
            before.emplace_back(lineAt(*typed.f, i).absoluteStart, lineAt(*typed.f, i).textLength);
        const auto objectsBefore = typed.children();  // held, so that no new object takes an old one's place

        typed.editor->insertText(std::u16string(u"x "), true);
        typed.editor->flushPendingOperations();
        const auto areas = typed.stage->renderChanges();

        // Only the lines whose text changed have new bitmaps: those before the typed characters and those
        // after them that only moved along by two characters kept theirs.
        int changed = 0;
        double top = 1e9, bottom = -1e9;
        for (int i = 0; i < composer.numLines(); ++i) {
            const auto& line = lineAt(*typed.f, i);
            const bool same = i < static_cast<int>(before.size())
                && line.absoluteStart == before[i].first + (before[i].first >= at ? 2 : 0) && line.textLength == before[i].second;
            if (!same) {
                ++changed;
                const double y = line.y + line.controller->container()->y();
                top = std::min(top, y);
                bottom = std::max(bottom, y + line.height);
            }
        }
        const auto objectsAfter = typed.children();
        const std::set<std::shared_ptr<platform::display::DisplayObject>> old(objectsBefore.begin(), objectsBefore.end());
        int made = 0;
        for (const auto& object : objectsAfter)
            made += !old.count(object);
        EXPECT_EQ(made, changed);
        EXPECT_GE(changed, 1);
        EXPECT_LE(changed, mostChanged);
        // Only their rows were drawn again (give or take the glyphs reaching out of a line).
        ASSERT_FALSE(areas.empty());
        for (const auto& area : areas) {
            EXPECT_GE(area.y, top - 8);
            EXPECT_LE(area.y + area.height, bottom + 8);
        }

        // The frame is a full render's, and a fresh composition of the new text shows the same.
        const std::vector<uint32_t> drawn = std::as_const(*typed.stage->frame()).pixels().pixels;
        typed.stage->render();
        EXPECT_TRUE(drawn == std::as_const(*typed.stage->frame()).pixels().pixels);
        std::string now = text;
        now.insert(static_cast<std::size_t>(at), "x ");
        Typed fresh(now, at + 2);
        ASSERT_EQ(fresh.f->flowComposer()->numLines(), composer.numLines());
        const auto& expected = std::as_const(*fresh.stage->frame()).pixels().pixels;
        int differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            differing += drawn[i] != expected[i];
        EXPECT_EQ(differing, 0);
    }
}
