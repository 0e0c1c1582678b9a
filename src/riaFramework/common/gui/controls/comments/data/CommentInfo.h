#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform::display::filters {
class BitmapFilter;
}
namespace platform::xml {
class XMLDocument;
}

namespace applications::common::gui::controls::comments::data {

// A commentator's comment on a drawing shape: plain fields, and an event source of its own. Writing a
// field raises nothing.
class CommentInfo : public platform::core::IEventDispatcher {
    PLATFORM_CLASS_NAME("applications.common.gui.controls.comments.data::CommentInfo")
public:
    using Filters = std::vector<std::shared_ptr<platform::display::filters::BitmapFilter>>;

    static inline const std::string DATE_FORMAT = "D-MM-YYYY HH:NN";

    // The colour is drawn at random from 0x000000 to 0xFFFFFE.
    CommentInfo();

    // The local date by the pattern's letters (D, MM, YYYY, HH counted 1 to 24, NN); `date` is
    // milliseconds since 1 January 1970 UTC.
    static std::string formatDate(double date, const std::string& pattern);

    bool active() const { return m_active; }
    void setActive(bool value) { m_active = value; }
    // The author's comments: a document whose root is the element.
    const std::shared_ptr<platform::xml::XMLDocument>& authorCommentsXML() const { return m_authorCommentsXML; }
    void setAuthorCommentsXML(std::shared_ptr<platform::xml::XMLDocument> value)
    {
        m_authorCommentsXML = std::move(value);
    }
    double authorId() const { return m_authorId; }
    void setAuthorId(double value) { m_authorId = value; }
    const std::string& authorName() const { return m_authorName; }
    void setAuthorName(std::string value) { m_authorName = std::move(value); }
    uint32_t color() const { return m_color; }
    void setColor(uint32_t value) { m_color = value; }
    // One filter or several; empty for none.
    const Filters& highlightFilter() const { return m_highlightFilter; }
    void setHighlightFilter(Filters value) { m_highlightFilter = std::move(value); }
    const std::string& lastModifiedDate() const { return m_lastModifiedDate; }
    void setLastModifiedDate(std::string value) { m_lastModifiedDate = std::move(value); }
    bool mergedIntoCanvas() const { return m_mergedIntoCanvas; }
    void setMergedIntoCanvas(bool value) { m_mergedIntoCanvas = value; }
    bool visible() const { return m_visible; }
    void setVisible(bool value) { m_visible = value; }
    double commentId() const { return m_commentId; }
    void setCommentId(double value) { m_commentId = value; }
    bool noComments() const { return m_noComments; }
    void setNoComments(bool value) { m_noComments = value; }

    using IEventDispatcher::addEventListener;
    using IEventDispatcher::dispatchEvent;
    using IEventDispatcher::removeEventListener;
    platform::core::Listener addListener(const std::string& type, const platform::core::Listener& listener,
        bool useCapture = false, int32_t priority = 0, bool useWeakReference = false) override;
    void removeListener(const std::string& type, const platform::core::Listener& listener,
        bool useCapture = false) override;
    bool dispatchEvent(platform::core::EventPtr event) override;
    bool hasEventListener(const std::string& type) const override;
    bool willTrigger(const std::string& type) const override;

private:
    platform::core::EventDispatcher m_dispatcher{this};
    bool m_active = false;
    std::shared_ptr<platform::xml::XMLDocument> m_authorCommentsXML;
    double m_authorId = std::numeric_limits<double>::quiet_NaN();
    std::string m_authorName;
    uint32_t m_color = 0;
    Filters m_highlightFilter;
    std::string m_lastModifiedDate;
    bool m_mergedIntoCanvas = false;
    bool m_visible = true;
    double m_commentId = -1;
    bool m_noComments = false;
};

using CommentInfoPtr = std::shared_ptr<CommentInfo>;

}  // namespace applications::common::gui::controls::comments::data
