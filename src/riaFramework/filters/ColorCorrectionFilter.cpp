/*
 * Keeps four colour values and turns them into the matrix of one display filter. Every setter
 * stores its value and recomputes the whole matrix from all four, so the order in which they are
 * set does not matter.
 */
#include "riaFramework/filters/ColorCorrectionFilter.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/filters/ColorAdjustment.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "riaFramework/filters/FilterRegistry.h"

#include <cmath>

namespace riaFramework::filters {

using platform::display::filters::ColorAdjustment;
using platform::display::filters::ColorMatrixFilter;

ColorCorrectionFilter::ColorCorrectionFilter(double brightness, double contrast, double hue, double saturation)
    : m_brightness(brightness)
    , m_contrast(contrast)
    , m_hue(hue)
    , m_saturation(saturation)
    , m_matrixFilter(std::make_shared<ColorMatrixFilter>())
{
    // Needs m_matrixFilter to exist already, which the initialiser list ensures.
    updateMatrix();
}

std::string ColorCorrectionFilter::id() const
{
    return FilterRegistry::COLOR_PANEL;
}

std::string ColorCorrectionFilter::description() const
{
    return foundation::kernel::captions::CaptionManager::getCaption("ColorPanel");
}

void ColorCorrectionFilter::setBrightness(double value)
{
    m_brightness = value;
    updateMatrix();
}

void ColorCorrectionFilter::setContrast(double value)
{
    m_contrast = value;
    updateMatrix();
}

void ColorCorrectionFilter::setSaturation(double value)
{
    m_saturation = value;
    updateMatrix();
}

void ColorCorrectionFilter::setHue(double value)
{
    m_hue = value;
    updateMatrix();
}

void ColorCorrectionFilter::updateMatrix()
{
    // An unset value is NaN, which the colour facility reads as no adjustment.
    m_matrixFilter->setMatrix(ColorAdjustment::matrix(m_brightness, m_contrast, m_saturation, m_hue));
}

// The list holds the shared filter object itself, so the base can keep the list while later
// setters still change the matrix behind it.
kernel::filters::DisplayFilters ColorCorrectionFilter::create()
{
    return {m_matrixFilter};
}

// The constructor gives the copy its own matrix filter, so recolouring one does not recolour the
// other.
std::shared_ptr<kernel::filters::IFilter> ColorCorrectionFilter::clone()
{
    // Hue comes before saturation here, but after it in the call to ColorAdjustment::matrix.
    return std::make_shared<ColorCorrectionFilter>(m_brightness, m_contrast, m_hue, m_saturation);
}

}  // namespace riaFramework::filters
