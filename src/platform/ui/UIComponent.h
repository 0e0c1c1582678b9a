#pragma once

#include "platform/display/Sprite.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/ViewState.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

class LayoutManager;
class ResizeEvent;

// A component of the toolkit on the display list. Built in two steps: construct, then initialize()
// (called by itself when it is first added to a parent), which dispatches "preInit", runs
// createChildren() and childrenCreated() and dispatches "init". Invalidations wait for the next
// validation pass, which commits properties, measures and updates the display list; after its first one
// the component dispatches "created".
//
// Sizes are layout sizes in the component's own space: width() and height() are the actual size that a
// layout (or setActualSize) gave it; they never scale the component. A component whose parent is no
// component sizes itself: its explicit size, else its percent of the stage when it sits on the stage,
// else its measured size.
class UIComponent : public display::Sprite {
    PLATFORM_CLASS_NAME("platform.ui::UIComponent", display::Sprite)
public:
    static inline const std::string PRE_INIT = "preInit";
    static inline const std::string INIT = "init";
    static inline const std::string CREATED = "created";
    static inline const std::string VALIDATED = "validated";
    static inline const std::string SHOW = "show";
    static inline const std::string HIDE = "hide";
    static inline const std::string RESIZE = "resize";
    static inline const std::string VALUE_COMMITTED = "valueCommitted";
    static constexpr double DEFAULT_MAX = 10000;
    static constexpr double NO_SIZE = std::numeric_limits<double>::quiet_NaN();

    UIComponent();
    ~UIComponent() override;

    // Creation: once; later calls do nothing.
    void initialize();
    // True once initialize() has run its steps.
    bool childrenAreCreated() const { return m_childrenCreated; }
    // True once "created" was dispatched.
    bool initialized() const { return m_initialized; }

    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    // Runs every pending validation now.
    void validateNow();
    // The layout manager's steps.
    void validateProperties();
    void validateSize();
    void validateDisplayList();
    bool invalidPropertiesFlag() const { return m_invalidProperties; }
    bool invalidSizeFlag() const { return m_invalidSize; }
    bool invalidDisplayListFlag() const { return m_invalidDisplayList; }

    // Position in the parent's layout space (a scrolling parent's offset aside).
    double x() const;
    double y() const;
    void setX(double value);
    void setY(double value);
    void move(double x, double y);

    double width() const { return m_width; }
    double height() const { return m_height; }
    // Sets the explicit size (and the actual size at once); NaN clears it.
    void setWidth(double value);
    void setHeight(double value);
    double explicitWidth() const { return m_explicitWidth; }
    double explicitHeight() const { return m_explicitHeight; }
    void setExplicitWidth(double value);
    void setExplicitHeight(double value);
    // Percent of the space the parent's layout has (NaN: none); setting one clears the explicit size.
    double percentWidth() const { return m_percentWidth; }
    double percentHeight() const { return m_percentHeight; }
    void setPercentWidth(double value);
    void setPercentHeight(double value);
    double measuredWidth() const { return m_measuredWidth; }
    double measuredHeight() const { return m_measuredHeight; }
    void setMeasuredWidth(double value) { m_measuredWidth = value; }
    void setMeasuredHeight(double value) { m_measuredHeight = value; }
    double measuredMinWidth() const { return m_measuredMinWidth; }
    double measuredMinHeight() const { return m_measuredMinHeight; }
    void setMeasuredMinWidth(double value) { m_measuredMinWidth = value; }
    void setMeasuredMinHeight(double value) { m_measuredMinHeight = value; }
    // The explicit minimum, else the measured one.
    double minWidth() const;
    double minHeight() const;
    void setMinWidth(double value);
    void setMinHeight(double value);
    double explicitMinWidth() const { return m_explicitMinWidth; }
    double explicitMinHeight() const { return m_explicitMinHeight; }
    // The explicit maximum, else DEFAULT_MAX.
    double maxWidth() const;
    double maxHeight() const;
    void setMaxWidth(double value);
    void setMaxHeight(double value);
    double getExplicitOrMeasuredWidth() const;
    double getExplicitOrMeasuredHeight() const;
    // What layouts use: the explicit or measured size within the minimum and maximum, and the least
    // size a layout may give.
    double preferredWidth() const;
    double preferredHeight() const;
    double minBoundsWidth() const;
    double minBoundsHeight() const;
    // Sets the actual size without touching the explicit size; dispatches "resize" on a change.
    void setActualSize(double width, double height);

    bool includeInLayout() const { return m_includeInLayout; }
    void setIncludeInLayout(bool value);
    // Dispatches "show" or "hide" when the visibility changes.
    void setVisible(bool value);
    bool enabled() const { return m_enabled; }
    // Also switches the component children.
    virtual void setEnabled(bool value);

    // The container that owns this component: set explicitly (popups, renderers) or the parent.
    display::DisplayObjectContainer* owner() const;
    void setOwner(display::DisplayObjectContainer* owner) { m_owner = owner; }
    // The nearest component above on the display list, or null.
    UIComponent* parentComponent() const;
    // Number of display ancestors.
    int nestLevel() const;

    const std::string& id() const { return m_id; }
    void setId(const std::string& value);
    // One or more style names separated by blanks; later names win.
    const std::string& styleName() const { return m_styleName; }
    void setStyleName(const std::string& value);

    // The first of: the component's own style, "#id", ".styleName", the type selectors of the class and
    // its bases (dotted, then short name), for inheriting styles the parent component's value, "global".
    StyleValue getStyle(const std::string& name) const;
    // An unset value clears the component's own style.
    void setStyle(const std::string& name, const StyleValue& value);
    void clearStyle(const std::string& name) { setStyle(name, StyleValue()); }
    // The style through its declarations alone, without the component's own or inherited values.
    StyleValue getClassStyle(const std::string& name) const;
    // A style change reaches the component and, for inheriting styles or "" (all), its descendants.
    void notifyStyleChange(const std::string& styleProp);

    // View states. An unknown name throws platform::Error; the change takes effect at the next
    // property commit. Without a request the first state is entered at creation.
    void setStates(std::vector<ViewState> states);
    const std::vector<ViewState>& states() const { return m_states; }
    bool hasState(const std::string& name) const;
    const std::string& currentState() const;
    void setCurrentState(const std::string& name);

protected:
    // The first step of initialize(), before "preInit".
    virtual void beforePreInit() {}
    virtual void createChildren() {}
    // Invalidates properties, size and display list.
    virtual void childrenCreated();
    virtual void commitProperties() {}
    // Sets the measured sizes; the base measures 0 by 0.
    virtual void measure();
    virtual void updateDisplayList(double unscaledWidth, double unscaledHeight) {}
    // A style changed ("" for all); the base asks for a new measure and display update.
    virtual void styleChanged(const std::string& styleProp);
    // After the state changed at a commit.
    virtual void stateChanged(const std::string& oldState, const std::string& newState) {}
    // Offset that a scrolling component shifts its children by.
    virtual double childScrollX() const { return 0; }
    virtual double childScrollY() const { return 0; }

    void invalidateParentSizeAndDisplayList();
    // Whether the parent is no component, so that this one sizes itself.
    bool sizesItself() const;

private:
    friend class LayoutManager;

    // One listener that every component puts on itself for its attach and stage events: it runs the
    // handler of the component it is dispatched on.
    static const core::Listener& ownEventsListener();
    void onAttached(core::Event& event);
    // Where the last attach left the styles: the ancestors then, and the style changes seen by then.
    void noteStyledPlace();
    bool inStyledPlace() const;
    void onEnteredStage(core::Event& event);
    void onLeftStage(core::Event& event);
    void onStageResize(core::Event& event);
    bool measureSizes();
    void sizeItself();
    void commitCurrentState();
    void dispatchResize(double oldWidth, double oldHeight);
    StyleValue declaredStyle(const std::string& name) const;

    // The ancestors at the last attach, each with the style changes that had reached it by then (components
    // only), and the declarations' generation then.
    std::vector<std::pair<std::weak_ptr<const display::DisplayObject>, uint64_t>> m_styledAncestors;
    uint64_t m_styledGeneration = 0;
    // The style changes that reached this component.
    uint64_t m_styleChanges = 0;

    bool m_childrenCreated = false;
    bool m_initialized = false;
    bool m_invalidProperties = false;
    bool m_invalidSize = false;
    bool m_invalidDisplayList = false;
    bool m_queuedProperties = false;
    bool m_queuedSize = false;
    bool m_queuedDisplayList = false;
    bool m_touchedInPass = false;

    double m_width = 0;
    double m_height = 0;
    double m_explicitWidth = NO_SIZE;
    double m_explicitHeight = NO_SIZE;
    double m_percentWidth = NO_SIZE;
    double m_percentHeight = NO_SIZE;
    double m_measuredWidth = 0;
    double m_measuredHeight = 0;
    double m_measuredMinWidth = 0;
    double m_measuredMinHeight = 0;
    double m_explicitMinWidth = NO_SIZE;
    double m_explicitMinHeight = NO_SIZE;
    double m_explicitMaxWidth = NO_SIZE;
    double m_explicitMaxHeight = NO_SIZE;

    bool m_includeInLayout = true;
    bool m_enabled = true;
    display::DisplayObjectContainer* m_owner = nullptr;
    std::string m_id;
    std::string m_styleName;
    std::map<std::string, StyleValue> m_styles;

    std::vector<ViewState> m_states;
    std::string m_currentState;
    std::string m_requestedState;
    bool m_stateChangePending = false;

    display::DisplayObject* m_listenedStage = nullptr;
};

using UIComponentPtr = std::shared_ptr<UIComponent>;

}  // namespace platform::ui
