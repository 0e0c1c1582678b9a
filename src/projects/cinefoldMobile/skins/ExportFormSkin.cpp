/*
 * Lays out an export form around the media player's rectangle, which stays unpainted. Children are
 * stacked background first, then the optional frame, then the rest. Each property commit looks up
 * the destination picture from the form's current value, and a changed picture requests a new
 * layout. The layout pass reads the player size from Settings each time, so changed settings take
 * effect at the next pass.
 */
#include "projects/cinefoldMobile/skins/ExportFormSkin.h"

#include "projects/cinefoldMobile/skins/SkinStyles.h"

#include "applications/cinefold/controllers/ExportToken.h"
#include "applications/cinefold/gui/Settings.h"
#include "gui/forms/IForm.h"

#include "platform/display/Shape.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"

#include <cmath>

namespace projects::cinefoldMobile::skins {

using Settings = applications::cinefold::gui::Settings;

ExportFormSkin::ExportFormSkin() : m_background(std::make_shared<platform::display::Shape>()) {}

ExportFormSkin::~ExportFormSkin() = default;

// Cuts at the first comma, then at the first equals sign: "siteA=12,siteB" gives "siteA". Where a
// separator is absent, the whole remaining text is kept.
std::string ExportFormSkin::firstDestination(const std::string& destination)
{
    const std::string entry = destination.substr(0, destination.find(','));
    return entry.substr(0, entry.find('='));
}

void ExportFormSkin::createChildren()
{
    SkinnableContainerSkin::createChildren();
    addChildAt(m_background, 0);
    if (auto factory = getStyle(FRAME_STYLE).classFactory()) {
        m_frame = factory->newInstance();
        // The natural size is recorded before any scaling, because updateDisplayList computes each
        // later size from it.
        m_frameNaturalWidth = m_frame->width();
        m_frameNaturalHeight = m_frame->height();
        addChildAt(m_frame, 1);
    }
}

void ExportFormSkin::commitProperties()
{
    SkinnableContainerSkin::commitProperties();
    updateDestination();
}

void ExportFormSkin::updateDestination()
{
    auto* form = dynamic_cast<gui::forms::IForm*>(hostComponent());
    if (!form)
        return;
    const auto& value = form->value();
    auto token = value.asNative<applications::cinefold::controllers::ExportToken>();
    // The value may be held as the cms base token instead; the downcast then accepts it only if
    // the object really is a cinefold token.
    if (!token)
        token = std::dynamic_pointer_cast<applications::cinefold::controllers::ExportToken>(
            value.asNative<applications::cms::models::ExportToken>());
    if (!token)
        return;
    const std::string id = firstDestination(token->destination());
    if (id.empty())
        return;
    const std::string style = id + "LargeIcon";
    // Commits can come often, so an unchanged destination keeps its picture instead of building a
    // new one.
    if (style == m_destinationStyle)
        return;
    auto factory = hostStyle(*this, style).classFactory();
    if (!factory)
        return;
    auto picture = factory->newInstance();
    if (!picture)
        return;
    // The old picture is removed only once its replacement exists. A missing token, id, style or
    // picture returns earlier and leaves the present one on show.
    if (m_destination && m_destination->parent())
        m_destination->parent()->removeChild(m_destination.get());
    m_destination = std::move(picture);
    m_destinationStyle = style;
    addChild(m_destination);
    invalidateDisplayList();
}

void ExportFormSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    SkinnableContainerSkin::updateDisplayList(unscaledWidth, unscaledHeight);
    drawBackground(unscaledWidth, unscaledHeight);
    const double playerWidth = Settings::MEDIA_PLAYER_WIDTH;
    const double playerHeight = Settings::MEDIA_PLAYER_HEIGHT;
    if (m_frame) {
        // Scaled from the picture's own size, so that a second change of the settings does not compound.
        if (playerWidth != m_frameWidthFor) {
            // With a natural width of 600, a player 257 wide gives 300. At 514 nothing is set,
            // since m_frameWidthFor starts there.
            m_frame->setWidth(m_frameNaturalWidth * playerWidth / FRAME_WIDTH);
            m_frameWidthFor = playerWidth;
        }
        // The height is matched against the player's height less 30, so a player 312 high leaves
        // the picture at its natural height.
        if (playerHeight - 30 != m_frameHeightFor) {
            m_frame->setHeight(m_frameNaturalHeight * (playerHeight - 30) / FRAME_HEIGHT);
            m_frameHeightFor = playerHeight - 30;
        }
        m_frame->setX(unscaledWidth - m_frame->width());
    }
    if (const auto& content = contentGroup()) {
        content->move(40, -15);
        content->setActualSize(420, unscaledHeight - 80);
    }
    if (m_destination) {
        // In a form 1024 wide with a 514 by 312 player, a 100 by 100 picture lands at x 510 + 207
        // = 717 and y 106 - 15 = 91. The shift of 15 centres it in the player height less 30.
        m_destination->setX(unscaledWidth - playerWidth + std::floor((playerWidth - m_destination->width()) / 2));
        m_destination->setY(std::floor((playerHeight - m_destination->height()) / 2) - 15);
    }
}

void ExportFormSkin::drawBackground(double unscaledWidth, double unscaledHeight)
{
    const double playerWidth = Settings::MEDIA_PLAYER_WIDTH;
    const double playerHeight = Settings::MEDIA_PLAYER_HEIGHT;
    auto& g = m_background->graphics();
    g.clear();
    g.beginFill(BACKGROUND_COLOR);
    // The first rectangle covers everything left of the player column, the second the column below
    // the player, and the third the header strip above the form's origin.
    g.drawRect(0, 0, unscaledWidth - playerWidth, unscaledHeight);
    g.drawRect(unscaledWidth - playerWidth, playerHeight, playerWidth, unscaledHeight - playerHeight);
    // The cast comes before the minus, so the offset is negative even if the setting has an
    // unsigned type.
    g.drawRect(0, -static_cast<double>(Settings::HEADER_HEIGHT), unscaledWidth, Settings::HEADER_HEIGHT);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
