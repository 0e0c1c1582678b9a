/*
 * Swaps a layered container into the place of the left display object and runs an overridable
 * effect step at each progress value. The first applyTransition builds the layers and moves both
 * sides into their wrappers; later calls just re-centre the sides, redraw the grounds and run the
 * step again, until removeTransition takes the layers apart. m_applied tells these cases apart. It
 * is raised after apply has run, so a subclass can use isApplied inside apply to do its set-up
 * once.
 */
#include "applications/cinefold/transitions/types/BasicTransition.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>

namespace applications::cinefold::transitions::types {

using platform::display::Sprite;

BasicTransition::BasicTransition()
    : m_container(std::make_shared<platform::ui::UIComponent>()),
      m_mask(std::make_shared<Sprite>()),
      m_leftWrapper(std::make_shared<Sprite>()),
      m_rightWrapper(std::make_shared<Sprite>())
{
    m_container->addChild(m_leftWrapper);
    m_container->addChild(m_rightWrapper);
    if (USE_BITMAP_CACHING) {
        m_leftWrapper->setCacheAsBitmap(true);
        m_rightWrapper->setCacheAsBitmap(true);
        m_mask->setCacheAsBitmap(true);
    }
    drawGround(*m_mask, 1, 1);
    drawGround(*m_leftWrapper, 1, 1);
    drawGround(*m_rightWrapper, 1, 1);
}

BasicTransition::~BasicTransition() = default;

void BasicTransition::drawGround(Sprite& sprite, double width, double height)
{
    auto& graphics = sprite.graphics();
    // Called again at each progress step, so the old rectangle must go first or the fills would
    // pile up.
    graphics.clear();
    graphics.beginFill(GROUND_COLOR, 1);
    graphics.drawRect(0, 0, width, height);
    graphics.endFill();
}

void BasicTransition::applyTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right, double progress)
{
    if (!left || !right)
        return;
    m_leftWrapper->setMatrix3D(std::nullopt);
    m_rightWrapper->setMatrix3D(std::nullopt);
    if (USE_BITMAP_CACHING) {
        left->setCacheAsBitmap(true);
        right->setCacheAsBitmap(true);
    }
    // The box takes the larger width and the larger height. Sides of 640x360 and 480x480 give
    // 640x480, which puts the left side at y 60 and the right side at x 80.
    double width = std::max(left->width(), right->width());
    double height = std::max(left->height(), right->height());

    if (!m_applied) {
        // Read before the sides are moved, because the centring below overwrites their positions.
        double x = std::min(left->x(), right->x());
        double y = std::min(left->y(), right->y());
        if (auto* parent = left->parent()) {
            // Inserted at the left side's index while that side is still there, so the container
            // takes over the same depth.
            parent->addChildAt(m_container, parent->getChildIndex(left.get()));
            parent->removeChild(left);
        }
        m_leftWrapper->addChildAt(left, 0);
        m_rightWrapper->addChildAt(right, 0);
        // The mask is a sibling of the container, so both take the same x and y.
        if (auto* parent = m_container->parent())
            parent->addChild(m_mask);
        m_container->setMask(m_mask);
        m_container->move(x, y);
        m_mask->setX(x);
        m_mask->setY(y);
        m_container->validateNow();
    }

    left->setX((width - left->width()) / 2);
    left->setY((height - left->height()) / 2);
    right->setX((width - right->width()) / 2);
    right->setY((height - right->height()) / 2);

    m_container->setWidth(width);
    m_container->setHeight(height);
    drawGround(*m_mask, width, height);
    drawGround(*m_leftWrapper, width, height);
    drawGround(*m_rightWrapper, width, height);

    apply(progress);
    m_applied = true;
}

void BasicTransition::removeTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right)
{
    m_applied = false;
    if (left)
        left->setVisible(false);
    if (right)
        right->setVisible(false);
    auto* parent = m_container->parent();
    if (parent && m_mask->parent() == parent)
        parent->removeChild(m_mask);
    if (parent && left) {
        parent->addChildAt(left, parent->getChildIndex(m_container.get()));
        parent->removeChild(m_container);
    }
    if (!left || !right)
        return;
    if (auto* leftParent = left->parent()) {
        if (auto* rightParent = right->parent())
            rightParent->removeChild(right);
        // The index is read after the right side has left its parent, since leaving a shared
        // parent could shift the left side.
        leftParent->addChildAt(right, leftParent->getChildIndex(left.get()) + 1);
    }
}

}  // namespace applications::cinefold::transitions::types
