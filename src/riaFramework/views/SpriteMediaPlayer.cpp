/*
 * Builds and lays out a strip of media controls: play button, timeline, time counter, mute button
 * and volume selector, from left to right. It plays nothing itself: clicks and slider changes go
 * out as events, and the owner answers by calling the setters. The sliders hold position, duration
 * and volume, and the counter text is derived from the timeline. Styles are read once during
 * initialize, which create runs before handing the player out, and updateDisplay then places the
 * controls and hides or leaves blank those without room.
 */
#include "riaFramework/views/SpriteMediaPlayer.h"

#include "foundation/utils/StyleHelper.h"
#include "platform/display/BlendMode.h"
#include "platform/display/PointerEvent.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextFormatAlign.h"
#include "platform/ui/StyleManager.h"
#include "riaFramework/views/InShapeStyle.h"
#include "riaFramework/views/SpriteSlider.h"
#include "riaFramework/views/SpriteVolumeSelector.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace riaFramework::views {

using platform::display::PointerEvent;

namespace {

const std::string FIRST_COUNTER_TEXT = "00:00/00:00";

// "MM:SS" of a time in seconds: whole minutes modulo 60 and whole seconds within the minute.
std::string minutesAndSeconds(double seconds)
{
    // Hours are dropped: 3725.9 seconds are 3725900 ms, which gives 62 minutes, modulo 60 is 2,
    // and 5 whole seconds, so "02:05".
    const double ms = seconds * 1000;
    // Written as a negated comparison so that not a number is caught here too, before the cast to
    // an integer, along with zero and negative times.
    if (!(ms > 0) || !std::isfinite(ms))
        return "00:00";
    const auto whole = static_cast<uint64_t>(ms);
    char text[8];
    std::snprintf(text, sizeof text, "%02u:%02u", static_cast<unsigned>(whole / 60000 % 60),
        static_cast<unsigned>(whole % 60000 / 1000));
    return text;
}

}  // namespace

std::shared_ptr<SpriteMediaPlayer> SpriteMediaPlayer::create()
{
    // The controls exist only after initialize; until it has run, the setters and updateDisplay
    // would dereference null children.
    std::shared_ptr<SpriteMediaPlayer> player(new SpriteMediaPlayer());
    player->initialize();
    return player;
}

SpriteMediaPlayer::~SpriteMediaPlayer() = default;

void SpriteMediaPlayer::initialize()
{
    // The fallbacks apply only when no declaration is found at all. They are not used one by one
    // for settings that a found declaration leaves out.
    InShapeStyle style(
        foundation::utils::StyleHelper::getStyleDeclaration(platform::ui::StyleManager::instance(), *this));
    m_backgroundColor = style.number("backgroundColor", 0xFFFFFF);
    m_backgroundAlpha = style.number("backgroundAlpha", 0.3);
    m_paddingLeft = style.number("paddingLeft", 5);
    m_paddingRight = style.number("paddingRight", 5);
    m_horizontalGap = style.number("horizontalGap", 5);
    m_buttonBackgroundColor = style.number("buttonBackgroundColor", 0x000000);
    m_buttonBackgroundAlpha = style.number("buttonBackgroundAlpha", 0.6);
    m_buttonIconColor = style.number("buttonIconColor", 0xFFFFFF);
    m_buttonIconAlpha = style.number("buttonIconAlpha", 1);
    m_buttonWidth = style.number("buttonWidth", 15);
    m_buttonHeight = style.number("buttonHeight", 15);
    m_counterBackgroundColor = style.number("counterBackgroundColor", 0x000000);
    m_counterFontColor = style.number("counterFontColor", 0xFFFFFF);
    m_counterFontFamily = style.text("counterFontFamily", "Arial");
    m_counterFontSize = style.number("counterFontSize", 10);
    m_volumeSliderWidth = style.number("volumeSliderWidth", 40);

    m_playButton = std::make_shared<platform::display::Sprite>();
    m_playButton->setUseHandCursor(true);
    m_playButton->addEventListener(PointerEvent::CLICK, this, &SpriteMediaPlayer::onPlayClick);
    m_playButton->addEventListener(PointerEvent::POINTER_DOWN, this, &SpriteMediaPlayer::onButtonPress);
    addChild(m_playButton);

    m_timelineSlider = SpriteSlider::create();
    m_timelineSlider->setUseHandCursor(true);
    m_timelineSlider->addEventListener(SpriteSlider::CHANGE, this, &SpriteMediaPlayer::onTimelineChange);
    m_timelineSlider->addEventListener(
        SpriteSlider::INITIALIZE_STREAM, this, &SpriteMediaPlayer::onInitializeStream);
    addChild(m_timelineSlider);

    m_counter = std::make_shared<platform::text::TextField>();
    platform::text::TextFormat format;
    format.font = m_counterFontFamily;
    format.size = m_counterFontSize;
    format.color = InShapeStyle::rgb(m_counterFontColor);
    format.align = platform::text::TextFormatAlign::CENTER;
    m_counter->setDefaultTextFormat(format);
    m_counter->setSelectable(false);
    m_counter->setBackground(true);
    m_counter->setBackgroundColor(InShapeStyle::rgb(m_counterBackgroundColor));
    m_counter->setAlpha(m_buttonBackgroundAlpha);
    // Embedded when the family is registered as such; the device mapping draws the same family otherwise.
    m_counter->setEmbedFonts(platform::text::FontRegistry::instance().hasFont(
        m_counterFontFamily, platform::text::FontStyle::REGULAR, platform::text::FontType::EMBEDDED));
    m_counter->setAntiAliasType("advanced");
    m_counter->setBlendMode(platform::display::BlendMode::LAYER);
    m_counter->setText(FIRST_COUNTER_TEXT);
    // The width is fixed here from the placeholder, which has as many characters as the texts
    // counterText makes, so the controls to the right do not shift while the time runs.
    m_counter->setWidth(m_counter->textWidth() + 4);
    m_counter->setHeight(m_buttonHeight);
    addChild(m_counter);

    m_volumeSlider = SpriteVolumeSelector::create();
    m_volumeSlider->addEventListener(SpriteSlider::CHANGE, this, &SpriteMediaPlayer::onVolumeChange);
    m_volumeSlider->setUseToolTip(true);
    // The selector gets its size only here; updateDisplay merely moves it and shows or hides it.
    m_volumeSlider->updateDisplay(m_volumeSliderWidth, m_buttonHeight);
    addChild(m_volumeSlider);

    m_muteButton = std::make_shared<platform::display::Sprite>();
    m_muteButton->setUseHandCursor(true);
    m_muteButton->addEventListener(PointerEvent::CLICK, this, &SpriteMediaPlayer::onMuteClick);
    m_muteButton->addEventListener(PointerEvent::POINTER_DOWN, this, &SpriteMediaPlayer::onButtonPress);
    addChild(m_muteButton);
}

// Tells whether an item at x still leaves the right padding free and the height holds a button.
// With the default styles the play button needs a width of 5 + 15 + 5 = 25 and a height of 15. A
// measure that is not a number fails the comparison, so the item counts as not fitting.
bool SpriteMediaPlayer::fits(double x, double itemWidth, double width, double height) const
{
    return width >= x + itemWidth + m_paddingRight && height >= m_buttonHeight;
}

// Works from left to right, each x built on the measured width of the control before it, so the
// order of the blocks matters. A call with the current size returns at once and redraws nothing.
void SpriteMediaPlayer::updateDisplay(double width, double height)
{
    if (width == this->width() && height == this->height())
        return;
    // Centres the row vertically: a height of 40 with buttons of 15 puts it at 12.5.
    const double y = height / 2 - m_buttonHeight / 2;
    auto& g = graphics();
    g.clear();
    if (fits(m_paddingLeft, m_buttonWidth, width, height)) {
        g.beginFill(InShapeStyle::rgb(m_backgroundColor), m_backgroundAlpha);
        g.drawRect(0, 0, width, height);
        g.endFill();
    }

    m_playButton->setX(m_paddingLeft);
    m_playButton->setY(y);
    // Cleared before the test, so a button that no longer fits loses its old drawing.
    m_playButton->graphics().clear();
    if (fits(m_paddingLeft, m_buttonWidth, width, height))
        drawPlayButton();

    const double sliderX = m_paddingLeft + m_buttonWidth + m_horizontalGap;
    m_timelineSlider->setX(sliderX);
    m_timelineSlider->setY(y);
    if (fits(sliderX, m_timelineSlider->layoutWidth(), width, height)) {
        m_timelineSlider->setVisible(true);
        // With the default styles the six gaps, 30 in all, pay for the three real gaps and for the
        // mute button, which is not counted separately. At width 320 with a counter of 60, 145 is
        // taken and the slider gets 320 - 10 - 145 = 165, which fills the strip exactly up to the
        // right padding.
        const double taken = m_counter->width() + m_buttonWidth + m_volumeSliderWidth + 6 * m_horizontalGap;
        m_timelineSlider->updateDisplay(std::max(width - m_paddingLeft - m_paddingRight - taken, 0.0), m_buttonHeight);
    } else {
        m_timelineSlider->setVisible(false);
    }

    // Read after the slider was resized, so that the counter follows its new width.
    const double counterX = sliderX + m_timelineSlider->layoutWidth() + m_horizontalGap;
    m_counter->setX(counterX);
    m_counter->setY(y);
    m_counter->setVisible(fits(counterX, m_counter->width(), width, height));

    const double muteX = counterX + m_counter->width() + m_horizontalGap;
    m_muteButton->setX(muteX);
    m_muteButton->setY(y);
    m_muteButton->graphics().clear();
    if (fits(muteX, m_buttonWidth, width, height))
        drawMuteButton();

    // The selector joins the mute button directly, without a gap.
    const double volumeX = muteX + m_muteButton->width();
    m_volumeSlider->setX(volumeX);
    m_volumeSlider->setY(y);
    m_volumeSlider->setVisible(fits(volumeX, m_volumeSlider->width(), width, height));
}

bool SpriteMediaPlayer::isSizeValidForPlayButton() const
{
    return fits(m_playButton->x(), m_buttonWidth, width(), height());
}

// The state is kept even when there is no room to draw it; the next layout that has room shows it.
void SpriteMediaPlayer::setPlayState(bool value)
{
    m_playState = value;
    if (isSizeValidForPlayButton())
        drawPlayButton();
}

void SpriteMediaPlayer::setMuteState(bool value)
{
    m_muteState = value;
    if (fits(m_muteButton->x(), m_buttonWidth, width(), height()))
        drawMuteButton();
}

// Clears whatever icon was there before, so it has to run before the new icon is drawn.
void SpriteMediaPlayer::drawButtonBackground(platform::display::Graphics& g) const
{
    g.clear();
    g.beginFill(InShapeStyle::rgb(m_buttonBackgroundColor), m_buttonBackgroundAlpha);
    g.drawRect(0, 0, m_buttonWidth, m_buttonHeight);
    g.endFill();
}

void SpriteMediaPlayer::drawPlayButton()
{
    const double bw = m_buttonWidth;
    const double bh = m_buttonHeight;
    const uint32_t icon = InShapeStyle::rgb(m_buttonIconColor);
    auto& g = m_playButton->graphics();
    drawButtonBackground(g);
    // The icon shows what a click will ask for: a triangle while stopped, two bars while playing.
    // On a 15 by 15 button the triangle has its corners at (5, 5), (10, 7.5) and (5, 10), and the
    // bars stand at x 5 and 10.
    if (!m_playState) {
        g.beginFill(icon, m_buttonIconAlpha);
        g.moveTo(bw / 3, bh / 3);
        g.lineTo(2 * bw / 3, bh / 2);
        g.lineTo(bw / 3, 2 * bh / 3);
        g.lineTo(bw / 3, bh / 3);
        g.endFill();
    } else {
        g.lineStyle(3, icon, m_buttonIconAlpha);
        g.moveTo(bw / 3, bh / 3);
        g.lineTo(bw / 3, 2 * bh / 3);
        g.moveTo(2 * bw / 3, bh / 3);
        g.lineTo(2 * bw / 3, 2 * bh / 3);
        g.lineStyle();
    }
}

void SpriteMediaPlayer::drawMuteButton()
{
    const double bw = m_buttonWidth;
    const double bh = m_buttonHeight;
    const uint32_t icon = InShapeStyle::rgb(m_buttonIconColor);
    auto& g = m_muteButton->graphics();
    drawButtonBackground(g);
    g.beginFill(icon, m_buttonIconAlpha);
    g.moveTo(bw / 4, bh / 3);
    g.lineTo(bw / 3, bh / 3);
    g.lineTo(bw / 2, bh / 4);
    g.lineTo(bw / 2, 3 * bh / 4);
    g.lineTo(bw / 3, 2 * bh / 3);
    g.lineTo(bw / 4, 2 * bh / 3);
    g.lineTo(bw / 4, bh / 3);
    g.endFill();
    // The two sound waves are drawn only while not muted. On a 15 by 15 button both start at x 10,
    // the outer from y 3.75 to 11.25 and the inner from 6.25 to 8.75.
    if (!m_muteState) {
        g.lineStyle(1, icon, m_buttonIconAlpha);
        g.moveTo(2 * bw / 3, bh / 4);
        g.curveTo(bw, bh / 2, 2 * bw / 3, 3 * bh / 4);
        g.moveTo(2 * bw / 3, 5 * bh / 12);
        g.curveTo(3 * bw / 4, bh / 2, 2 * bw / 3, 7 * bh / 12);
        g.lineStyle();
    }
}

// The selector holds the only value; the player keeps no copy that could drift from it.
double SpriteMediaPlayer::volume() const
{
    return m_volumeSlider->value();
}

void SpriteMediaPlayer::setVolume(double value)
{
    m_volumeSlider->setValue(value);
}

void SpriteMediaPlayer::setMaxVolume(double value)
{
    m_volumeSlider->setMaximum(value);
}

// Takes any text as it is, but the next updateCounter replaces it with the timeline's times.
void SpriteMediaPlayer::setTime(const std::string& text)
{
    m_counter->setText(text);
}

std::string SpriteMediaPlayer::time() const
{
    return m_counter->text();
}

double SpriteMediaPlayer::position() const
{
    return m_timelineSlider->value();
}

// The slider has to be set first, because the counter text is read back from it.
void SpriteMediaPlayer::setPosition(double seconds)
{
    m_timelineSlider->setValue(seconds);
    updateCounter();
}

// Does not rewrite the counter itself; setPosition or a timeline change brings the new total into
// the text.
void SpriteMediaPlayer::setDuration(double seconds)
{
    m_timelineSlider->setMaximum(seconds);
    m_outPoint = seconds;
}

// A position of 65 and a duration of 600 seconds give "01:05/10:00".
std::string SpriteMediaPlayer::counterText() const
{
    return minutesAndSeconds(m_timelineSlider->value()) + "/" + minutesAndSeconds(m_timelineSlider->maximum());
}

void SpriteMediaPlayer::updateCounter()
{
    setTime(counterText());
}

// Only asks for the change: m_playState stays as it is until the owner calls setPlayState, so the
// icon follows the owner and not the click.
void SpriteMediaPlayer::onPlayClick(platform::core::Event&)
{
    dispatchEvent(m_playState ? PAUSE_CLICKED : PLAY_CLICKED);
}

void SpriteMediaPlayer::onMuteClick(platform::core::Event&)
{
    dispatchEvent(MUTE_CLICKED);
}

// Keeps a press on a button from travelling on to the containers around the player, which could
// otherwise take it as a press on themselves.
void SpriteMediaPlayer::onButtonPress(platform::core::Event& event)
{
    event.stopImmediatePropagation();
}

void SpriteMediaPlayer::onTimelineChange(platform::core::Event&)
{
    // Updated before the event goes out, so a listener that calls time() already reads the new
    // text.
    updateCounter();
    dispatchEvent(POSITION_CHANGED);
}

void SpriteMediaPlayer::onVolumeChange(platform::core::Event&)
{
    dispatchEvent(VOLUME_CHANGED);
}

// Passes the slider's request on under the same event name, so an owner needs to listen only to
// the player.
void SpriteMediaPlayer::onInitializeStream(platform::core::Event&)
{
    dispatchEvent(SpriteSlider::INITIALIZE_STREAM);
}

}  // namespace riaFramework::views
