#include "../clipboard/SlideFixture.h"

#include "riaFramework/commands/ArrangeObjectCommand.h"
#include "riaFramework/commands/Clipboard.h"
#include "riaFramework/commands/ClipboardCommands.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/commands/GroupCommands.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"

#include <random>

namespace {

using namespace riaFramework::commands;
using riaFramework::enums::ArrangeActions;

class MixedUndoTest : public test::clipboard::SlideFixture {
protected:
    // The unlocked views of the slide, bottom first.
    Views views() const
    {
        Views out;
        for (const auto& view : canvas().unlockedShapeViews())
            out.push_back(view);
        return out;
    }
    template <class Random>
    Views some(Random& random, std::size_t most) const
    {
        auto all = views();
        std::shuffle(all.begin(), all.end(), random);
        all.resize(std::min(all.size(), std::uniform_int_distribution<std::size_t>(1, most)(random)));
        return all;
    }
};

TEST_F(MixedUndoTest, TwentySeededSequencesOfThirtyMixedStepsUndoneToTheStartGiveTheFirstDocumentBack)
{
    rectangle("a", 10, 10);
    rectangle("b", 200, 50);
    rectangle("c", 400, 300);
    const auto first = document();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        int recorded = 0;
        std::vector<std::string> states, names;
        for (int step = 0; step < 30; ++step) {
            auto run = [&](const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command) {
                states.push_back(document());
                names.push_back(foundation::riaFramework::commands::CommandManager::commandName(*command));
                commands().invokeCommand(command);
                // A command that refuses (a group of one view) leaves no history entry to undo.
                if (commands().getLastCommand() != command) {
                    states.pop_back();
                    names.pop_back();
                    return;
                }
                ++recorded;
            };
            const bool any = !views().empty();
            switch (std::uniform_int_distribution<int>(0, 7)(random)) {
            case 0:
                run(std::make_shared<CreateRectangleCommand>(
                    std::uniform_int_distribution<int>(0, 600)(random), 40.0 * step / 3, 80, 60));
                break;
            case 1:
                if (any)
                    run(std::make_shared<DeleteCommand>(some(random, 2)));
                break;
            case 2:
                if (views().size() > 1)
                    run(std::make_shared<CreateGroupCommand>(some(random, 3)));
                break;
            case 3: {
                Views groups;
                for (const auto& view : views())
                    if (dynamic_cast<riaFramework::views::shapes::IShapeViewGroup*>(view.get()))
                        groups.push_back(view);
                if (!groups.empty())
                    run(std::make_shared<UngroupCommand>(Views{groups.front()}));
                break;
            }
            case 4:
                if (any) {
                    static const std::string* kinds[] = {&ArrangeActions::BRING_TO_FRONT,
                        &ArrangeActions::SEND_TO_BACK, &ArrangeActions::BRING_FORWARD, &ArrangeActions::SEND_BACKWARD,
                        &ArrangeActions::FLIP_HORIZONTAL, &ArrangeActions::FLIP_VERTICAL};
                    run(std::make_shared<ArrangeObjectCommand>(
                        some(random, 2), *kinds[std::uniform_int_distribution<int>(0, 5)(random)]));
                }
                break;
            case 5:
                if (any) {
                    // Copying stays out of the history; the paste is the step.
                    commands().invokeCommand(std::make_shared<CopyCommand>(some(random, 2)), true, true, false);
                    run(std::make_shared<PasteCommand>());
                }
                break;
            case 6:
                if (any)
                    run(std::make_shared<CutCommand>(some(random, 1)));
                break;
            default:
                if (!Clipboard::instance().shapes().empty())
                    run(std::make_shared<PasteCommand>());
                break;
            }
        }
        EXPECT_GT(recorded, 8);
        // Each undo gives back the document its command found.
        while (commands().isUndoable()) {
            ASSERT_TRUE(commands().undo());
            const bool same = document() == states.back();
            EXPECT_TRUE(same) << "undo of " << names.back() << ", step " << states.size();
            states.pop_back();
            names.pop_back();
            if (!same)
                break;
        }
        if (states.empty()) {
            EXPECT_EQ(document(), first);
        }
        commands().reset();
    }
}

}  // namespace
