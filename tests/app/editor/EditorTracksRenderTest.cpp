// The movie editor's tracks as the window shows them: the stage drawn frame after frame, only where it changed,
// holds the clip renderers, and after edits its pixels are those of the stage drawn whole afresh.

#include "app/editor/EditorScreen.h"
#include "app/editor/EditorTimeline.h"
#include "app/editor/MovieEditor.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"

#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "kernel/events/MediaClipEvent.h"

// Opens applications::cinefold::gui: after the headers that name ::gui unqualified.
#include "EditorStageTest.h"

#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using applications::cinefold::itemRenderer::ClipItemRenderer;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

const std::string HEAD = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                         "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
                         "tovrand:themeContentItemId=\"0\"><head/><body><par>"
                         "<seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" "
                         "tovrand:layerLock=\"false\" tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Video\" "
                         "tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\">";
const std::string TAIL = "</seq></par></body></smil>";

std::string videoClip(const std::string& name, const std::string& uid, const std::string& dur)
{
    return "<video tovrand:objectType=\"content_video_h264\" tovrand:logicalName=\"" + name + "\" tovrand:uid=\"" + uid +
           "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" dur=\"" + dur + "\"/>";
}

// The clip renderers below `from` that are shown, in the order of the display list.
void shownRenderers(const std::shared_ptr<DisplayObject>& from, std::vector<std::shared_ptr<ClipItemRenderer>>& out)
{
    if (!from->visible())
        return;
    if (auto renderer = std::dynamic_pointer_cast<ClipItemRenderer>(from); renderer && renderer->clip())
        out.push_back(renderer);
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from))
        for (int i = 0; i < container->numChildren(); ++i)
            shownRenderers(container->getChildAt(i), out);
}

class EditorTracksRenderTest : public editortest::EditorStageTest {
protected:
    void beforeBuild() override
    {
        server().handle("GET", "/content/xml", [](const test::Request& request) {
            const std::string name = logicalNameOf(request);
            return name.rfind("item", 0) == 0 ? videoItem(name) : test::Response::notFound();
        });
    }

    // The frame as the window's render step leaves it: only the changed areas drawn again.
    void presentChanges()
    {
        stage->renderChanges();
    }

    // The first pixel where the frame differs from the stage drawn whole into a bitmap of its own (without the
    // record and the buffers the stage keeps between frames), as "x,y".
    std::string differenceFromAFullDraw() const
    {
        auto fresh = BitmapData::create(stage->stageWidth(), stage->stageHeight(), false, stage->color());
        platform::display::Renderer::draw(*stage, *fresh, platform::display::geom::Matrix(), platform::display::geom::ColorTransform(),
            platform::display::BlendMode::NORMAL, std::nullopt, false);
        const auto& full = fresh->pixels().pixels;
        const auto& shown = stage->frame()->pixels().pixels;
        for (std::size_t i = 0; i < full.size(); ++i)
            if (shown[i] != full[i])
                return std::to_string(i % stage->stageWidth()) + "," + std::to_string(i / stage->stageWidth());
        return "";
    }

    // Whether the frame shows the renderer: hiding it changes the pixel at the middle of its bounds.
    bool shows(ClipItemRenderer& renderer)
    {
        const auto bounds = renderer.getBounds(stage.get());
        const int x = static_cast<int>(bounds.x + bounds.width / 2), y = static_cast<int>(bounds.y + bounds.height / 2);
        if (bounds.width <= 0 || x < 0 || y < 0 || x >= stage->stageWidth() || y >= stage->stageHeight())
            return false;
        const uint32_t with = stage->frame()->getPixel32(x, y);
        renderer.setVisible(false);
        presentChanges();
        const uint32_t without = stage->frame()->getPixel32(x, y);
        renderer.setVisible(true);
        presentChanges();
        return with != without;
    }

    void expectTracksShown(std::size_t clips)
    {
        std::vector<std::shared_ptr<ClipItemRenderer>> renderers;
        shownRenderers(stage, renderers);
        ASSERT_EQ(renderers.size(), clips);
        for (const auto& renderer : renderers)
            EXPECT_TRUE(shows(*renderer)) << "the clip " << renderer->clip()->uid() << " is not drawn";
        EXPECT_EQ(differenceFromAFullDraw(), "");
    }
};

TEST_F(EditorTracksRenderTest, TheTracksShowTheirClipsThroughEditsAsAFullDrawDoes)
{
    presentChanges();  // the empty editor's first frame
    std::ofstream(folder / "in/movie.smil")
        << HEAD + videoClip("item1", "v1", "00:04.000") + videoClip("item2", "v2", "00:02.000") + TAIL;
    openFile(folder / "in/movie.smil");
    presentChanges();
    expectTracksShown(2);

    // A split puts a new renderer on the track after the first frames.
    const auto clips = editor->screen()->timeline()->dataProvider()->source();
    ASSERT_EQ(clips.size(), 2u);
    editor->player()->controller()->context()->setModel(clips.front());
    applications::cinefold::data::ModelLocator::getInstance().setMarkerPosition(1600);
    editor->screen()->timeline()->timelineController()->dispatchEvent(std::make_shared<kernel::events::MediaClipEvent>(
        applications::cinefold::controllers::TimelineController::ON_SPLIT_CLICKED));
    settle();
    presentChanges();
    expectTracksShown(3);

    // Its undo takes it away again.
    ASSERT_TRUE(editor->factory()->commandManager()->undo());
    settle();
    presentChanges();
    expectTracksShown(2);
}

}  // namespace
