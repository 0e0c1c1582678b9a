/*
 * Handles the names that find does not have yet: the registry is asked, a model found is cast into
 * an Entry, and the Entry goes into a deque with a table slot pointing at it. References given out
 * stay valid as names are added, since growing a deque at its end moves no element.
 */
#include "applications/cinefold/serialization/ModelsByName.h"

#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/StreamModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"

#include <bit>

namespace applications::cinefold::serialization {

using kernel::contentModels::AbstractMediaModel;

const ModelsByName::Entry& ModelsByName::findInRegistry(const std::string& name, uint64_t hash)
{
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(name);
    if (!model) {
        static const Entry none;
        return none;
    }
    auto& kept = m_kept.emplace_back(name, of(std::move(model)));
    // The 65th name gives 130 > 128, so the table becomes bit_ceil(260) = 512 slots, and all names
    // are placed anew because a slot depends on the mask.
    if (2 * m_kept.size() > m_size) {
        m_size = std::bit_ceil(4 * m_kept.size());
        m_slots.assign(m_size, Slot{});
        for (auto& each : m_kept)
            place(hashOf(each.first), each);
    } else {
        place(hash, kept);
    }
    return kept.second;
}

ModelsByName::Entry ModelsByName::of(std::shared_ptr<AbstractMediaModel> model)
{
    using namespace kernel::contentModels;
    Entry entry;
    entry.stream = std::dynamic_pointer_cast<StreamModel>(model);
    if (entry.stream) {
        entry.video = std::dynamic_pointer_cast<VideoModel>(entry.stream);
        entry.sound = std::dynamic_pointer_cast<SoundModel>(entry.stream) != nullptr;
    } else {
        entry.image = std::dynamic_pointer_cast<ImageModel>(model);
        entry.drawing = std::dynamic_pointer_cast<SVGModel>(model) != nullptr;
    }
    entry.model = std::move(model);
    return entry;
}

// The name must not be in the table yet, as no duplicate is looked for. From a taken slot 127 of
// 128 the search wraps to slot 0.
void ModelsByName::place(uint64_t hash, Kept& kept)
{
    const std::size_t mask = m_size - 1;
    Slot* const slots = table();
    std::size_t i = hash & mask;
    while (slots[i].kept)
        i = (i + 1) & mask;
    slots[i] = {hash, &kept};
}

}  // namespace applications::cinefold::serialization
