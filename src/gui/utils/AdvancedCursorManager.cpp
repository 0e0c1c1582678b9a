#include "gui/utils/AdvancedCursorManager.h"

#include "platform/display/DisplayObject.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/CursorManagerPriority.h"
#include "platform/ui/StyleManager.h"

namespace gui::utils {

namespace {
std::shared_ptr<AdvancedCursorManager>& slot()
{
    static std::shared_ptr<AdvancedCursorManager> manager;
    return manager;
}
}  // namespace

AdvancedCursorManager& AdvancedCursorManager::instance()
{
    auto& manager = slot();
    if (!manager) {
        manager = std::make_shared<AdvancedCursorManager>();
        manager->initialize();
    }
    return *manager;
}

void AdvancedCursorManager::setInstance(std::shared_ptr<AdvancedCursorManager> manager)
{
    if (manager)
        manager->initialize();
    slot() = std::move(manager);
}

void AdvancedCursorManager::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    m_styleDeclaration = platform::ui::StyleManager::instance().getStyleDeclaration(STYLE_SELECTOR);
    if (m_styleDeclaration)
        m_cursors = createCursors();
}

std::vector<std::optional<AdvancedCursorManager::CursorEntry>> AdvancedCursorManager::createCursors()
{
    auto test = [this](bool (AdvancedCursorManager::*predicate)(int) const) {
        return [this, predicate](int mask) { return (this->*predicate)(mask); };
    };
    const auto& d = m_styleDeclaration;
    std::vector<std::optional<CursorEntry>> table;
    table.push_back(createCursor(test(&AdvancedCursorManager::isHResize), d, "hResize"));
    table.push_back(createCursor(test(&AdvancedCursorManager::isHResizeDragging), d, "hResizeDragging"));
    table.push_back(createCursor(test(&AdvancedCursorManager::isDraggingReject), d, "draggingReject"));
    table.push_back(createCursor(test(&AdvancedCursorManager::isDraggingCopy), d, "draggingCopy"));
    table.push_back(createCursor(test(&AdvancedCursorManager::isDraggingLink), d, "draggingLink"));
    table.push_back(createCursor(test(&AdvancedCursorManager::isDragging), d, "dragging"));
    auto hand = createCursor(test(&AdvancedCursorManager::isHandCursor), d, "handCursor", false);
    if (hand) {
        hand->x = -2;
        hand->y = -2;
    }
    table.push_back(std::move(hand));
    table.push_back(createCursor(test(&AdvancedCursorManager::isHover), d, "hover"));
    return table;
}

std::optional<AdvancedCursorManager::CursorEntry> AdvancedCursorManager::createCursor(std::function<bool(int)> test,
    const platform::ui::StyleDeclarationPtr& declaration, const std::string& styleProperty, bool centered)
{
    if (!declaration)
        return std::nullopt;
    const auto cursorClass = declaration->getStyle(styleProperty).classFactory();
    if (!cursorClass)
        return std::nullopt;
    CursorEntry entry{std::move(test), cursorClass, 0, 0};
    if (centered) {
        // Measured once, on one instance of the picture.
        if (auto picture = cursorClass->newInstance()) {
            entry.x = -picture->width() / 2;
            entry.y = -picture->height() / 2;
        }
    }
    return entry;
}

void AdvancedCursorManager::addMode(int mode, double x, double y)
{
    const int old = m_mode;
    m_mode |= mode;
    if (m_mode != old)
        updateCursor(x, y);
}

void AdvancedCursorManager::removeMode(int mode)
{
    const int old = m_mode;
    m_mode &= ~mode;
    if (m_mode != old)
        updateCursor();
}

void AdvancedCursorManager::setPrevent(bool value)
{
    m_prevent = value;
    updateCursor();
}

void AdvancedCursorManager::updateCursor(double x, double y)
{
    auto& cursors = platform::ui::CursorManager::instance();
    cursors.removeAllCursors();
    if (m_prevent)
        return;
    for (const auto& entry : m_cursors) {
        if (!entry || !entry->test(m_mode))
            continue;
        const bool given = x != 0 || y != 0;
        cursors.setCursor(entry->cursorClass, platform::ui::CursorManagerPriority::MEDIUM, given ? x : entry->x,
            given ? y : entry->y);
        return;
    }
}

}  // namespace gui::utils
