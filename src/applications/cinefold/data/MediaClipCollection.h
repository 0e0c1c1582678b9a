#pragma once

#include "kernel/content/MediaClip.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace applications::cinefold::data {

// The clip list of a sequence: every clip (the source) and a view narrowed by at most one predicate.
// A predicate takes effect at refresh(); length, item access and toArray() give the view.
class MediaClipCollection {
public:
    using Clips = std::vector<kernel::content::MediaClipPtr>;
    using Filter = std::function<bool(const kernel::content::MediaClip&)>;

    MediaClipCollection() = default;
    explicit MediaClipCollection(Clips source);

    const Clips& source() const { return m_source; }
    void setSource(Clips clips);

    int length() const { return static_cast<int>(toArray().size()); }
    // A position outside the view gives none.
    kernel::content::MediaClipPtr getItemAt(int index) const;
    // Without a predicate the view is the source itself.
    const Clips& toArray() const { return m_activeFilter ? m_view : m_source; }

    void addItem(kernel::content::MediaClipPtr clip);
    // Inserts before the shown clip at index; at the length it appends; elsewhere nothing changes.
    void addItemAt(kernel::content::MediaClipPtr clip, int index);
    // Removes the shown clip at index and returns it, or none outside the view.
    kernel::content::MediaClipPtr removeItemAt(int index);
    // Position of the clip in the view, or -1.
    int getItemIndex(const kernel::content::MediaClipPtr& clip) const;
    void removeAll();

    void setFilterFunction(Filter filter) { m_filter = std::move(filter); }
    const Filter& filterFunction() const { return m_filter; }
    void refresh();

private:
    void rebuildView();

    Clips m_source;
    Clips m_view;  // the clips the predicate keeps; empty without one
    Filter m_filter;
    Filter m_activeFilter;
};

using MediaClipCollectionPtr = std::shared_ptr<MediaClipCollection>;

}  // namespace applications::cinefold::data
