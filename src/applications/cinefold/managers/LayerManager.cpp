/*
 * Keeps the movie's layers as an ordered list plus a map by id, and builds that list either from
 * project XML or from a count. Both builders apply the content rules of a layer's type where one
 * is given, then finish through setLayers, which refreshes the map. Lookups by id use the map,
 * while lookups by type or content walk the list, so list order decides their answer. The
 * drawing-clip query goes to the registered sequence manager instead and changes its filter.
 */
#include "applications/cinefold/managers/LayerManager.h"

#include "applications/cinefold/enums/SMILNamespaces.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/xml/XMLNode.h"
#include "services/rpc/enums/ContentTypeConstants.h"

namespace applications::cinefold::managers {

using data::LayerData;
using data::LayerDataPtr;
using services::rpc::enums::ContentTypeConstants;
using C = SMILManagerConstants;

LayerManager& LayerManager::getInstance()
{
    static LayerManager manager;
    return manager;
}

void LayerManager::setLayers(Layers value)
{
    m_layers = std::move(value);
    // The map still refers to the previous list until this runs, so it has to follow the move.
    rebuildIndex();
}

// Null entries get no key, and when two layers share an id the later one in the list wins.
void LayerManager::rebuildIndex()
{
    m_index.clear();
    for (const auto& layer : m_layers)
        if (layer)
            m_index[layer->id()] = layer;
}

void LayerManager::addItemAt(const LayerDataPtr& layer, int index)
{
    if (!layer || index < 0 || index > static_cast<int>(m_layers.size()))
        return;
    m_layers.insert(m_layers.begin() + index, layer);
    m_index[layer->id()] = layer;
}

void LayerManager::removeItemAt(int index)
{
    if (index < 0 || index >= static_cast<int>(m_layers.size()))
        return;
    m_layers.erase(m_layers.begin() + index);
    // Another listed layer may carry the same id; the index then keeps pointing at that one.
    rebuildIndex();
}

LayerDataPtr LayerManager::getLayer(const std::string& id) const
{
    auto found = m_index.find(id);
    return found == m_index.end() ? nullptr : found->second;
}

std::optional<std::string> LayerManager::getFirstLayerId(const std::string& type) const
{
    for (const auto& layer : m_layers)
        if (layer && layer->type() == type)
            return layer->id();
    return std::nullopt;
}

// With sound layers a, b and a theme layer c in that order, this gives b, whereas getIds lists c,
// b, a.
std::optional<std::string> LayerManager::getLastLayerId(const std::string& type) const
{
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
        if (*it && (*it)->type() == type && (*it)->preciseType() != C::THEME_AUDIO_LAYER)
            return (*it)->id();
    return std::nullopt;
}

std::vector<std::string> LayerManager::getIds(const std::string& type) const
{
    std::vector<std::string> ids;
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
        if (*it && (*it)->type() == type)
            ids.push_back((*it)->id());
    return ids;
}

std::optional<std::string> LayerManager::getFirstAllowedLayerTypeForContentType(const std::string& contentType) const
{
    for (const auto& layer : m_layers)
        if (layer && layer->isTypeAllowed(contentType))
            return layer->type();
    return std::nullopt;
}

// Types other than the three handled here keep the allowed types they were built with.
void LayerManager::setLayerAllowedTypes(LayerData& layer) const
{
    const std::string& type = layer.type();
    if (type == C::SVG_LAYER) {
        if (m_acceptVideoImageOnSVG)
            layer.setAllowedTypes({ContentTypeConstants::SVG, ContentTypeConstants::IMAGE, ContentTypeConstants::VIDEO,
                ContentTypeConstants::VIDEO_FLASH, ContentTypeConstants::VIDEO_MP4});
        else
            layer.setAllowedTypes({ContentTypeConstants::SVG});
        layer.setHasSound(false);
    } else if (type == C::AUDIO_LAYER) {
        layer.setAllowedTypes({ContentTypeConstants::SOUND, ContentTypeConstants::SOUND_RECORDING});
    } else if (type == C::VIDEO_LAYER) {
        layer.setAllowedTypes({ContentTypeConstants::VIDEO, ContentTypeConstants::VIDEO_FLASH,
            ContentTypeConstants::VIDEO_MP4, ContentTypeConstants::IMAGE, ContentTypeConstants::IMAGE_TRANSITION});
        // Overrides the overlap flag that createLayersFromXML worked out from clipBegin, and the
        // true that createNewLayers passes.
        layer.setOverlapping(false);
    }
}

std::string LayerManager::defaultLabel(const std::string& type)
{
    using foundation::kernel::captions::CaptionManager;
    if (type == C::VIDEO_LAYER)
        return CaptionManager::getCaption("VideoLayer");
    if (type == C::AUDIO_LAYER)
        return CaptionManager::getCaption("AudioLayer");
    if (type == C::SVG_LAYER)
        return CaptionManager::getCaption("GraphicsLayer");
    return {};
}

double LayerManager::defaultColor(const std::string& type)
{
    if (type == C::AUDIO_LAYER)
        return DEFAULT_AUDIO_COLOR;
    if (type == C::SVG_LAYER)
        return DEFAULT_SVG_COLOR;
    if (type == C::VIDEO_LAYER)
        return DEFAULT_VIDEO_COLOR;
    return 0;
}

std::optional<std::string> LayerManager::layerTypeOf(const platform::xml::XMLNode& node)
{
    const auto& smil = enums::SMILNamespaces::NS_SMIL;
    // An explicit layerType is returned as written, without a check against the known types; only
    // the text "undefined" falls through to the media elements.
    if (auto attribute = node.attribute(enums::SMILNamespaces::NS_TOVRAND, "layerType")) {
        std::string type = attribute.value();
        if (type != "undefined")
            return type;
    }
    // The order matters for mixed nodes: one holding both img and audio elements counts as a video
    // layer.
    if (node.firstDescendant(smil, "video") || node.firstDescendant(smil, "img"))
        return C::VIDEO_LAYER;
    if (node.firstDescendant(smil, "audio"))
        return C::AUDIO_LAYER;
    if (node.firstDescendant(smil, "ref"))
        return C::SVG_LAYER;
    return std::nullopt;
}

// Afterwards the remaining nodes and the returned layers match one to one, so nodes[i] describes
// result[i].
LayerManager::Layers LayerManager::createLayersFromXML(std::vector<platform::xml::XMLNode>& nodes)
{
    Layers result;
    for (auto it = nodes.begin(); it != nodes.end();) {
        auto type = layerTypeOf(*it);
        if (!type) {
            it->remove();
            // erase returns the following node, so this branch must bypass the ++it below or that
            // node would be missed.
            it = nodes.erase(it);
            continue;
        }
        bool overlapping = false;
        for (const auto& element : it->descendants())
            if (element.isElement() && element.attribute("clipBegin")) {
                overlapping = true;
                break;
            }
        bool hasSound = *type == C::AUDIO_LAYER || *type == C::VIDEO_LAYER;
        auto layer = std::make_shared<LayerData>(*type, defaultLabel(*type), overlapping, hasSound,
            std::vector<std::string>{}, defaultColor(*type), false, true, m_defaultCollapse);
        // Runs after construction because it replaces the empty allowed-type list and may switch
        // off overlap or sound.
        setLayerAllowedTypes(*layer);
        result.push_back(layer);
        ++it;
    }
    setLayers(result);
    return result;
}

// A count of zero or less yields an empty list, which still replaces the current layers.
LayerManager::Layers LayerManager::createNewLayers(int count, const std::optional<std::string>& type)
{
    Layers result;
    for (int i = 0; i < count; ++i) {
        // For a count of 2 the labels are "1" and "2"; the running number "0" or "1" fills the
        // type argument until setType replaces it.
        auto layer = std::make_shared<LayerData>(std::to_string(i), std::to_string(i + 1), true, true,
            std::vector<std::string>{}, -1, false, true, m_defaultCollapse);
        if (type) {
            layer->setType(*type);
            setLayerAllowedTypes(*layer);
        }
        result.push_back(layer);
    }
    setLayers(result);
    return result;
}

std::vector<std::string> LayerManager::getSVGLayersFromLayer(const std::string& layerId) const
{
    std::vector<std::string> uids;
    const auto& smil = SMILManagerRegistry::instance().smil();
    // Returning before the filter is set leaves the sequence manager's current filter alone.
    if (!smil || !smil->dataProvider() || smil->dataProvider()->source().empty())
        return uids;
    // The clips read below are those that pass this filter, so it has to be set first.
    smil->setDataProviderLayerIdFilter(layerId);
    const auto& clips = smil->dataProvider()->toArray();
    for (auto it = clips.rbegin(); it != clips.rend(); ++it)
        if (*it && (*it)->contentType() == ContentTypeConstants::SVG)
            uids.push_back((*it)->uid());
    return uids;
}

}  // namespace applications::cinefold::managers
