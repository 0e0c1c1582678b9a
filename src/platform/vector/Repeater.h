#pragma once

#include "platform/vector/Geometry.h"
#include "platform/vector/RepeaterModifier.h"

#include <memory>
#include <vector>

namespace platform::vector {

// Draws its geometries `count` times: copy 0 with their own values, each later copy after one more
// step of every modifier, and then puts the values back. It draws nothing until it is initialised.
// Its render transform turns all copies together, about the centre of its owner's path bounds when it
// has an owner.
class Repeater : public Geometry {
    PLATFORM_CLASS_NAME("platform.vector::Repeater", Geometry)
public:
    const std::vector<std::shared_ptr<Geometry>>& geometry() const { return m_geometry; }
    void setGeometry(std::vector<std::shared_ptr<Geometry>> geometry) { m_geometry = std::move(geometry); }
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    const std::vector<RepeaterModifier>& modifiers() const { return m_modifiers; }
    void setModifiers(std::vector<RepeaterModifier> modifiers) { m_modifiers = std::move(modifiers); }

    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }
    // The geometry the repeater belongs to (not owned).
    Geometry* owner() const { return m_owner; }
    void setOwner(Geometry* owner) { m_owner = owner; }

    // Each copy draws with `rect` as the paints' reference box, or its own bounds when none is given.
    void draw(display::Graphics& graphics, const std::optional<display::geom::Rectangle>& rect = std::nullopt) override;

private:
    std::vector<std::shared_ptr<Geometry>> m_geometry;
    std::vector<RepeaterModifier> m_modifiers;
    int m_count = 1;
    bool m_initialized = false;
    Geometry* m_owner = nullptr;
};

}  // namespace platform::vector
