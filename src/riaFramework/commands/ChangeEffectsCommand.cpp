#include "riaFramework/commands/ChangeEffectsCommand.h"

#include "platform/runtime/Scheduler.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"

#include <charconv>

namespace riaFramework::commands {

namespace {

// Every view, a group replaced by its members at every depth.
CommandBaseVisual::Views expandGroups(const CommandBaseVisual::Views& views)
{
    CommandBaseVisual::Views out;
    for (const auto& view : views) {
        if (auto group = std::dynamic_pointer_cast<views::shapes::ShapeViewGroup>(view)) {
            const auto members = group->allGroupedShapeViews();
            out.insert(out.end(), members.begin(), members.end());
        } else if (view) {
            out.push_back(view);
        }
    }
    return out;
}

}  // namespace

ChangeEffectsCommand::ChangeEffectsCommand(const Views& views, std::string effect)
    : m_newValue(std::move(effect))
{
    m_shapeViews = expandGroups(views);
}

bool ChangeEffectsCommand::initialize()
{
    for (const auto& view : m_shapeViews)
        if (const auto shape = view->shape())
            m_oldValues[view] = shape->effects();
    return true;
}

bool ChangeEffectsCommand::execute()
{
    int32_t effect = 0;
    std::from_chars(m_newValue.data(), m_newValue.data() + m_newValue.size(), effect);
    for (const auto& view : m_shapeViews)
        if (const auto shape = view->shape())
            shape->setEffects({effect});
    std::weak_ptr<views::ArtCanvas> canvas = m_canvas;
    platform::runtime::Scheduler::callLater([canvas] {
        if (const auto target = canvas.lock())
            target->setFocus();
    });
    return true;
}

bool ChangeEffectsCommand::unExecute()
{
    for (const auto& view : m_shapeViews) {
        const auto shape = view->shape();
        const auto old = m_oldValues.find(view);
        if (shape && old != m_oldValues.end())
            shape->setEffects(old->second);
    }
    return true;
}

}  // namespace riaFramework::commands
