#pragma once

#include "kernel/text/tlf/ExtendedEditManager.h"
#include "kernel/text/tlf/FloatingTLFRenderer.h"
#include "kernel/text/tlf/IFloatingTLFEditor.h"
#include "platform/text/flow/ImportConfiguration.h"
#include "platform/text/flow/TextLayoutFormat.h"
#include "platform/core/Listener.h"
#include "platform/ui/StyleDeclaration.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class ToolTip;
}

namespace kernel::text::tlf {

// The floating renderer made editable: imports flow markup (or else text-field markup), edits it with
// undo through its ExtendedEditManager, exports it, draws bullets, makes links and hover tips, reports
// the format under the selection and can refuse typing once a one-line box is full. Every step notes
// the markup it started from and imports it again when the step fails.
class FloatingTLFEditor : public FloatingTLFRenderer, public IFloatingTLFEditor {
    PLATFORM_CLASS_NAME("kernel.text.tlf::FloatingTLFEditor", FloatingTLFRenderer)
public:
    static inline const std::string UPDATE_TEXT = "updateText";
    static inline const std::string COMPUTE_TOOLTIP_HEIGHT = "computeTooltipHeight";
    static inline const std::string CHANGE = "change";
    static constexpr double PARAGRAPH_START_INDENT = 30;
    static inline bool BLOCK_FLOW_SELECTION_CHANGE_LISTENER = false;

    FloatingTLFEditor();
    ~FloatingTLFEditor() override;

    void setDefaultTextFormat(const platform::text::flow::TextLayoutFormat& format) { m_hostFormat = format; }
    std::string htmlText() const override;
    void setHtmlText(const std::string& markup);
    void resetText(const std::string& markup) override;
    const platform::text::flow::TextFlowPtr& flow() const { return m_flow; }
    const std::shared_ptr<ExtendedEditManager>& editManager() const { return m_editManager; }

    void applyStyle(const platform::text::flow::TextLayoutFormat& format);
    void setFocus();

    void updateBulletsList(bool a_value);
    void refreshBullets(bool a_updateAllControllers = true);
    bool enableBulletsList();

    void createHoverTip(const std::string& a_text, bool a_isHoverTip = true);
    void removeHoverTip(bool a_isLink = false);
    // Hides the tip: for a pointer leaving a hover-tip link, or always without an event.
    void onRollOut(platform::core::Event* event = nullptr);
    bool isOverLink() const { return m_isOverLink; }
    const std::shared_ptr<platform::ui::ToolTip>& toolTip() const { return m_toolTip; }

    static bool blockFlowListeners() { return BLOCK_FLOW_SELECTION_CHANGE_LISTENER; }
    void setBlockFlowListeners(bool value);

    using InlineGraphicResolver = decltype(platform::text::flow::ImportConfiguration::inlineGraphicResolver);
    const InlineGraphicResolver& inlineGraphicResolver() const { return m_inlineGraphicResolver; }
    void setInlineGraphicResolver(InlineGraphicResolver resolver);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool value);
    const std::string& hoverTipFontFamily() const { return m_hoverTipFontFamily; }
    void setHoverTipFontFamily(const std::string& family) { m_hoverTipFontFamily = family; }
    bool restrictTextInput() const override { return m_restrictTextInput; }
    void setRestrictTextInput(bool value) override { m_restrictTextInput = value; }
    bool insertSpecialCharacter() const { return m_insertSpecialCharacter; }
    void setInsertSpecialCharacter(bool value) { m_insertSpecialCharacter = value; }
    double height() const override { return platform::display::DisplayObject::height(); }
    uint32_t linkTextColor() const { return m_linkTextColor; }

    // The paragraphs from the one at the selection's start to the one at its end.
    std::vector<platform::text::flow::FlowElement*> getSelectedParagraphs() const;

private:
    template <class F>
    bool guarded(F&& step);
    void addFlowListeners(const platform::text::flow::TextFlowPtr& flow);
    void removeFlowListeners(const platform::text::flow::TextFlowPtr& flow);
    void onSelectionChange(platform::core::Event& event);
    void onDamage(platform::core::Event& event);
    void onOperationEnd(platform::core::Event& event);
    void onRollOver(platform::core::Event& event);
    void onLinkLeave(platform::core::Event& event);
    void changeLinkStyle(platform::text::flow::FlowElement& link, bool on);
    void destroyToolTip();
    void updateAll();

    std::shared_ptr<ExtendedEditManager> m_editManager;
    std::shared_ptr<platform::text::flow::UndoManager> m_undoManager;
    std::optional<platform::text::flow::TextLayoutFormat> m_hostFormat;
    double m_previousLineY = -1;
    const platform::text::flow::ContainerController* m_previousController = nullptr;
    std::shared_ptr<platform::ui::ToolTip> m_toolTip;
    platform::core::Listener m_tipHeightListener;  // waits for the tip skin's height
    bool m_isOverLink = false;
    double m_initialToolTipY = std::numeric_limits<double>::quiet_NaN();
    InlineGraphicResolver m_inlineGraphicResolver;
    bool m_multiline = true;
    std::string m_hoverTipFontFamily;
    platform::ui::StyleDeclarationPtr m_linkStyle;
    uint32_t m_linkTextColor = 0x0000FF;
    bool m_restrictTextInput = false;
    bool m_insertSpecialCharacter = false;
    std::string m_oldHtmlText;
    platform::text::flow::ImportConfiguration m_configuration;
    bool m_selectionListened = false;
};

}  // namespace kernel::text::tlf
