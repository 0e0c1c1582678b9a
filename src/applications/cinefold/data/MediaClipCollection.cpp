/*
 * Keeps the full clip list and the filtered view in step: each change is made to the source, then
 * rebuildView() derives the view again. Indexes passed in refer to the view, so the editing
 * methods first translate them into source positions by looking up the shown clip.
 */
#include "applications/cinefold/data/MediaClipCollection.h"

#include <algorithm>

namespace applications::cinefold::data {

using kernel::content::MediaClipPtr;

MediaClipCollection::MediaClipCollection(Clips source) : m_source(std::move(source))
{
    rebuildView();
}

void MediaClipCollection::setSource(Clips clips)
{
    m_source = std::move(clips);
    rebuildView();
}

MediaClipPtr MediaClipCollection::getItemAt(int index) const
{
    if (index < 0 || index >= length())
        return nullptr;
    return toArray()[static_cast<std::size_t>(index)];
}

void MediaClipCollection::addItem(MediaClipPtr clip)
{
    m_source.push_back(std::move(clip));
    rebuildView();
}

void MediaClipCollection::addItemAt(MediaClipPtr clip, int index)
{
    if (index < 0 || index > length())
        return;
    auto position = m_source.end();
    // Finds the source position of the clip shown at index. With source A, B, C, D and a view of
    // B, D, inserting X at 1 finds D and gives A, B, C, X, D.
    if (index < length())
        position = std::find(m_source.begin(), m_source.end(), toArray()[static_cast<std::size_t>(index)]);
    m_source.insert(position, std::move(clip));
    rebuildView();
}

MediaClipPtr MediaClipCollection::removeItemAt(int index)
{
    auto clip = getItemAt(index);
    if (!clip)
        return nullptr;
    m_source.erase(std::find(m_source.begin(), m_source.end(), clip));
    rebuildView();
    return clip;
}

int MediaClipCollection::getItemIndex(const MediaClipPtr& clip) const
{
    const Clips& view = toArray();
    auto found = std::find(view.begin(), view.end(), clip);
    return found == view.end() ? -1 : static_cast<int>(found - view.begin());
}

void MediaClipCollection::removeAll()
{
    if (!m_activeFilter) {
        m_source.clear();
    } else {
        // Under a predicate only the clips it keeps are removed; hidden clips and null entries
        // stay in the source.
        std::erase_if(m_source, [this](const MediaClipPtr& clip) { return clip && m_activeFilter(*clip); });
    }
    rebuildView();
}

void MediaClipCollection::refresh()
{
    // Until this copy a newly set predicate has no effect, and edits go on using the earlier one.
    m_activeFilter = m_filter;
    rebuildView();
}

void MediaClipCollection::rebuildView()
{
    m_view.clear();
    // The view stays empty here because toArray() then returns the source directly.
    if (!m_activeFilter)
        return;
    for (const auto& clip : m_source)
        if (clip && m_activeFilter(*clip))
            m_view.push_back(clip);
}

}  // namespace applications::cinefold::data
