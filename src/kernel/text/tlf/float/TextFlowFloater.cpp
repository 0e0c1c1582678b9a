/*
 * Arranges one flow around obstacles by splitting it into a chain of containers: one above an
 * obstacle where there is room, one or more beside it and one below, which the next obstacle
 * splits again. A layout pass resets the two controller indexes, searches the flow for pictures
 * while the chain is still empty, and takes the obstacles in list order, because each position
 * depends on what was composed before it. Surplus containers are then dropped and the rest
 * updated. A second way in ignores obstacles and gives each container a ready-made strip.
 */
#include "kernel/text/tlf/float/TextFlowFloater.h"

#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/FlowComposer.h"

#include <algorithm>
#include <cmath>

namespace kernel::text::tlf::floating {

using platform::text::flow::ContainerController;
using platform::text::flow::ContainerControllerPtr;
using platform::text::flow::FlowComposer;
using platform::text::flow::FlowElement;
using platform::text::flow::FlowKind;

namespace {

// Compares exactly. getFloatAreasForAroundObstacle also uses it to skip the obstacle it is asked
// about, so another obstacle with an identical rectangle is skipped there as well.
bool sameRectangle(const TextFlowFloater::Rectangle& a, const TextFlowFloater::Rectangle& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

TextFlowFloater::TextFlowFloater(platform::text::flow::TextFlowPtr flow, platform::display::DisplayObjectContainer* parent)
    : m_flow(std::move(flow)), m_parent(parent)
{
}

// Creates the flow's composer on first use, so the flow must not be null here.
FlowComposer& TextFlowFloater::composer() const
{
    if (!m_flow->flowComposer())
        m_flow->setFlowComposer(std::make_shared<FlowComposer>());
    return *m_flow->flowComposer();
}

bool TextFlowFloater::addAbsoluteObstacles(std::vector<Rectangle>* rectangles, double width)
{
    auto removeAbsolute = [&] {
        std::erase_if(m_obstacles, [](const Obstacle& o) { return o.type == Obstacle::OBSTACLE_ABSOLUTE; });
    };
    if (!rectangles) {
        const bool changed = m_previousAbsouluteObstacles.has_value();
        removeAbsolute();
        m_previousAbsouluteObstacles.reset();
        return changed;
    }
    // The remembered rectangles are the padded ones. A caller that passes back the list this
    // method has already padded therefore compares equal, and nothing is padded twice.
    if (m_previousAbsouluteObstacles && m_previousAbsouluteObstacles->size() == rectangles->size()) {
        bool same = true;
        for (std::size_t i = rectangles->size(); same && i-- > 0;)
            same = sameRectangle((*rectangles)[i], (*m_previousAbsouluteObstacles)[i]);
        if (same)
            return false;
    }
    removeAbsolute();
    bool changed = false;
    for (auto& r : *rectangles) {
        // With a padding of 10, a rectangle at 100, 50 of size 40 by 20 becomes one at 90, 40 of
        // size 60 by 40.
        const Rectangle padded(r.x - OBSTACLE_PADDING, r.y - OBSTACLE_PADDING, r.width + 2 * OBSTACLE_PADDING,
            r.height + 2 * OBSTACLE_PADDING);
        r = padded;
        // Only a rectangle reaching more than 2 into the text width becomes an obstacle: at width
        // 400, one starting at 398 is left out. It is still remembered below for the next
        // comparison.
        if (padded.x + 2 < width && padded.right() - 2 > 0) {
            Obstacle o;
            o.rectangle = padded;
            o.type = Obstacle::OBSTACLE_ABSOLUTE;
            m_obstacles.push_back(o);
            changed = true;
        }
    }
    // Nothing was added, but the rectangles of the last call may have been obstacles, so their
    // disappearance counts as a change.
    if (m_obstacles.empty() && m_previousAbsouluteObstacles && !m_previousAbsouluteObstacles->empty())
        changed = true;
    m_previousAbsouluteObstacles = *rectangles;
    return changed;
}

void TextFlowFloater::floatText(double width, double height)
{
    m_lastRenderedController = 0;
    m_lastFloatedController = 0;
    m_hasOnlyAbsoluteObstacles = false;
    auto& chain = composer();
    // Pictures are searched only while the chain is empty. Later passes reuse the obstacles
    // already found, which would otherwise be added again each time.
    if (chain.numControllers() == 0) {
        getOrCreateController(0);
        if (m_flow->numChildren() > 0)
            findFloatingObstacles();
    }
    if (!m_obstacles.empty()) {
        if (m_previousAbsouluteObstacles && m_obstacles.size() > m_previousAbsouluteObstacles->size())
            composeInitialize(width);
        else
            m_hasOnlyAbsoluteObstacles = true;
        for (auto& obstacle : m_obstacles) {
            if (obstacle.element()) {
                // A picture's place follows from the line that holds it, and the containers set up
                // for earlier obstacles have moved the lines, so the flow is composed again for
                // each picture.
                chain.compose();
                const auto* line = chain.findLineAtPosition(obstacle.element()->getAbsoluteStart());
                if (!line || !line->controller)
                    throw std::runtime_error("The line of a floated picture has no container");
                const int index = chain.getControllerIndex(line->controller);
                // The line's y counts from its container, so the container's own y is added to get
                // a position in the parent.
                obstacle.rectangle = getPlaceHolder(obstacle, line->y + line->controller->container()->y(), width);
                updateControllersForObstacle(obstacle, index, width);
            } else
                updateControllersForObstacle(obstacle, m_lastRenderedController, width);
        }
        removeUnusedControllers();
        chain.getControllerAt(chain.numControllers() - 1)->container()->graphics().clear();
    } else {
        ContainerControllerPtr controller;
        if (chain.numControllers() == 1)
            controller = chain.getControllerAt(0);
        else {
            removeUnusedControllers();
            controller = chain.getControllerAt(chain.numControllers() - 1);
        }
        // Without obstacles a single container takes all the text; a height left at its NaN
        // default becomes 10000.
        updateControllerBounds(*controller, Rectangle(0, 0, width, std::isnan(height) ? 10000 : height));
        controller->container()->graphics().clear();
    }
    cleanStringImgSource();
    chain.updateAllControllers();
}

TextFlowFloater::Rectangle TextFlowFloater::getPlaceHolder(const Obstacle& obstacle, double lineTop, double width) const
{
    const auto& geometry = obstacle.model->floatObstacleModel();
    const double w = geometry.width(), h = geometry.height();
    const double x = obstacle.type == Obstacle::OBSTACLE_FLOAT_LEFT ? 0 : width - w;
    return Rectangle(x, lineTop, w, h);
}

void TextFlowFloater::updateControllerBounds(ContainerController& controller, const Rectangle& r)
{
    controller.setCompositionSize(r.width, r.height);
    controller.container()->setX(r.x);
    controller.container()->setY(r.y);
}

// Does nothing while m_hasOnlyAbsoluteObstacles is set; getOrCreateController skips its damage
// call under the same flag.
void TextFlowFloater::composeUpTo(int index)
{
    if (!m_hasOnlyAbsoluteObstacles)
        composer().composeToController(index);
}

double TextFlowFloater::contentBottom(const ContainerController& controller) const
{
    return controller.getContentBounds().height + controller.container()->y();
}

// Sets the containers around one obstacle, beginning at index start. An area at y 0 leaves no room
// above, so the first container goes beside the obstacle. A single lower area first cuts the
// current container off at the obstacle's top: with the container at y 50 and the obstacle at 200,
// its height becomes 150. Several areas mean an overlap with another obstacle, so the container
// last placed beside one is resized and reused.
void TextFlowFloater::updateControllersForObstacle(const Obstacle& obstacle, int start, double width)
{
    const Rectangle r = *obstacle.rectangle;
    const auto areas = getFloatAreasForAroundObstacle(r, width);
    int cursor = start;
    double bottom = 0;
    if (areas.front().y == 0)
        cursor = std::max(cursor, 0);
    else if (areas.size() == 1) {
        auto above = getOrCreateController(cursor);
        const auto& sprite = *above->container();
        updateControllerBounds(*above, Rectangle(sprite.x(), sprite.y(), width, r.y - sprite.y()));
        composeUpTo(cursor);
        bottom = contentBottom(*above);
        ++cursor;
    } else
        cursor = m_lastFloatedController;
    for (const auto& area : areas) {
        auto beside = getOrCreateController(cursor);
        updateControllerBounds(*beside, area);
        composeUpTo(cursor);
        m_lastFloatedController = cursor;
        // The text below starts below the band even where the band's lines end short of it.
        bottom = std::max(contentBottom(*beside), area.bottom());
        ++cursor;
    }
    auto below = getOrCreateController(cursor);
    // The height of 1000 is provisional: if another obstacle follows, this container is the one
    // cut off above it, through m_lastRenderedController.
    updateControllerBounds(*below, Rectangle(0, bottom + getFirstLineHeightOffset(), width, 1000));
    composeUpTo(cursor);
    m_lastRenderedController = cursor;
}

std::vector<TextFlowFloater::Rectangle> TextFlowFloater::getFloatAreasForAroundObstacle(const Rectangle& r, double w) const
{
    std::vector<Rectangle> areas;
    for (const auto& other : m_obstacles) {
        if (!other.rectangle || sameRectangle(*other.rectangle, r))
            continue;
        const Rectangle& o = *other.rectangle;
        // Only an obstacle that starts higher and still reaches past the top of r shares its band.
        if (!(o.y < r.y && r.y < o.bottom()))
            continue;
        // Two areas arise per overlap: the band above r, then the band beside both. At width 500,
        // with one obstacle at 0, 100 of size 120 by 80 and r at 380, 140 of size 120 by 60, they
        // are 130, 100 of size 370 by 40 and 120, 140 of size 260 by 60.
        const double x1 = o.right() + 10;
        areas.emplace_back(x1, o.y, w - x1, r.y - o.y);
        double x, width;
        if ((o.x < 30 && r.x < 30) || r.x < o.right()) {
            x = std::max(o.right(), r.right());
            width = w - x;
        } else if (o.right() == w && r.right() == w) {
            // Both touch the right edge, so the wider one limits the text: widths 120 and 160 at a
            // text width of 500 leave 340.
            x = 0;
            width = w - std::max(r.width, o.width);
        } else {
            x = o.right();
            width = r.x - o.right();
        }
        areas.emplace_back(x, r.y, width, r.height);
    }
    if (!areas.empty())
        return areas;
    Rectangle area;
    // Text runs on one side only. An obstacle starting before 30 counts as standing at the left
    // edge; for any other the text stays to its left, so an obstacle from 200 to 300 gives an area
    // 200 wide and the space to its right stays empty.
    if (r.x < 30) {
        area.x = r.right();
        area.width = w - r.right();
    } else {
        area.x = 0;
        area.width = std::min(r.x, w);
    }
    area.y = std::max(0.0, r.y);
    // Less than 15 above the obstacle is too little for a container, so the area is pulled up to
    // 0, the value updateControllersForObstacle tests for. An obstacle at y 10 with height 40
    // gives an area of height 50.
    if (area.y < 15) {
        area.y = 0;
        area.height = std::max(r.height, r.bottom());
    } else
        area.height = std::min(r.height, r.bottom());
    areas.push_back(area);
    return areas;
}

double TextFlowFloater::getFirstLineHeightOffset() const
{
    const auto* line = composer().getLineAt(0);
    auto first = m_flow->getChildAt(0);
    if (!line || !first)
        return 0;
    const auto lineHeight = first->computedFormat().measure("lineHeight");
    if (!lineHeight)
        return 0;
    // The line height is taken as a percentage of the text height: 120 with a text height of 20
    // gives 24 - 20 + 1 = 5.
    return *lineHeight * line->textHeight / 100 - line->textHeight + 1;
}

ContainerControllerPtr TextFlowFloater::getOrCreateController(int index)
{
    auto& chain = composer();
    // An index past the end appends just one container, whatever the gap, so callers must go up in
    // steps of one.
    if (index >= 0 && chain.numControllers() > index)
        return chain.getControllerAt(index);
    int32_t start = 0;
    if (chain.numControllers() > 0) {
        const auto last = chain.getControllerAt(chain.numControllers() - 1);
        // Read before the new controller is appended, because that one then becomes the last.
        start = last->absoluteStart() + last->textLength();
    }
    auto sprite = std::make_shared<platform::display::Sprite>();
    if (m_parent)
        m_parent->addChild(sprite);
    auto controller = std::make_shared<ContainerController>(sprite);
    const std::string policy = m_multiline ? ContainerController::SCROLL_OFF : ContainerController::SCROLL_AUTO;
    controller->setHorizontalScrollPolicy(policy);
    controller->setVerticalScrollPolicy(policy);
    chain.addController(controller);
    if (!m_hasOnlyAbsoluteObstacles)
        chain.damage(0, start);
    return controller;
}

void TextFlowFloater::findFloatingObstacles()
{
    // Depth first, in order: a division's content comes before what follows it.
    std::vector<std::pair<const FlowElement*, std::size_t>> stack{{m_flow.get(), 0}};
    while (!stack.empty()) {
        auto& [group, next] = stack.back();
        if (next >= group->children().size()) {
            stack.pop_back();
            continue;
        }
        // The position is advanced before a division is pushed: pushing may move the stack's
        // storage and invalidate both references, so they must not be used after it.
        const auto child = group->children()[next++];
        if (child->kind() == FlowKind::DIV && child->numChildren() > 0) {
            stack.emplace_back(child.get(), 0);
            continue;
        }
        if (!child->isParagraph())
            continue;
        for (const auto& leaf : child->children()) {
            if (leaf->kind() != FlowKind::INLINE_GRAPHIC)
                continue;
            // The id is the image's uid, as ContentSectionImporter sets it on the placeholder.
            auto model = dataModel::ObjectFactory::getObjectAs<contentModels::AbstractMediaModel>(leaf->id());
            if (!model)
                continue;
            const auto& geometry = model->floatObstacleModel();
            if (geometry.getFloat() != "none") {
                Obstacle o(leaf);
                o.model = model;
                o.type = geometry.getFloat();
                m_obstacles.push_back(o);
            } else {
                // A picture that does not float stays in its line and gets its real size here; the
                // importer creates it with size 0.
                leaf->setGraphicWidth(geometry.width());
                leaf->setGraphicHeight(geometry.height());
            }
        }
    }
}

void TextFlowFloater::removeController(int index)
{
    auto& chain = composer();
    auto controller = chain.getControllerAt(index);
    if (!controller)
        return;
    // The sprite is taken out only if it still belongs to this parent, as it may have been moved
    // elsewhere.
    if (m_parent && controller->container()->parent() == m_parent)
        m_parent->removeChild(controller->container().get());
    chain.removeControllerAt(index);
}

void TextFlowFloater::removeUnusedControllers()
{
    try {
        auto& chain = composer();
        if (m_obstacles.empty()) {
            while (chain.numControllers() > 1)
                removeController(chain.numControllers() - 1);
            return;
        }
        for (int i = 1; i < chain.numControllers();) {
            const auto previous = chain.getControllerAt(i - 1), current = chain.getControllerAt(i);
            // A container of height 0 that starts at the same character as the one before it is
            // surplus. After a removal the next one slides to index i, so i stays.
            if (current->absoluteStart() == previous->absoluteStart() && current->compositionHeight() == 0)
                removeController(i);
            else
                ++i;
        }
    } catch (const std::exception&) {
        // The clean-up is best effort.
    }
}

// Gives the text the full width and composes it once before floatText looks for the lines of the
// pictures.
void TextFlowFloater::composeInitialize(double width)
{
    auto& chain = composer();
    if (chain.numControllers() > 1) {
        auto second = chain.getControllerAt(1);
        second->setCompositionSize(width, second->container()->y() + second->container()->height());
        chain.composeToController(1);
    } else {
        chain.getControllerAt(0)->setCompositionSize(width, 1000);
        chain.compose();
    }
}

void TextFlowFloater::cleanStringImgSource()
{
    std::vector<FlowElement*> stack{m_flow.get()};
    while (!stack.empty()) {
        FlowElement* e = stack.back();
        stack.pop_back();
        if (e->kind() == FlowKind::INLINE_GRAPHIC && !e->sourceURL().empty())
            e->clearSource();
        for (const auto& child : e->children())
            stack.push_back(child.get());
    }
}

// The strips are filled in list order, one container each; width and height are not used. With no
// strips, one existing container is kept and its bounds stay as they were.
void TextFlowFloater::wrapBubblesText(double, double, const std::vector<Rectangle>& strips)
{
    m_textContainers = strips;
    m_textContainersLength = strips.size();
    auto& chain = composer();
    const int count = static_cast<int>(strips.size());
    if (chain.numControllers() != count) {
        while (chain.numControllers() > count && chain.numControllers() > 1)
            removeController(chain.numControllers() - 1);
        for (int i = 0; i < count; ++i)
            getOrCreateController(i);
    }
    for (int i = 0; i < count; ++i)
        updateControllerBounds(*chain.getControllerAt(i), strips[static_cast<std::size_t>(i)]);
    chain.updateAllControllers();
}

void TextFlowFloater::setTextFlow(platform::text::flow::TextFlowPtr flow)
{
    // This must happen before m_flow changes, because removeController reaches the chain through
    // m_flow.
    if (m_flow && m_flow->flowComposer()) {
        auto& chain = *m_flow->flowComposer();
        while (chain.numControllers() > 0)
            removeController(chain.numControllers() - 1);
    }
    // Obstacles without an element came from outside and also apply to the new flow.
    std::erase_if(m_obstacles, [](const Obstacle& o) { return o.element() != nullptr; });
    m_flow = std::move(flow);
}

}  // namespace kernel::text::tlf::floating
