/*
 * Finds the clips around a point in time from two sources: the clip index for those at that time,
 * and the sequence manager's list for those that start later. One shared instance is built on the
 * first getInstance call and takes both sources in its constructor. A reference obtained earlier
 * must not be used after resetInstance, which destroys the instance.
 */
#include "applications/cinefold/utils/AffectedClipsProvider.h"

#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "kernel/syncronization/BufferChannels.h"
#include "services/rpc/enums/ContentTypeConstants.h"

namespace applications::cinefold::utils {

using services::rpc::enums::ContentTypeConstants;

namespace {

std::unique_ptr<AffectedClipsProvider>& holder()
{
    static std::unique_ptr<AffectedClipsProvider> instance;
    return instance;
}

}  // namespace

AffectedClipsProvider::AffectedClipsProvider()
    : m_channels(kernel::syncronization::BufferChannels::getInstance()),
      m_smil(managers::SMILManagerRegistry::instance().smil())
{
}

AffectedClipsProvider& AffectedClipsProvider::getInstance()
{
    auto& instance = holder();
    if (!instance)
        instance.reset(new AffectedClipsProvider());
    return *instance;
}

void AffectedClipsProvider::resetInstance()
{
    holder().reset();
}

AffectedClipsProvider::Clips AffectedClipsProvider::clipsAtTime(uint32_t time) const
{
    Clips clips;
    // One pass for each type keeps the result grouped by type. A type with no listing is skipped,
    // and so are entries that are not a MediaClip.
    for (const auto* type : {&ContentTypeConstants::SVG, &ContentTypeConstants::SOUND_RECORDING, &ContentTypeConstants::SOUND})
        if (const auto* listed = m_channels.getClipsAtTime(time, *type))
            for (const auto& element : *listed)
                if (auto clip = std::dynamic_pointer_cast<kernel::content::MediaClip>(element))
                    clips.push_back(std::move(clip));
    return clips;
}

AffectedClipsProvider::Clips AffectedClipsProvider::clipsToTheRight(uint32_t time) const
{
    Clips clips;
    if (!m_smil || !m_smil->dataProvider())
        return clips;
    // The whole clip list, whatever layer filter the sequence manager has set.
    const auto& all = m_smil->dataProvider()->source();
    // The comparison is strict and null entries are skipped: for starts of 0, 5, 9 and 12 and a
    // time of 5, the result is 12, then 9.
    for (auto clip = all.rbegin(); clip != all.rend(); ++clip)
        if (*clip && (*clip)->startTime() > time)
            clips.push_back(*clip);
    return clips;
}

}  // namespace applications::cinefold::utils
