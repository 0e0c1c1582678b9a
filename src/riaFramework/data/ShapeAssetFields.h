/*
 * Stores the media fields for shape kinds that mix this class in beside their geometry, as
 * ShapeBackground does. The setters only store: none sends an event, starts loading or runs the
 * callback, so whoever changes a field must trigger what should follow.
 */
#pragma once

#include "riaFramework/data/IShapeAsset.h"

#include <memory>
#include <string>

namespace riaFramework::data {

// The plain fields of a shape backed by a media item; the shape kind brings the event source.
class ShapeAssetFields : public IShapeAsset {
public:
    const std::string& logicalName() const override { return m_logicalName; }
    void setLogicalName(const std::string& value) override { m_logicalName = value; }
    const std::string& source() const override { return m_source; }
    void setSource(const std::string& value) override { m_source = value; }
    bool isLoadingAsset() const override { return m_isLoadingAsset; }
    void setIsLoadingAsset(bool value) override { m_isLoadingAsset = value; }
    const Callback& callback() const override { return m_callback; }
    void setCallback(Callback value) override { m_callback = std::move(value); }
    double contentItemId() const override { return m_contentItemId; }
    void setContentItemId(double value) override { m_contentItemId = value; }
    const std::shared_ptr<platform::display::DisplayObject>& tempContent() const override { return m_tempContent; }
    void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) override
    {
        m_tempContent = std::move(value);
    }

protected:
    // Protected, so that a kind's clone can copy chosen fields straight into its copy.
    std::string m_logicalName;
    // Starts at -1, whereas ShapeAudio starts its own id as not-a-number; a test for an unset id
    // must fit the kind.
    double m_contentItemId = -1;
    std::string m_source;
    bool m_isLoadingAsset = false;
    Callback m_callback;
    std::shared_ptr<platform::display::DisplayObject> m_tempContent;
};

}  // namespace riaFramework::data
