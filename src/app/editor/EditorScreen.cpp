#include "app/editor/EditorScreen.h"

#include "app/editor/DrawingModeButtons.h"
#include "app/editor/EditorTimeline.h"

#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"
#include "riaFramework/managers/DrawingManager.h"

#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/events/timeline/ScrubEvent.h"
#include "applications/cinefold/views/ICompositeMediaControllerViewer.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/IRulerViewerBase.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cinefold/views/timeline/Ruler.h"
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"
#include "kernel/events/CustomMediaEvent.h"

#include "platform/text/TextField.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleValue.h"

#include "platform/device/Capabilities.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace app::editor {

EditorScreen::EditorScreen()
    : m_mediaList(std::make_shared<MediaList>()),
      m_drawingModes(std::make_shared<DrawingModeButtons>()),
      m_message(std::make_shared<platform::ui::Label>())
{
    addElement(m_drawingModes);
    addElement(m_mediaList);
    m_message->setStyle("color", platform::ui::StyleValue::color(0xFFB0A0));
    // A long message (a path, a parser's reason) breaks into lines within the side column.
    m_message->setWordWrap(true);
    m_message->setMaxDisplayedLines(MESSAGE_LINES);
    m_message->setShowTruncationTip(true);
    m_message->setVisible(false);
    addElement(m_message);
}

EditorScreen::~EditorScreen()
{
    if (m_timeline && m_timeline->baseResourceViewer())
        m_timeline->baseResourceViewer()->removeEventListener(
            applications::cinefold::views::BaseResourceViewer::RENDERERS_CREATED, this, &EditorScreen::onRenderersCreated);
    for (const auto& [source, type] : m_scrubSources)
        if (auto live = source.lock())
            live->removeEventListener(type, this, &EditorScreen::onScrub);
    if (m_timeline && m_timeline->rulerViewer())
        m_timeline->rulerViewer()->removeEventListener(platform::ui::UIComponent::CREATED, this, &EditorScreen::onRulerViewerCreated);
}

void EditorScreen::setPlayer(std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer> player)
{
    if (m_player)
        removeElement(m_player);
    m_player = std::move(player);
    if (m_player)
        addElement(m_player);
    invalidateDisplayList();
}

void EditorScreen::setMessage(const std::string& text)
{
    m_message->setText(text);
    m_message->setVisible(!text.empty());
    invalidateDisplayList();
}

std::string EditorScreen::message() const
{
    return m_message->visible() ? m_message->text() : std::string();
}

void EditorScreen::measure()
{
    // The screen takes the room its parent gives; what it holds is laid out inside that.
    setMeasuredWidth(0);
    setMeasuredHeight(0);
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void EditorScreen::updateDisplayList(double width, double height)
{
    platform::ui::Group::updateDisplayList(width, height);
    auto& g = graphics();
    g.clear();
    g.beginFill(0x1E1E1E);
    g.drawRect(0, 0, width, height);
    g.endFill();
    if (m_player) {
        m_player->move(0, 0);
        m_player->setActualSize(PLAYER_WIDTH, PLAYER_HEIGHT);
        // The timeline's controls bar and playhead drive the preview: the player's own playhead stays hidden.
        if (auto controls = m_player->mediaControllerViewerAsUIComponent())
            controls->setVisible(false);
    }
    // The side column's rows grow with the density class, as their text does.
    const double scale = static_cast<double>(platform::device::DensityClass::current()) / platform::device::DensityClass::DPI_160;
    const double side = PLAYER_WIDTH + GAP;
    const double sideWidth = std::max(0.0, width - side - GAP);
    m_drawingModes->move(side, GAP);
    m_drawingModes->setActualSize(sideWidth, TOOLS_HEIGHT * scale);
    const double listTop = GAP + (TOOLS_HEIGHT + GAP) * scale;
    // A message takes the room of its lines at the foot of the column; without one the list reaches down there.
    const double messageHeight = m_message->visible()
        ? std::max(MESSAGE_HEIGHT * scale, MESSAGE_LINES * m_message->lineHeight() + 2 * platform::text::TextField::GUTTER)
        : 0;
    m_mediaList->move(side, listTop);
    m_mediaList->setActualSize(sideWidth, std::max(0.0, PLAYER_HEIGHT - listTop - messageHeight - (messageHeight > 0 ? GAP : 0)));
    m_message->move(side, PLAYER_HEIGHT - messageHeight);
    m_message->setActualSize(sideWidth, messageHeight);
    if (m_timeline) {
        m_timeline->move(0, PLAYER_HEIGHT + GAP);
        m_timeline->setActualSize(width, std::max(0.0, height - PLAYER_HEIGHT - GAP));
    }
}

void EditorScreen::buildTimeline(const std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer>& player,
    const std::shared_ptr<applications::cinefold::factory::CinefoldFactory>& factory)
{
    using applications::cinefold::views::TimelineEditorBase;
    // 5. The container with the editor's tracks view, header column and controls bar.
    m_timeline = TimelineEditorBase::make<EditorTimeline>();
    // 6. The player, its surface and its controls, before the container is shown.
    m_timeline->setCanvas(player);
    m_timeline->setMediaContainer(player->compositeContainer());
    m_timeline->setMediaControllerViewer(
        std::dynamic_pointer_cast<applications::cinefold::views::ICompositeMediaControllerViewer>(
            player->mediaControllerViewer()));
    // 7. The factory to the controller and the tracks view.
    m_timeline->timelineController()->setFactory(factory);
    m_timeline->baseResourceViewer()->setFactory(factory);
    // Tracks rebuilt with the clips they were handed: playback follows.
    m_timeline->baseResourceViewer()->addEventListener(
        applications::cinefold::views::BaseResourceViewer::RENDERERS_CREATED, this, &EditorScreen::onRenderersCreated);
    // 8. The controls bar's editor and controller.
    auto bar = m_timeline->timelineControllerViewer();
    bar->setTimelineEditor(m_timeline);
    bar->setTimelineController(m_timeline->timelineController());
    // The ruler's labels keep to the boxes the ruler measures for them, in the toolkit's text size.
    if (const auto& rulerViewer = m_timeline->rulerViewer(); rulerViewer && rulerViewer->ruler())
        rulerViewer->ruler()->setStyle("fontSize", platform::ui::Label::DEFAULT_FONT_SIZE);
    // 10. On the screen.
    addElement(m_timeline);
    // The editor reports presses on the ruler and drags of the playhead; the host moves the playhead. The
    // playhead exists once the ruler viewer has made its children.
    if (const auto& rulerViewer = m_timeline->rulerViewer()) {
        if (rulerViewer->timelineMarker())
            listenForScrubs();
        else
            rulerViewer->addEventListener(platform::ui::UIComponent::CREATED, this, &EditorScreen::onRulerViewerCreated);
    }
    m_drawingModes->setDrawingManager(
        std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(factory->drawingManager()));
    invalidateDisplayList();
}

void EditorScreen::onRulerViewerCreated(platform::core::Event&)
{
    m_timeline->rulerViewer()->removeEventListener(platform::ui::UIComponent::CREATED, this, &EditorScreen::onRulerViewerCreated);
    listenForScrubs();
}

void EditorScreen::listenForScrubs()
{
    using applications::cinefold::events::ScrubEvent;
    const auto& rulerViewer = m_timeline->rulerViewer();
    auto marker = std::dynamic_pointer_cast<platform::core::IEventDispatcher>(rulerViewer->timelineMarker());
    const std::vector<std::pair<std::shared_ptr<platform::core::IEventDispatcher>, std::string>> sources{
        {rulerViewer->ruler(), ScrubEvent::ON_SCRUB_POSITION_CHANGED}, {marker, ScrubEvent::ON_SCRUBBING},
        {marker, ScrubEvent::ON_SCRUB_END}};
    for (const auto& [source, type] : sources)
        if (source) {
            source->addEventListener(type, this, &EditorScreen::onScrub);
            m_scrubSources.emplace_back(source, type);
        }
}

void EditorScreen::onScrub(platform::core::Event& event)
{
    auto* scrub = dynamic_cast<applications::cinefold::events::ScrubEvent*>(&event);
    if (!scrub || !m_timeline)
        return;
    // The playhead moves at once; the player follows with the frame there, when there is one.
    applications::cinefold::data::ModelLocator::getInstance().setMarkerPosition(static_cast<int32_t>(scrub->newPosition));
    m_timeline->baseResourceViewer()->setPlayheadAtPostion(scrub->newPosition);
}

void EditorScreen::onRenderersCreated(platform::core::Event&)
{
    // The tracks were handed the movie's clips without a clip list update, which is what enables playback.
    const auto& smil = applications::cinefold::managers::SMILManagerRegistry::instance().smil();
    const bool clips = smil && smil->dataProvider() && !smil->dataProvider()->source().empty();
    m_timeline->timelineController()->enablePlaybackButtons(clips);
    // A movie just read shows its frame at the playhead at once, not the empty preview's message.
    if (m_showFrame && clips) {
        m_showFrame = false;
        m_timeline->baseResourceViewer()->setPlayheadAtPostion(static_cast<uint32_t>(
            std::max(0, applications::cinefold::data::ModelLocator::getInstance().markerPosition())));
    }
}

void EditorScreen::createInstances(const std::shared_ptr<kernel::content::MediaClip>& clip)
{
    if (m_timeline)
        m_timeline->createInstances(clip);
}

void EditorScreen::clear()
{
    if (m_timeline)
        m_timeline->clear();
}

void EditorScreen::onPositionChange(kernel::events::CustomMediaEvent& event)
{
    if (m_timeline)
        m_timeline->onPositionChange(event);
}

void EditorScreen::invalidate()
{
    m_showFrame = true;
    if (m_timeline)
        m_timeline->invalidate();
    // The media of the movie, each once, drawings left out: what a person drags onto the tracks again.
    std::vector<MediaList::Medium> media;
    std::set<std::string> seen;
    const auto& smil = applications::cinefold::managers::SMILManagerRegistry::instance().smil();
    if (smil && smil->dataProvider())
        for (const auto& clip : smil->dataProvider()->source()) {
            if (!clip || clip->logicalName().empty() || !seen.insert(clip->logicalName()).second)
                continue;
            auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
                clip->logicalName());
            if (model && model->contentType() == "content_drawing")
                continue;
            std::string title = model ? model->title() : std::string();
            if (title.empty())
                title = clip->label();
            media.push_back({clip->logicalName(), title});
        }
    m_mediaList->setMedia(std::move(media));
}

}  // namespace app::editor
