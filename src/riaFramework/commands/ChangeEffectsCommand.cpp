/*
 * Replaces the effect list of a set of shapes and can put the former lists back. The constructor
 * fixes the views, group members included. initialize must run before the first execute, because
 * it reads the lists that unExecute restores. Each execute replaces a shape's whole list with a
 * single entry.
 */
#include "riaFramework/commands/ChangeEffectsCommand.h"

#include "platform/runtime/Scheduler.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <charconv>

namespace riaFramework::commands {


ChangeEffectsCommand::ChangeEffectsCommand(const Views& views, std::string effect)
    : m_newValue(std::move(effect))
{
    m_shapeViews = expandGroups(views, [](const ViewPtr&) { return true; });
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
    // Parsing stops at the first character that is not part of the number, and text that does not
    // begin with one leaves 0.
    int32_t effect = 0;
    std::from_chars(m_newValue.data(), m_newValue.data() + m_newValue.size(), effect);
    for (const auto& view : m_shapeViews)
        if (const auto shape = view->shape())
            shape->setEffects({effect});
    // The deferred call holds the canvas weakly, so a canvas released before it runs is skipped.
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
