/*
 * Works out the score that one row of a results list shows, along with the visited state and id of
 * the row's slide. score() picks the groups that count, slideScore() gets the numbers for each
 * slide, and restoredScore() parses the text saved with the answers. The row reads all of this
 * through its slide group, so until setSlideGroup() has been given one, the calls return their
 * empty results. Nothing is cached: each call asks the group again.
 */
#include "riaFramework/data/ShapeResultOption.h"

#include "riaFramework/common/gui/controls/slideContainer/ISlideGroup.h"
#include "riaFramework/Branchet/data/IBranchetSlideData.h"
#include "riaFramework/data/interactions/IInteractionSlideModel.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/utils/InteractionGlobalPoints.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace riaFramework::data {

namespace {

using Group = applications::common::gui::controls::slideContainer::ISlideGroup;

// "earned/available" as two whole numbers; nothing when the text is not of that form.
std::optional<views::FeedbackUtils::Score> restoredScore(const std::string& text)
{
    // Splits at the first slash: "7/10" gives 7 and 10, while "7/10/2" gives nothing, because its
    // second part "10/2" goes on after the number.
    const auto slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    auto number = [](const std::string& part) -> std::optional<int32_t> {
        if (part.empty())
            return std::nullopt;
        // strtol sets errno on overflow but never clears it, so an older error would reject a good
        // number.
        errno = 0;
        char* end = nullptr;
        const long value = std::strtol(part.c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return static_cast<int32_t>(value);
    };
    auto earned = number(text.substr(0, slash));
    auto available = number(text.substr(slash + 1));
    if (!earned || !available)
        return std::nullopt;
    return views::FeedbackUtils::Score{*earned, *available};
}

// The slide's score: the one restored with its answers while it is not loaded, else the one scored now.
views::FeedbackUtils::Score slideScore(const std::shared_ptr<ISlideData>& slide)
{
    auto branchet = std::dynamic_pointer_cast<Branchet::data::IBranchetSlideData>(slide);
    auto model = branchet ? branchet->interactionSlideModel() : nullptr;
    if (branchet && !branchet->initialized() && model && !model->scoreWhenAnswersRestored().empty()) {
        // Restored text that cannot be parsed is passed over, and the slide is scored as it
        // stands.
        if (auto restored = restoredScore(model->scoreWhenAnswersRestored()))
            return *restored;
    }
    return views::FeedbackUtils::getScoreFromSlide(slide);
}

}  // namespace

std::shared_ptr<IShape> ShapeResultOption::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return clonePlaceholder<ShapeResultOption>(target);
}

void ShapeResultOption::refresh()
{
    // The flag changes before the event goes out, so listeners see the new state. Without a slide
    // the event is still sent.
    if (auto slide = m_slideGroup ? m_slideGroup->slideData() : nullptr)
        slide->setIsVisited(false);
    dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
}

std::string ShapeResultOption::slideUID() const
{
    auto slide = m_slideGroup ? m_slideGroup->slideData() : nullptr;
    return slide ? slide->uid() : std::string();
}

bool ShapeResultOption::visited() const
{
    auto slide = m_slideGroup ? m_slideGroup->slideData() : nullptr;
    return slide && slide->isVisited();
}

std::string ShapeResultOption::score() const
{
    if (!m_slideGroup)
        return INITIAL_SCORE;
    if (auto slide = m_slideGroup->slideData(); slide && !utils::InteractionGlobalPoints::isPlayerMode(slide->view().get()))
        return INITIAL_SCORE;
    auto groups = m_slideGroup->allChildren();
    // The row's own group counts once, whether or not allChildren() lists it.
    if (std::find(groups.begin(), groups.end(), m_slideGroup) == groups.end())
        groups.push_back(m_slideGroup);
    // A row on the deepest level the page shows adds up the groups below it; a row above counts its own.
    const Group::Groups own{m_slideGroup};
    Group::Groups chosen;
    // With two levels shown, a level 2 row with 1/2 of its own and groups of 2/3 and 0/1 below it
    // gives 3/6, while a level 1 row gives only its own score.
    switch (m_slideGroup->level()) {
    case 1:
        chosen = m_numberOfLevels == 1 ? groups : own;
        break;
    case 2:
        chosen = m_numberOfLevels == 2 ? groups : own;
        break;
    case 3:
        chosen = own;
        break;
    // For other levels no group is chosen, so the result is "0/0".
    default:
        break;
    }
    int32_t earned = 0;
    int32_t available = 0;
    for (const auto& group : chosen) {
        auto slide = group ? group->slideData() : nullptr;
        if (!slide)
            continue;
        const auto score = slideScore(slide);
        earned += score.scored;
        available += score.maximum;
    }
    return std::to_string(earned) + "/" + std::to_string(available);
}

}  // namespace riaFramework::data
