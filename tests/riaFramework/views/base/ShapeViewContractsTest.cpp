#include "platform/display/Sprite.h"
#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/IShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/IShapeViewVideo.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace shapes = riaFramework::views::shapes;
using riaFramework::data::IShape;

// IShapeView is a virtual base so that it merges with the one the derived interfaces bring along.
// Two copies would make the conversion to shared_ptr<IShapeView> in the tests ambiguous, and they
// would not compile.
struct ViewBase : platform::display::Sprite, virtual shapes::IShapeView {
    std::shared_ptr<IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<IShape>) override {}
};

// The empty body is part of the check: the type can be instantiated only while the interfaces
// supply defaults for all that ViewBase leaves open.
struct GroupView : ViewBase, shapes::IShapeViewGroup {};

struct AudioView : ViewBase, riaFramework::data::IPlayableShape {
    void stop() override { ++stops; }
    int stops = 0;
};

struct FlowTextView : ViewBase, shapes::IShapeViewTLFEditor {
    std::string htmlText() const override { return markup; }
    void setHtmlText(const std::string& value) override { markup = value; }
    bool isEditing() const override { return false; }
    Views innerTextViews() const override { return {}; }
    double getScale() const override { return 1; }
    void forceUpdate() override {}
    double getInlineTextDescent() override { return 0; }
    std::string textToSpeech() const override { return markup; }
    std::string markup;
};

TEST(ShapeViewContracts, AGroupViewIsATextViewGroupEvenWithoutTextViews)
{
    std::shared_ptr<shapes::IShapeView> view = std::make_shared<GroupView>();

    auto asText = std::dynamic_pointer_cast<shapes::ITextView>(view);
    auto asTextGroup = std::dynamic_pointer_cast<shapes::ITextViewGroup>(view);
    ASSERT_TRUE(asText);
    ASSERT_TRUE(asTextGroup);
    EXPECT_TRUE(asTextGroup->textViews().empty());
    EXPECT_EQ(asText->htmlText(), "");
    // The view must report itself as its display object, not a separate one.
    EXPECT_EQ(view->displayObject(), dynamic_cast<platform::display::DisplayObject*>(view.get()));
}

TEST(ShapeViewContracts, AnAudioViewIsPlayableButNoVideoView)
{
    auto audio = std::make_shared<AudioView>();
    std::shared_ptr<shapes::IShapeView> view = audio;

    auto playable = std::dynamic_pointer_cast<riaFramework::data::IPlayableShape>(view);
    ASSERT_TRUE(playable);
    playable->stop();
    EXPECT_EQ(audio->stops, 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<shapes::IShapeViewVideo>(view));
}

TEST(ShapeViewContracts, AFlowTextViewHoldsOneTextContainer)
{
    auto flow = std::make_shared<FlowTextView>();
    std::shared_ptr<shapes::IShapeView> view = flow;

    // Reached as a text container through either of its text bases, it is the same one.
    auto container = std::dynamic_pointer_cast<riaFramework::data::ITextContainer>(view);
    ASSERT_TRUE(container);
    container->setHtmlText("<p>A</p>");
    EXPECT_EQ(std::dynamic_pointer_cast<riaFramework::data::ITLFContainer>(view)->htmlText(), "<p>A</p>");
    EXPECT_EQ(std::dynamic_pointer_cast<shapes::ITextView>(view)->htmlText(), "<p>A</p>");
    EXPECT_FALSE(view->focusEnabled());
}

}  // namespace
