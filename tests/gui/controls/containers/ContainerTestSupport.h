/*
 * Supplies the container and renderer tests with named data objects, readers for what a renderer
 * currently shows, a frame runner and an event recorder. Names become Clips, each wrapped in a
 * DataItem and a Variant, and collected in a data provider. After a layout has run, shownName()
 * reads the same name back through the renderer, so a test can compare order and content as plain
 * strings.
 */
#pragma once

#include "gui/controls/containers/AbstractContainer.h"
#include "gui/controls/itemRenderers/SequenceItemRenderer.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/events/ItemEvent.h"
#include "gui/interfaces/IHomePosition.h"
#include "gui/interfaces/ISelectable.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/IBaseObject.h"
#include "platform/ui/ClassFactory.h"

#include "support/main/ManualClock.h"

#include <memory>
#include <string>
#include <vector>

namespace containertest {

// A data object with its own selection flag.
class Clip : public kernel::dataModel::IBaseObject, public gui::interfaces::ISelectable {
public:
    // m_name is declared before m_uid, so it is already filled when the uid is built from it; the
    // parameter has been moved from by then. A later setLogicalName leaves the uid as it was.
    explicit Clip(std::string name) : m_name(std::move(name)), m_uid("uid-" + m_name) {}
    const std::string& uid() const override { return m_uid; }
    const std::string& logicalName() const override { return m_name; }
    void setLogicalName(const std::string& name) override { m_name = name; }
    bool selected() const override { return m_selected; }
    void setSelected(bool value) override { m_selected = value; }

private:
    std::string m_name;
    std::string m_uid;
    bool m_selected = false;
};

inline platform::core::Variant itemOf(const std::string& name)
{
    return platform::core::Variant::native(
        std::make_shared<kernel::dataModel::DataItem>(nullptr, std::make_shared<Clip>(name)));
}

// Keeps the order of the names. A repeated name gives two separate clips that share a uid.
inline std::shared_ptr<gui::controls::containers::AbstractContainer::DataProvider> itemsNamed(
    const std::vector<std::string>& names)
{
    auto list = std::make_shared<gui::controls::containers::AbstractContainer::DataProvider>();
    for (const auto& name : names)
        list->addItem(itemOf(name));
    return list;
}

// Numbers from 0, so n = 3 gives c0, c1 and c2; n = 0 gives an empty list.
inline std::vector<std::string> namesOf(int n, const std::string& prefix = "c")
{
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

// The name of the clip a renderer shows.
inline std::string shownName(const platform::ui::UIComponentPtr& renderer)
{
    // The cast yields null for a null renderer or one of another type, and both end up as "-",
    // just like a renderer without a data object.
    auto* tile = dynamic_cast<gui::controls::itemRenderers::AbstractItemRenderer*>(renderer.get());
    auto object = tile ? tile->dataObject() : nullptr;
    return object ? object->logicalName() : std::string("-");
}

// Reads the translation of the matrix, so a test sees the momentary position during a tween. A
// tile still at scale 0 therefore reports its centre.
inline double drawnX(const platform::ui::UIComponentPtr& renderer) { return renderer->matrix().tx; }
inline double drawnY(const platform::ui::UIComponentPtr& renderer) { return renderer->matrix().ty; }

// Runs frames until the tween engine stops (at most `limit`); answers the frames run.
inline int settle(test::ManualClock& clock, int limit = 40)
{
    int frames = 0;
    // Tested before the first frame, so an idle engine gives 0. A result equal to `limit` can mean
    // that the tween was still running.
    while (gui::controls::layout::LayoutEngine::getInstance().animating() && frames < limit) {
        clock.advanceFrames(1);
        ++frames;
    }
    return frames;
}

// Records item events as "type new old".
struct EventLog {
    std::vector<std::string> lines;
    std::vector<gui::events::ItemEvent> events;

    // The handlers capture this log by address, so it must stay in place for as long as the target
    // can raise events.
    void listen(platform::core::IEventDispatcher& target)
    {
        using gui::events::ItemEvent;
        for (const auto& type : {ItemEvent::ITEM_SELECT, ItemEvent::ITEM_CLICK, ItemEvent::ITEM_START_DRAG,
                 ItemEvent::ITEM_END_DRAG, ItemEvent::ITEM_MOVE, ItemEvent::ITEM_COPY})
            target.addEventListener(type, [this](ItemEvent& e) {
                lines.push_back(e.type() + " " + text(e.newItemIndex) + " " + text(e.oldItemIndex));
                events.push_back(e);
            });
    }
    static std::string text(double value)
    {
        // NaN is the one value unequal to itself; it marks an index the event does not carry and
        // prints as "-". A move from 1 to 3 thus reads "itemMove 3 1".
        return value != value ? "-" : std::to_string(static_cast<int>(value));
    }
};

}  // namespace containertest
