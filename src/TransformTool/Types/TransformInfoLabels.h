/*
 * Holds three caption texts whose setters share one path: change() compares, stores and
 * dispatches. The info bubble listens for that event and renders again, reading the new text
 * through the getters.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace TransformTool::Types {

// The captions of the info bubble; each change is announced as a "propertyChange".
class TransformInfoLabels : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("TransformTool.Types::TransformInfoLabels", platform::core::EventDispatcher)
public:
    const std::string& widthLabel() const { return m_widthLabel; }
    const std::string& heightLabel() const { return m_heightLabel; }
    const std::string& angleLabel() const { return m_angleLabel; }
    void setWidthLabel(const std::string& value) { change("widthLabel", m_widthLabel, value); }
    void setHeightLabel(const std::string& value) { change("heightLabel", m_heightLabel, value); }
    void setAngleLabel(const std::string& value) { change("angleLabel", m_angleLabel, value); }

private:
    // The caller must pair property with the member it names, as nothing here checks it. Setting
    // an equal text, such as "w" over the default "w", sends no event.
    void change(const std::string& property, std::string& field, const std::string& value);

    std::string m_widthLabel = "w";
    std::string m_heightLabel = "h";
    std::string m_angleLabel = "angle";
};

using TransformInfoLabelsPtr = std::shared_ptr<TransformInfoLabels>;

}  // namespace TransformTool::Types
