#include "kernel/text/tlf/FloatingTLFEditor.h"

#include "foundation/utils/IHoverTipScale.h"
#include "foundation/utils/IHoverToolTip.h"
#include "foundation/utils/StringTools.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/text/tlf/TLFDefaults.h"
#include "kernel/text/tlf/events/SelectionFormatChangeEvent.h"
#include "platform/core/Text.h"
#include "platform/text/flow/DamageEvent.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/FlowEdits.h"
#include "platform/text/flow/FlowElementMouseEvent.h"
#include "platform/text/flow/FlowOperationEvent.h"
#include "platform/text/flow/SelectionEvent.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ToolTipManager.h"

#include <cmath>

namespace kernel::text::tlf {

using foundation::utils::logging::CustomLogger;
using platform::text::flow::DamageEvent;
using platform::text::flow::FlowElement;
using platform::text::flow::FlowElementMouseEvent;
using platform::text::flow::FlowKind;
using platform::text::flow::FlowOperationEvent;
using platform::text::flow::SelectionEvent;
using platform::text::flow::TextConverter;
using platform::text::flow::TextLayoutFormat;

namespace {

bool isWebAddress(const std::string& address)
{
    const std::string lower = platform::core::toLowerCase(platform::core::trim(address));
    return (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0) && TextConverter::isSafeAddress(address);
}

}  // namespace

FloatingTLFEditor::FloatingTLFEditor()
{
    m_linkStyle = platform::ui::StyleManager::instance().getStyleDeclaration(".linkStyle");
    if (m_linkStyle)
        m_linkTextColor = m_linkStyle->getStyle("linkTextColor").toColor(0);
}

FloatingTLFEditor::~FloatingTLFEditor()
{
    destroyToolTip();
    if (m_flow)
        removeFlowListeners(m_flow);
    if (m_editManager)
        m_editManager->setFloatingEditor(nullptr);
}

template <class F>
bool FloatingTLFEditor::guarded(F&& step)
{
    m_oldHtmlText = htmlText();
    try {
        step();
        return true;
    } catch (const std::exception&) {
        resetText(m_oldHtmlText);
        return false;
    }
}

std::string FloatingTLFEditor::htmlText() const
{
    if (!m_flow)
        return {};
    return TextConverter::exportToString(*m_flow, TextConverter::TEXT_LAYOUT_FORMAT, foundation::utils::StringTools::TEXT_FLOW_NS);
}

void FloatingTLFEditor::resetText(const std::string& markup)
{
    setHtmlText(markup);
}

void FloatingTLFEditor::setHtmlText(const std::string& markup)
{
    try {
        std::vector<std::string> errors;
        auto imported = TextConverter::importToFlow(markup, TextConverter::TEXT_LAYOUT_FORMAT, m_configuration, &errors);
        if (!imported) {
            CustomLogger::getInstance(this).debug("Not flow markup, read as text-field markup: "
                + (errors.empty() ? std::string() : errors.front()));
            imported = TextConverter::importToFlow(markup, TextConverter::TEXT_FIELD_HTML_FORMAT);
        }
        if (!imported)
            return;
        int32_t anchor = -1, active = -1;
        if (m_editManager) {
            anchor = m_editManager->anchorPosition();
            active = m_editManager->activePosition();
            if (m_flow)
                removeFlowListeners(m_flow);
        } else {
            m_undoManager = std::make_shared<platform::text::flow::UndoManager>();
            m_editManager = std::make_shared<ExtendedEditManager>(m_undoManager);
            m_editManager->setFloatingEditor(this);
        }
        TextLayoutFormat link;
        link.set("color", static_cast<double>(TLFDefaults::LINK_TEXT_COLOR));
        if (!m_hostFormat)
            m_hostFormat.emplace();
        m_hostFormat->set("trackingLeft", TextLayoutFormat::parseValue("trackingLeft", TLFDefaults::TRACKING_LEFT));
        m_hostFormat->set("trackingRight", TextLayoutFormat::parseValue("trackingRight", TLFDefaults::TRACKING_RIGHT));
        auto previous = m_flow;
        set_flow(imported);
        TextLayoutFormat host = *m_hostFormat;
        host.set("fontLookup", std::string("embeddedCFF"));
        host.set("renderingMode", std::string("cff"));
        host.set("lineBreak", std::string(m_multiline ? "toFit" : "explicit"));
        m_flow->setHostFormat(host);
        m_flow->setInteractionManager(m_editManager);
        m_flow->setLinkFormats(link, link, link);
        if (m_floater)
            m_floater->setTextFlow(m_flow);
        else
            m_floater = std::make_unique<floating::TextFlowFloater>(m_flow, this);
        if (!m_flow->flowComposer())
            m_flow->setFlowComposer(std::make_shared<platform::text::flow::FlowComposer>());
        m_floater->setMultiline(m_multiline);
        addFlowListeners(m_flow);
        if (anchor >= 0 || active >= 0)
            m_editManager->selectRange(anchor, active);
    } catch (const std::exception& e) {
        CustomLogger::getInstance(this).debug(std::string("Import failed: ") + e.what());
    }
}

void FloatingTLFEditor::addFlowListeners(const platform::text::flow::TextFlowPtr& flow)
{
    if (!BLOCK_FLOW_SELECTION_CHANGE_LISTENER) {
        m_editManager->addEventListener(SelectionEvent::SELECTION_CHANGED, this, &FloatingTLFEditor::onSelectionChange);
        m_selectionListened = true;
    }
    flow->addEventListener(DamageEvent::DAMAGED, this, &FloatingTLFEditor::onDamage);
    m_editManager->addEventListener(FlowOperationEvent::EDIT_DONE, this, &FloatingTLFEditor::onOperationEnd);
    flow->addEventListener(FlowElementMouseEvent::LINK_ENTER, this, &FloatingTLFEditor::onRollOver);
    flow->addEventListener(FlowElementMouseEvent::LINK_LEAVE, this, &FloatingTLFEditor::onLinkLeave);
}

void FloatingTLFEditor::removeFlowListeners(const platform::text::flow::TextFlowPtr& flow)
{
    if (m_editManager) {
        m_editManager->removeEventListener(SelectionEvent::SELECTION_CHANGED, this, &FloatingTLFEditor::onSelectionChange);
        m_editManager->removeEventListener(FlowOperationEvent::EDIT_DONE, this, &FloatingTLFEditor::onOperationEnd);
    }
    m_selectionListened = false;
    flow->removeEventListener(DamageEvent::DAMAGED, this, &FloatingTLFEditor::onDamage);
    flow->removeEventListener(FlowElementMouseEvent::LINK_ENTER, this, &FloatingTLFEditor::onRollOver);
    flow->removeEventListener(FlowElementMouseEvent::LINK_LEAVE, this, &FloatingTLFEditor::onLinkLeave);
}

void FloatingTLFEditor::setBlockFlowListeners(bool value)
{
    BLOCK_FLOW_SELECTION_CHANGE_LISTENER = value;
    if (!m_flow || !m_editManager)
        return;
    if (value) {
        m_editManager->removeEventListener(SelectionEvent::SELECTION_CHANGED, this, &FloatingTLFEditor::onSelectionChange);
        m_selectionListened = false;
    } else if (!m_selectionListened) {
        m_editManager->addEventListener(SelectionEvent::SELECTION_CHANGED, this, &FloatingTLFEditor::onSelectionChange);
        m_selectionListened = true;
    }
}

void FloatingTLFEditor::onSelectionChange(platform::core::Event& event)
{
    const auto& selection = static_cast<SelectionEvent&>(event);
    if (!selection.textFlow() || selection.anchorPosition() < 0)
        return;
    if (FlowElement* leaf = selection.textFlow()->findLeaf(selection.anchorPosition()))
        dispatchEvent(std::make_shared<events::SelectionFormatChangeEvent>(
            leaf->computedFormat(), events::SelectionFormatChangeEvent::SELECTION_FORMAT_CHANGED));
    refreshBullets(false);
}

void FloatingTLFEditor::onDamage(platform::core::Event& event)
{
    const auto& damage = static_cast<DamageEvent&>(event);
    if (damage.damageLength() >= 5 || !m_flow || !m_flow->flowComposer())
        return;
    auto& composer = *m_flow->flowComposer();
    const auto* line = composer.findLineAtPosition(damage.damageAbsoluteStart());
    if (!line)
        return;
    if ((m_previousLineY > -1 && m_previousController && line->controller != m_previousController)
        || (line->y != m_previousLineY && line->y != m_previousLineY + line->height))
        composer.damage(0, damage.damageAbsoluteStart());
    m_previousController = line->controller;
    m_previousLineY = line->y;
}

void FloatingTLFEditor::onOperationEnd(platform::core::Event&)
{
    dispatchEvent(CHANGE);
}

void FloatingTLFEditor::updateAll()
{
    if (m_flow && m_flow->flowComposer())
        m_flow->flowComposer()->updateAllControllers();
}

void FloatingTLFEditor::applyStyle(const TextLayoutFormat& format)
{
    guarded([&] {
        if (!m_editManager || !m_flow)
            return;
        TextLayoutFormat paragraph;
        if (const auto* align = format.find("textAlign"))
            paragraph.set("textAlign", *align);
        const TextLayoutFormat container;
        m_editManager->applyFormat(&format, &paragraph, &container);
        if (m_editManager->hasSelection()) {
            m_flow->flowComposer()->damage(0, m_editManager->absoluteEnd());
            updateAll();
        }
    });
}

void FloatingTLFEditor::setFocus()
{
    if (m_editManager)
        m_editManager->setFocus();
}

std::vector<FlowElement*> FloatingTLFEditor::getSelectedParagraphs() const
{
    if (!m_flow || !m_flow->interactionManager() || !m_flow->interactionManager()->hasSelection())
        return {};
    const auto& selection = *m_flow->interactionManager();
    return platform::text::flow::FlowEdits::paragraphsInRange(*m_flow, selection.absoluteStart(), selection.absoluteEnd());
}

void FloatingTLFEditor::updateBulletsList(bool a_value)
{
    guarded([&] {
        for (FlowElement* p : getSelectedParagraphs()) {
            p->setStyle("paragraphStartIndent", a_value ? PARAGRAPH_START_INDENT : 0.0);
            p->setStyleName(a_value ? "bullet" : "");
        }
        refreshBullets(true);
        setFocus();
    });
}

void FloatingTLFEditor::refreshBullets(bool a_updateAllControllers)
{
    if (!m_flow)
        return;
    guarded([&] {
        graphics().clear();
        if (a_updateAllControllers)
            updateAll();
        if (!m_flow->flowComposer())
            return;
        auto& composer = *m_flow->flowComposer();
        composer.compose();  // the lines must be those of the flow as it is
        const FlowElement* drawn = nullptr;
        for (int i = 0; i < composer.numLines(); ++i) {
            const auto* line = composer.getLineAt(i);
            const FlowElement* p = line->paragraph;
            if (!p || p->styleName() != "bullet" || p == drawn || !line->controller || !line->hasTextLine())
                continue;
            drawn = p;
            auto first = p->getChildAt(0);
            if (!first)
                continue;
            const FlowElement* source = first.get();
            if (first->kind() == FlowKind::LINK && first->getChildAt(0))
                source = first->getChildAt(0).get();
            const TextLayoutFormat& own = source->format();
            const TextLayoutFormat& resolved = source->computedFormat();
            const auto colour = static_cast<uint32_t>(
                (first->kind() == FlowKind::LINK ? own : resolved).number("color", resolved.number("color", 0)));
            const double size = (first->kind() == FlowKind::LINK ? own : resolved).number("fontSize", resolved.number("fontSize", 12)) + 2;
            const double radius = std::round(size * 0.4 / 2);
            const auto& sprite = *line->controller->container();
            const double x = line->x + sprite.x(), y = line->y + sprite.y();
            const double indent = p->computedFormat().number("paragraphStartIndent", 0);
            graphics().beginFill(colour, 1);
            graphics().drawCircle(x - indent * 0.4, y + std::round(size / 2) - 2, radius);
            graphics().endFill();
        }
    });
}

bool FloatingTLFEditor::enableBulletsList()
{
    bool any = false;
    if (!guarded([&] {
            for (FlowElement* p : getSelectedParagraphs())
                any = any || p->styleName() == "bullet";
        }))
        return false;
    return any;
}

void FloatingTLFEditor::changeLinkStyle(FlowElement& link, bool on)
{
    for (int i = link.numChildren() - 1; i >= 0; --i) {
        auto span = link.getChildAt(i);
        span->setStyle("textDecoration", std::string(on ? "underline" : "none"));
        span->setStyle("color", on ? static_cast<double>(m_linkTextColor) : 0.0);
    }
}

void FloatingTLFEditor::createHoverTip(const std::string& a_text, bool a_isHoverTip)
{
    guarded([&] {
        if (!m_flow)
            return;
        auto editor = std::dynamic_pointer_cast<platform::text::flow::EditManager>(m_flow->interactionManager());
        if (!editor || !editor->isRangeSelection())
            return;
        if (a_isHoverTip) {
            if (auto link = editor->applyLink("null", a_text, false)) {
                link->setHref({});
                link->setStyleName("hoverTip");
            }
        } else if (!a_text.empty()) {
            if (!isWebAddress(a_text)) {
                CustomLogger::getInstance(this).warn("Link refused: only http and https addresses are linked");
                return;
            }
            if (auto link = editor->applyLink(a_text, "_blank", true))
                changeLinkStyle(*link, true);
        } else {
            removeHoverTip(true);
            return;
        }
        updateAll();
    });
}

void FloatingTLFEditor::removeHoverTip(bool a_isLink)
{
    guarded([&] {
        if (!m_flow)
            return;
        auto editor = std::dynamic_pointer_cast<platform::text::flow::EditManager>(m_flow->interactionManager());
        if (!editor || !editor->hasSelection())
            return;
        const int32_t start = editor->absoluteStart(), end = editor->absoluteEnd();
        const int32_t anchor = editor->anchorPosition(), active = editor->activePosition();
        // The links that the selection touches, and no others.
        std::vector<std::pair<int32_t, int32_t>> ranges;
        for (FlowElement* p : getSelectedParagraphs())
            for (const auto& child : p->children()) {
                if (child->kind() != FlowKind::LINK)
                    continue;
                const int32_t s = child->getAbsoluteStart(), e = s + child->textLength();
                if (s < std::max(end, start + 1) && e > start) {
                    if (a_isLink)
                        changeLinkStyle(*child, false);
                    ranges.emplace_back(s, e);
                }
            }
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
            editor->selectRange(it->first, it->second);
            editor->applyLink({}, {}, true);
        }
        editor->selectRange(anchor, active);
        updateAll();
    });
}

void FloatingTLFEditor::destroyToolTip()
{
    if (m_toolTip)
        platform::ui::ToolTipManager::instance().destroyToolTip(m_toolTip);
    m_toolTip.reset();
}

void FloatingTLFEditor::onRollOver(platform::core::Event& event)
{
    const auto& over = static_cast<FlowElementMouseEvent&>(event);
    const auto& link = over.flowElement();
    if (!link || !link->href().empty())
        return;
    guarded([&] {
        destroyToolTip();
        gui::utils::AdvancedCursorManager::instance().removeMode(gui::utils::AdvancedCursorManager::HOVER);
        m_isOverLink = true;
        auto& composer = *m_flow->flowComposer();
        const int32_t position = link->getAbsoluteStart();
        const auto* line = composer.findLineAtPosition(position);
        const auto bounds = composer.getAtomBounds(position);
        if (!line || !line->controller || !bounds)
            return;
        const auto& sprite = *line->controller->container();
        const auto global = sprite.localToGlobal({bounds->x, line->y});
        const auto local = globalToLocal(global);
        double x = std::floor(local.x), y = std::floor(local.y);
        double scale = 1;
        if (auto* host = dynamic_cast<const foundation::utils::IHoverTipScale*>(parent()))
            scale = host->getScale();
        x += sprite.x() * scale;
        if (sprite.y() > 0)
            y += std::floor((sprite.y() + 2) * scale);
        const std::string& target = link->target();
        const std::string text = !target.empty() && target != "null" ? target : std::string();
        m_toolTip = platform::ui::ToolTipManager::instance().createToolTip(text, x, y, platform::ui::ToolTip::ERROR_TIP_ABOVE, this);
        m_toolTip->setStyleName("hoverTip");
        if (auto span = link->getChildAt(0))
            m_toolTip->setStyle("fontSize", span->computedFormat().number("fontSize", 12));
        m_toolTip->setScaleX(scale);
        m_toolTip->setScaleY(scale);
        if (!m_hoverTipFontFamily.empty())
            m_toolTip->setStyle("fontFamily", m_hoverTipFontFamily);
        double indent = 0;
        if (link->parent() && link->parent()->isParagraph())
            indent = link->parent()->format().number("paragraphStartIndent", 0);
        m_toolTip->setX(m_toolTip->x() + indent * m_toolTip->scaleX());
        m_initialToolTipY = m_toolTip->y();
        m_toolTip->setY(m_toolTip->y() - (line->ascent - 2));
        if (auto* skin = dynamic_cast<foundation::utils::IHoverToolTip*>(m_toolTip->skin().get())) {
            std::weak_ptr<platform::ui::ToolTip> tip = m_toolTip;
            m_tipHeightListener = m_toolTip->skin()->addEventListener(COMPUTE_TOOLTIP_HEIGHT, [this, tip, skin](platform::core::Event&) {
                auto shown = tip.lock();
                if (!shown || shown != m_toolTip)
                    return;
                shown->setY(shown->y() - skin->computedHeight());
                shown->setY(m_initialToolTipY - (m_initialToolTipY - shown->y()) * shown->scaleX());
                shown->skin()->removeEventListener(COMPUTE_TOOLTIP_HEIGHT, m_tipHeightListener);
            });
        }
    });
}

void FloatingTLFEditor::onLinkLeave(platform::core::Event& event)
{
    onRollOut(&event);
}

void FloatingTLFEditor::onRollOut(platform::core::Event* event)
{
    if (event) {
        const auto* out = dynamic_cast<FlowElementMouseEvent*>(event);
        if (!out || !out->flowElement() || !out->flowElement()->href().empty())
            return;
    }
    m_isOverLink = false;
    destroyToolTip();
}

void FloatingTLFEditor::setMultiline(bool value)
{
    m_multiline = value;
    setHtmlText(htmlText());
}

void FloatingTLFEditor::setInlineGraphicResolver(InlineGraphicResolver resolver)
{
    m_inlineGraphicResolver = std::move(resolver);
    if (m_inlineGraphicResolver)
        m_configuration.inlineGraphicResolver = m_inlineGraphicResolver;
}

}  // namespace kernel::text::tlf
