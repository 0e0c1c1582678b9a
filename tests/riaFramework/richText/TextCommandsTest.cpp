/*
 * Runs undoable text commands through a command manager and checks the target's markup after
 * execution, undo and redo. Two ways into the history are covered: a content change is run by the
 * manager and writes the box itself, while a title rename is recorded after the field has already
 * changed, so its first write comes with undo. Content changes also report to a tracker that the
 * fixture puts into a process-wide factory and takes out again. A box that throws on demand shows
 * that a failed write stays out of the history.
 */
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IEventTracker.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/core/Error.h"
#include "riaFramework/commands/ChangeTLFContentCommand.h"
#include "riaFramework/commands/RenameTopicTitleCommand.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/richText/RichTextView.h"

#include "support/main/ManualClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using foundation::applications::cms::logging::EventTrackerFactory;
using foundation::riaFramework::commands::CommandManager;
using riaFramework::commands::ChangeTLFContentCommand;
using riaFramework::commands::RenameTopicTitleCommand;
using riaFramework::data::ShapeTLFBox;
using riaFramework::richText::RichTextView;
using testing::ElementsAre;

namespace {

// Keeps reports as short texts, such as "Text/Typing success=true", so that a test can compare the
// whole list in order.
class Tracker : public foundation::applications::cms::logging::IEventTracker {
public:
    std::vector<std::string> events;
    void track(const std::string& category, const std::string& eventType, const platform::core::Variant& details) override
    {
        // Reports of other categories are dropped; they would otherwise upset the exact
        // comparisons.
        if (category == "Text")
            events.push_back(category + "/" + eventType + " success=" + details.get("success").toString());
    }
};

// A box that refuses markup on cue.
class RefusingBox : public ShapeTLFBox {
public:
    using ShapeTLFBox::ShapeTLFBox;
    // Starts as false so that a test can put in its first markup before it turns the refusal on.
    bool refuse = false;
    void setHtmlText(const std::string& value) override
    {
        // Throws before the base class is called, so a refused write leaves the earlier markup in
        // place.
        if (refuse)
            throw platform::Error("markup refused");
        ShapeTLFBox::setHtmlText(value);
    }
};

const std::string OLD_FLOW = "<TextFlow><p><span fontFamily=\"Arial\">old</span></p></TextFlow>";
const std::string NEW_FLOW = "<TextFlow><p><span fontFamily=\"Arial\">new</span></p></TextFlow>";

class TextCommandsTest : public testing::Test {
protected:
    // The factory is process-wide, so TearDown() takes the tracker out again before the fixture's
    // members are destroyed.
    void SetUp() override { EventTrackerFactory::setInstance(tracker); }
    void TearDown() override
    {
        EventTrackerFactory::setInstance(nullptr);
        riaFramework::managers::FontManager::resetInstance();
    }

    // Declared first, so the clock exists before the command manager is built and is still there
    // when the manager is destroyed.
    test::ManualClock clock;
    std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>();
    CommandManager commands{nullptr};
};

}  // namespace

TEST_F(TextCommandsTest, FlowContentChangeIsOneUndoStepReportedAtEachExecute)
{
    auto box = std::make_shared<RefusingBox>(0, 0, 200, 100);
    box->setHtmlText(OLD_FLOW);
    // Read back from the box and not taken from OLD_FLOW, because the box may correct the markup
    // it is given. The checks on the new markup use correctHtmlText() for the same reason.
    const std::string old = box->htmlText();
    auto command = std::make_shared<ChangeTLFContentCommand>(box, old);
    command->setNewText(NEW_FLOW);
    EXPECT_EQ(command->toString(), "riaFramework.commands::ChangeTLFContentCommand: markup of "
            + std::to_string(NEW_FLOW.size()) + " characters");

    commands.invokeCommand(command);
    EXPECT_EQ(box->htmlText(), box->correctHtmlText(NEW_FLOW));
    ASSERT_TRUE(commands.undo());
    EXPECT_EQ(box->htmlText(), old);
    ASSERT_TRUE(commands.redo());
    EXPECT_EQ(box->htmlText(), box->correctHtmlText(NEW_FLOW));
    // The first run and the redo make two reports; the undo between them adds none.
    EXPECT_THAT(tracker->events, ElementsAre("Text/Typing success=true", "Text/Typing success=true"));

    // Without a box nothing is written, and the step still counts.
    ChangeTLFContentCommand empty(nullptr, "a", "b");
    EXPECT_TRUE(empty.execute());
    EXPECT_TRUE(empty.unExecute());
}

TEST_F(TextCommandsTest, AFailedWriteIsAFailureToTheHistoryAsWellAsToTracking)
{
    auto box = std::make_shared<RefusingBox>(0, 0, 200, 100);
    box->setHtmlText(OLD_FLOW);
    const std::string old = box->htmlText();
    box->refuse = true;
    auto command = std::make_shared<ChangeTLFContentCommand>(box, old, NEW_FLOW);
    // The exception does not leave execute(). It becomes a false result, and the tracker gets the
    // report with success=false.
    EXPECT_FALSE(command->execute());
    EXPECT_THAT(tracker->events, ElementsAre("Text/Typing success=false"));

    // Through the command manager the failed edit never enters the history.
    commands.invokeCommand(command);
    EXPECT_FALSE(commands.isUndoable());
    // The box threw before storing anything, so the old markup is still there after both attempts.
    EXPECT_EQ(box->htmlText(), old);
}

TEST_F(TextCommandsTest, RenameSetsTheFieldsMarkupAndReportsItsFormat)
{
    // The two markups differ in text, size and weight, so the checks can tell which one the field
    // holds and which format was reported.
    const std::string before = "<P ALIGN=\"left\"><FONT FACE=\"Arial\" SIZE=\"17\">Title</FONT></P>";
    const std::string after = "<P ALIGN=\"left\"><FONT FACE=\"Arial\" SIZE=\"30\"><B>New title</B></FONT></P>";
    auto field = std::make_shared<RichTextView>();
    field->setHtmlText(before);
    std::vector<std::optional<double>> sizes;
    field->addEventListener(riaFramework::events::TextFormatEvent::TEXT_FORMAT_CHANGE, [&](platform::core::Event& e) {
        sizes.push_back(static_cast<riaFramework::events::TextFormatEvent&>(e).textFormat->size);
    });

    // Old and new markup start out equal, as nothing has been edited yet. Both are read from the
    // field, which may write markup in its own form.
    auto command = std::make_shared<RenameTopicTitleCommand>(field, field->htmlText(), field->htmlText());
    EXPECT_EQ(command->m_text, "Title");
    EXPECT_TRUE(command->initialize());
    // The edit happens in the field; the command is handed the result and recorded without running.
    field->setHtmlText(after);
    command->setNewValues(field->htmlText());
    commands.invokeCommand(command, false, false);
    // Handing over new values does not touch m_text. It changes when the command writes to the
    // field, and the redo below makes it "New title".
    EXPECT_EQ(command->m_text, "Title");
    ASSERT_TRUE(commands.isUndoable());

    ASSERT_TRUE(commands.undo());
    EXPECT_EQ(field->text(), "Title");
    EXPECT_EQ(field->htmlText(), command->m_oldHtmlTxt);
    ASSERT_TRUE(commands.redo());
    EXPECT_EQ(field->text(), "New title");
    EXPECT_EQ(command->m_text, "New title");
    EXPECT_EQ(field->htmlText(), command->m_newHtmlTxt);
    // The undo reports 17 and the redo 30. Setting the markup directly and recording the command
    // add no entry, although the listener was already in place.
    EXPECT_THAT(sizes, ElementsAre(17, 30));
}
