#include "gui/utils/AdvancedCursorManager.h"

#include "platform/display/Shape.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using gui::utils::AdvancedCursorManager;
using platform::ui::ClassFactory;
using platform::ui::CursorManager;
using platform::ui::StyleManager;

namespace {

// A picture class whose instances carry the style property's name and measure 10 x 20.
std::shared_ptr<ClassFactory> picture(const std::string& name)
{
    return std::make_shared<ClassFactory>(name, [name] {
        auto shape = std::make_shared<platform::display::Shape>();
        shape->setName(name);
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(0, 0, 10, 20);
        shape->graphics().endFill();
        return std::static_pointer_cast<platform::display::DisplayObject>(shape);
    });
}

class AdvancedCursorManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto declaration = std::make_shared<platform::ui::StyleDeclaration>(AdvancedCursorManager::STYLE_SELECTOR);
        for (const char* name : {"hover", "dragging", "draggingReject", "draggingCopy", "draggingLink", "hResize",
                 "hResizeDragging", "handCursor", "levelAdjust"})
            declaration->setStyle(name, picture(name));
        StyleManager::instance().setStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR, declaration);
    }
    void TearDown() override
    {
        StyleManager::instance().clearStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR);
        AdvancedCursorManager::setInstance(nullptr);
        CursorManager::instance().reset();
    }

    static std::string shown()
    {
        auto cursor = CursorManager::instance().currentCursor();
        return cursor ? cursor->name() : "";
    }
};

// A variant whose own mode, bit 256, takes priority over every base mode.
class LevelCursorManager : public AdvancedCursorManager {
protected:
    std::vector<std::optional<CursorEntry>> createCursors() override
    {
        std::vector<std::optional<CursorEntry>> table;
        table.push_back(createCursor([](int mask) { return (mask & 256) != 0; }, styleDeclaration(), "levelAdjust"));
        for (auto& entry : AdvancedCursorManager::createCursors())
            table.push_back(std::move(entry));
        return table;
    }
};

}  // namespace

TEST_F(AdvancedCursorManagerTest, FirstModeOfTheTableWins)
{
    auto& manager = AdvancedCursorManager::instance();
    manager.addMode(AdvancedCursorManager::HOVER);
    EXPECT_EQ(shown(), "hover");
    manager.addMode(AdvancedCursorManager::DRAGGING);
    EXPECT_EQ(shown(), "dragging");
    manager.addMode(AdvancedCursorManager::DRAGGING_COPY);
    EXPECT_EQ(shown(), "draggingCopy");
    manager.addMode(AdvancedCursorManager::DRAGGING_REJECT);
    EXPECT_EQ(shown(), "draggingReject");
    manager.addMode(AdvancedCursorManager::H_RESIZE);
    EXPECT_EQ(shown(), "hResize");
    manager.removeMode(AdvancedCursorManager::H_RESIZE | AdvancedCursorManager::DRAGGING_REJECT);
    EXPECT_EQ(shown(), "draggingCopy");
    manager.removeMode(AdvancedCursorManager::DRAGGING_COPY);
    EXPECT_EQ(shown(), "dragging");
    manager.removeMode(AdvancedCursorManager::DRAGGING);
    EXPECT_EQ(shown(), "hover");
    manager.removeMode(AdvancedCursorManager::HOVER);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(manager.mode(), 0);
    // One cursor of the manager at most, at the middle priority.
    manager.addMode(AdvancedCursorManager::HAND_CURSOR | AdvancedCursorManager::HOVER);
    EXPECT_EQ(shown(), "handCursor");
    EXPECT_EQ(CursorManager::instance().cursorCount(), 1);
}

TEST_F(AdvancedCursorManagerTest, OffsetsCentredOrGivenOrHandCorner)
{
    auto& manager = AdvancedCursorManager::instance();
    auto& cursors = CursorManager::instance();
    manager.addMode(AdvancedCursorManager::HOVER, 0, 0);
    EXPECT_EQ(cursors.currentCursorXOffset(), -5);
    EXPECT_EQ(cursors.currentCursorYOffset(), -10);

    // A bit already set does nothing, even with a new offset.
    manager.addMode(AdvancedCursorManager::HOVER, 7, 8);
    EXPECT_EQ(cursors.currentCursorXOffset(), -5);

    manager.addMode(AdvancedCursorManager::DRAGGING, 3, 4);
    EXPECT_EQ(shown(), "dragging");
    EXPECT_EQ(cursors.currentCursorXOffset(), 3);
    EXPECT_EQ(cursors.currentCursorYOffset(), 4);

    manager.removeMode(AdvancedCursorManager::DRAGGING);
    manager.addMode(AdvancedCursorManager::HAND_CURSOR);
    EXPECT_EQ(cursors.currentCursorXOffset(), -2);
    EXPECT_EQ(cursors.currentCursorYOffset(), -2);
}

TEST_F(AdvancedCursorManagerTest, UnchangedMaskLeavesOtherCursorsAlone)
{
    auto& manager = AdvancedCursorManager::instance();
    auto& cursors = CursorManager::instance();
    const int other = cursors.setCursor(picture("other"), platform::ui::CursorManagerPriority::HIGH);
    manager.removeMode(AdvancedCursorManager::HOVER);  // not set: no update
    EXPECT_EQ(cursors.currentCursorID(), other);
    manager.addMode(AdvancedCursorManager::HOVER);  // an update clears the whole stack
    EXPECT_EQ(shown(), "hover");
    EXPECT_EQ(cursors.cursorCount(), 1);
}

TEST_F(AdvancedCursorManagerTest, PreventHidesUntilCleared)
{
    auto& manager = AdvancedCursorManager::instance();
    manager.addMode(AdvancedCursorManager::DRAGGING);
    manager.setPrevent(true);
    EXPECT_EQ(shown(), "");
    manager.addMode(AdvancedCursorManager::DRAGGING_LINK);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(CursorManager::instance().cursorCount(), 0);
    manager.setPrevent(false);
    EXPECT_EQ(shown(), "draggingLink");
}

TEST_F(AdvancedCursorManagerTest, NoPictureWithoutDeclarationOrForTtsMode)
{
    auto& manager = AdvancedCursorManager::instance();
    manager.addMode(AdvancedCursorManager::TTS_MODE);
    EXPECT_EQ(shown(), "");

    AdvancedCursorManager::setInstance(nullptr);
    StyleManager::instance().clearStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR);
    auto& bare = AdvancedCursorManager::instance();
    EXPECT_EQ(bare.styleDeclaration(), nullptr);
    bare.addMode(AdvancedCursorManager::HOVER | AdvancedCursorManager::DRAGGING);
    EXPECT_EQ(bare.mode(), 3);
    EXPECT_EQ(shown(), "");
}

TEST_F(AdvancedCursorManagerTest, MissingPictureSkipsItsEntry)
{
    StyleManager::instance().getStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR)->clearStyle("draggingCopy");
    auto& manager = AdvancedCursorManager::instance();
    manager.addMode(AdvancedCursorManager::DRAGGING | AdvancedCursorManager::DRAGGING_COPY);
    EXPECT_EQ(shown(), "dragging");
}

TEST_F(AdvancedCursorManagerTest, VariantEntryGoesFirst)
{
    AdvancedCursorManager::setInstance(std::make_shared<LevelCursorManager>());
    auto& manager = AdvancedCursorManager::instance();
    ASSERT_EQ(manager.cursors().size(), 9u);
    manager.addMode(AdvancedCursorManager::H_RESIZE | 256);
    EXPECT_EQ(shown(), "levelAdjust");
    manager.removeMode(256);
    EXPECT_EQ(shown(), "hResize");
}
