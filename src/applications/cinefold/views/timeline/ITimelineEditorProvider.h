#pragma once

#include <memory>

namespace applications::cinefold::timeline {
class ITimelineEditor;
}

namespace applications::cinefold::views {

// A part of the editor that is told which editor it belongs to.
class ITimelineEditorProvider {
public:
    virtual ~ITimelineEditorProvider() = default;

    virtual std::shared_ptr<timeline::ITimelineEditor> timelineEditor() const = 0;
    virtual void setTimelineEditor(const std::shared_ptr<timeline::ITimelineEditor>& value) = 0;
};

}  // namespace applications::cinefold::views
