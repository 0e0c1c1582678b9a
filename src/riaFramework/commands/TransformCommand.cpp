/*
 * Writes one of two parallel lists of transform data to a list of objects, entry i of each list
 * belonging to object i. Both lists arrive ready-made in the constructor, so redo and undo set
 * complete states and work out nothing from where the objects are now. Redo also compares the two
 * lists to track which kind of change it made.
 */
#include "riaFramework/commands/TransformCommand.h"

#include "TransformTool/ITransformable.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"

#include <exception>
#include <string>

namespace riaFramework::commands {

using foundation::applications::cms::logging::EventTrackerFactory;
using foundation::applications::cms::logging::Events;

namespace {

// "rotation", "size" or "position" by the first difference found; empty for none.
std::string changeOf(const TransformTool::TransformData& before, const TransformTool::TransformData& after)
{
    // The comparison is exact and stops at the first difference, so a gesture that both turns and
    // moves an object counts once: rotation 0 to 90 with x 10 to 40 gives "rotation".
    if (before.rotation != after.rotation)
        return "rotation";
    const auto a = before.bounds();
    const auto b = after.bounds();
    if (a.width != b.width || a.height != b.height)
        return "size";
    if (a.x != b.x || a.y != b.y)
        return "position";
    return {};
}

}  // namespace

TransformCommand::TransformCommand(
    Transformables transformables, TransformDatas newTransformDatas, TransformDatas oldTransformDatas)
    : m_transformables(std::move(transformables)), m_newTransformDatas(std::move(newTransformDatas)),
      m_oldTransformDatas(std::move(oldTransformDatas))
{
}

bool TransformCommand::execute()
{
    if (!m_executed) {
        m_executed = true;
        return true;
    }
    for (std::size_t i = 0; i < m_transformables.size() && i < m_newTransformDatas.size(); ++i) {
        const auto& target = m_transformables[i];
        if (!target)
            continue;
        target->setTransformData(m_newTransformDatas[i]);
        // The new data is already set here, so a std::exception from comparing or tracking is
        // dropped and the remaining objects still get theirs.
        try {
            // The comparison dereferences both entries; a missing or null one skips the tracking,
            // not the transform above.
            if (i >= m_oldTransformDatas.size() || !m_oldTransformDatas[i] || !m_newTransformDatas[i])
                continue;
            const std::string change = changeOf(*m_oldTransformDatas[i], *m_newTransformDatas[i]);
            if (!change.empty())
                EventTrackerFactory::instance().track(
                    Events::CATEGORY_CORE, Events::EVENT_TRANSFORM, platform::core::Variant::object({{"type", change}}));
        } catch (const std::exception&) {
        }
    }
    return true;
}

bool TransformCommand::unExecute()
{
    for (std::size_t i = 0; i < m_transformables.size() && i < m_oldTransformDatas.size(); ++i)
        if (m_transformables[i])
            m_transformables[i]->setTransformData(m_oldTransformDatas[i]);
    return true;
}

}  // namespace riaFramework::commands
