#include "riaFramework/managers/SlideManager.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/runtime/UID.h"
#include "riaFramework/data/SlideData.h"

#include <algorithm>

namespace riaFramework::managers {

void SlideManager::addSlide(const std::shared_ptr<data::SlideData>& slide)
{
    addSlideAt(slide, m_slides.length());
}

void SlideManager::addSlideAt(const std::shared_ptr<data::SlideData>& slide, int index)
{
    if (!slide)
        return;
    prepare(*slide);
    m_slides.addItemAt(platform::core::Variant::native(slide), std::clamp(index, 0, m_slides.length()));
}

void SlideManager::prepare(data::SlideData& slide) const
{
    std::vector<std::shared_ptr<data::SlideData>> others;
    for (const auto& item : m_slides.source())
        if (auto other = item.asNative<data::SlideData>())
            others.push_back(std::move(other));
    auto taken = [&](auto&& same) { return std::any_of(others.begin(), others.end(), same); };

    if (slide.title().empty()) {
        const auto caption =
            foundation::kernel::captions::CaptionManager::getCaption(slide.isTheme() ? "Theme" : "Slide");
        auto number = others.size() + 1;
        std::string title;
        do {
            title = caption + " " + std::to_string(number++);
        } while (taken([&](const auto& other) { return other->title() == title; }));
        slide.setTitle(title);
    }
    while (taken([&](const auto& other) { return other.get() != &slide && other->uid() == slide.uid(); }))
        slide.setUid(platform::runtime::UID::create());
}

}  // namespace riaFramework::managers
