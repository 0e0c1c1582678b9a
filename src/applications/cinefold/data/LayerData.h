/*
 * Holds the settings and display state of one timeline layer: its type, the content types it
 * accepts, its sound settings and its highlight. Most setters just store their value; those that
 * notify listeners are defined out of line. Code that changes a silent property must therefore
 * refresh whatever depends on it. type and preciseType start equal, and setType() makes them equal
 * again, while setPreciseType() lets them differ.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace applications::cinefold::data {

// One layer (track) of a movie project. Changes of allowDelete, highlight and preciseType are announced
// as property changes.
class LayerData : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.data::LayerData", platform::core::EventDispatcher)
public:
    // The id is not a parameter: each new layer gets a fresh UID, which setId() can replace.
    LayerData(std::string type, std::string label, bool overlapping, bool hasSound,
        std::vector<std::string> allowedTypes, double color, bool lock, bool allowDelete = true,
        bool collapsed = true, bool isSimple = false);

    bool allowDelete() const { return m_allowDelete; }
    void setAllowDelete(bool value);
    // Replaces the whole list; isTypeAllowed() looks for exact matches in it, so an empty list
    // allows nothing.
    void setAllowedTypes(std::vector<std::string> value) { m_allowedTypes = std::move(value); }
    bool isTypeAllowed(const std::string& contentType) const;
    // 24-bit RGB, -1 for none.
    double color() const { return m_color; }
    // A double holds both the -1 marker and each RGB value exactly, for example 0xFF8000 as
    // 16744448.
    void setColor(double value) { m_color = value; }
    bool hasSound() const { return m_hasSound; }
    // Leaves the volume as it stands: a layer built without sound stays at 0 until setVolume() is
    // called.
    void setHasSound(bool value) { m_hasSound = value; }
    const std::string& id() const { return m_id; }
    void setId(std::string value) { m_id = std::move(value); }
    uint32_t index() const { return m_index; }
    void setIndex(uint32_t value) { m_index = value; }
    const std::string& label() const { return m_label; }
    void setLabel(std::string value) { m_label = std::move(value); }
    uint32_t leftPeak() const { return m_leftPeak; }
    void setLeftPeak(uint32_t value) { m_leftPeak = value; }
    bool lock() const { return m_lock; }
    void setLock(bool value) { m_lock = value; }
    bool mute() const { return m_mute; }
    // Independent of volume and solo, so unmuting needs no saved volume to go back to.
    void setMute(bool value) { m_mute = value; }
    bool overlapping() const { return m_overlapping; }
    void setOverlapping(bool value) { m_overlapping = value; }
    uint32_t rightPeak() const { return m_rightPeak; }
    void setRightPeak(uint32_t value) { m_rightPeak = value; }
    bool solo() const { return m_solo; }
    void setSolo(bool value) { m_solo = value; }
    const std::string& type() const { return m_type; }
    // Also sets preciseType to the type.
    void setType(std::string value);
    // Percent, 0 to 100.
    uint32_t volume() const { return m_volume; }
    void setVolume(uint32_t value) { m_volume = value; }
    bool collapsed() const { return m_collapsed; }
    void setCollapsed(bool value) { m_collapsed = value; }
    bool isSimple() const { return m_isSimple; }
    void setIsSimple(bool value) { m_isSimple = value; }
    bool highlight() const { return m_highlight; }
    void setHighlight(bool value);
    const std::string& preciseType() const { return m_preciseType; }
    // Announced on every assignment.
    void setPreciseType(std::string value);
    // None until set.
    const std::optional<std::string>& highlightTip() const { return m_highlightTip; }
    // Passing no value clears the tip; an empty string still counts as a tip that is set.
    void setHighlightTip(std::optional<std::string> value) { m_highlightTip = std::move(value); }
    bool highlightWithAnimation() const { return m_highlightWithAnimation; }
    void setHighlightWithAnimation(bool value) { m_highlightWithAnimation = value; }
    bool altered() const { return m_altered; }
    void setAltered(bool value) { m_altered = value; }

private:
    bool m_allowDelete;
    std::vector<std::string> m_allowedTypes;
    double m_color;
    bool m_hasSound;
    std::string m_id;
    uint32_t m_index = 0;
    std::string m_label;
    uint32_t m_leftPeak = 0;
    bool m_lock;
    bool m_mute = false;
    bool m_overlapping;
    uint32_t m_rightPeak = 0;
    bool m_solo = false;
    // Must stay declared before m_preciseType: members are initialised in declaration order, and
    // the constructor copies its type argument here before moving it there.
    std::string m_type;
    // The constructor raises this to 100 when the layer has sound.
    uint32_t m_volume = 0;
    bool m_collapsed;
    bool m_isSimple;
    bool m_highlight = false;
    std::string m_preciseType;
    std::optional<std::string> m_highlightTip;
    bool m_highlightWithAnimation = true;
    bool m_altered = false;
};

using LayerDataPtr = std::shared_ptr<LayerData>;

}  // namespace applications::cinefold::data
