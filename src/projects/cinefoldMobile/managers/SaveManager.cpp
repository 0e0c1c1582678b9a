/*
 * Builds a movie project around one shared media item and stores it through an exporter that
 * answers by event. saveShare collects the clips, has the serializer turn them into the project
 * document, hangs that under a new structure root and starts the export. Until the answer comes,
 * m_exporters keeps the exporter alive and m_tokens keeps the token under the root's address.
 * takeToken fetches both for onExportDone and onExportFailed. Success, failure and a share with
 * nothing to store all end in COMPLETE on the token, so a listener has to read the token's fields
 * to tell them apart.
 */
#include "projects/cinefoldMobile/managers/SaveManager.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/modules/CinefoldExporter.h"
#include "applications/cinefold/serialization/ExactClipTimes.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureExportEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/Scheduler.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <algorithm>

namespace projects::cinefoldMobile::managers {

using applications::cinefold::data::LayerData;
using applications::cinefold::gui::Settings;
using applications::cinefold::managers::LayerManager;
using applications::cinefold::managers::ThemesManager;
using applications::cinefold::modules::CinefoldExporter;
using Constants = applications::cinefold::managers::SMILManagerConstants;
using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using kernel::content::MediaClip;
using kernel::integration::StructureExportEvent;

namespace {

const std::string CT_VIDEO = "content_video";
const std::string CT_IMAGE = "content_image";
const std::string CT_SMIL = "content_xml_smil";
const std::string CT_CINEFOLD = "content_xml_structure_cinefold";

const std::vector<std::string> SOUND_TYPES{"content_sound", "content_sound_recording"};
const std::vector<std::string> SEQUENCE_TYPES{"content_video", "content_video_flash", "content_video_h264",
    "content_image", "content_image_transition"};

// The caption argument is a key that CaptionManager resolves here, once, when the layer is made.
std::shared_ptr<LayerData> layer(const std::string& type, const std::string& caption, bool overlapping, bool sound,
    std::vector<std::string> allowed, double color)
{
    return std::make_shared<LayerData>(
        type, CaptionManager::getCaption(caption), overlapping, sound, std::move(allowed), color, false, false, false);
}

}  // namespace

SaveManager::SaveManager()
    : m_serializer(std::make_shared<Serializer>()), m_rpcConnection(&services::rpc::RPCConnection::getInstance())
{
    // The layer list and Settings::TYPE are process-wide, so constructing a SaveManager replaces
    // them for the other users of LayerManager and Settings as well.
    LayerManager::getInstance().setLayers({
        layer(Constants::SVG_LAYER, "GraphicsLayer", true, false, {"content_drawing"}, 11702063),
        layer(Constants::VIDEO_LAYER, "VideoLayer", false, true, SEQUENCE_TYPES, 2772768),
        layer(Constants::AUDIO_LAYER, "AudioLayer", true, true, SOUND_TYPES, 2120046),
        ThemesManager::getInstance().createMusicLayer(),
    });
    Settings::TYPE = Settings::VIDEO;
}

SaveManager::~SaveManager()
{
    // Exporters still under way hold listeners bound to this object, which must be gone before it
    // is. An export that ends later no longer completes its token from here.
    for (const auto& exporter : m_exporters) {
        exporter->removeEventListener(StructureExportEvent::EXPORT_DONE, this, &SaveManager::onExportDone);
        exporter->removeEventListener(StructureExportEvent::EXPORT_FAILED, this, &SaveManager::onExportFailed);
    }
}

void SaveManager::saveShare(const models::ShareTokenPtr& token)
{
    if (!token)
        return;
    applications::cinefold::serialization::ExactClipTimes exact;
    Serializer::Clips clips;
    uint32_t timelineLength = 0;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        token->logicalName);
    if (model) {
        auto clip = std::make_shared<MediaClip>(token->logicalName);
        const std::string& contentType = model->contentType();
        bool taken = false;
        if (clip->totalDuration() > 0) {
            if (contentType.find(CT_VIDEO) != std::string::npos) {
                auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model);
                // The video model's own duration wins; the clip's out point stands in only when
                // the model is not a VideoModel. A length of 0 leaves the clip out.
                const uint32_t length = video ? video->duration() : clip->outPoint();
                if (length > 0) {
                    clip->setOutPoint(length);
                    taken = true;
                }
            } else if (contentType.find(CT_IMAGE) != std::string::npos) {
                // A picture gets a fixed span: 5000 ms, which is then also the timeline length
                // passed on for the theme music.
                clip->setOutPoint(PICTURE_LENGTH_MS);
                taken = true;
            }
        }
        // A clip without duration, or of a type that is neither video nor image, is not taken.
        // timelineLength then stays 0 and only theme music can still fill the project.
        if (taken) {
            clip->setLayerType(Constants::VIDEO_LAYER);
            timelineLength = clip->outPoint();
            clips.push_back(clip);
        }
    } else {
        CustomLogger::getInstance(this).error(
            "{SAVE_SHARE_NO_MODEL} No media model is registered under " + token->logicalName);
    }
    if (token->themeId > 0) {
        // Runs after the clip was handled because the music is created for the timeline length
        // found there.
        auto music = ThemesManager::getInstance().createMusicClips(token->themeId, timelineLength);
        clips.insert(clips.end(), music.begin(), music.end());
    }
    // With no clip and no music nothing is exported. COMPLETE fires inside this call, so a caller
    // must be listening before it calls saveShare, and savedEditId keeps its earlier value.
    if (clips.empty()) {
        token->dispatchEvent(models::ShareToken::COMPLETE);
        return;
    }

    auto& connection = *m_rpcConnection;
    auto context = connection.applicationContext();
    if (context)
        Settings::CREATOR = context->userDisplayName();

    using kernel::dataModel::ObjectFactory;
    auto root = ObjectFactory::create<kernel::contentModels::AbstractManifestResourceModel>(
        "", "", token->name, "", CT_CINEFOLD);
    // takeToken reads the content item id back from this same root once the export has ended.
    root->setContentItemId(-1);
    root->setContentRevisionId(-1);
    auto page = ObjectFactory::create<kernel::contentModels::ManifestPageModel>();
    auto smil = ObjectFactory::create<kernel::contentModels::AbstractMediaModel>("", "", "Smil", "", CT_SMIL);
    // A theme id that is not positive is written as 0, so -1 and 0 give the same document.
    smil->setData(platform::core::Variant(m_serializer->serializerData(clips, token->themeId > 0 ? token->themeId : 0)));
    // The page refers to the document by uid; only the page becomes a child of the root.
    page->setResourceUId(smil->uid());
    root->addChild(*page);

    // The project length is the latest clip end, not the sum of the lengths. A clip at 0 with a
    // total duration of 8000 and music at 6000 with 4000 give max(8000, 10000) = 10000.
    uint32_t end = 0;
    for (const auto& clip : clips)
        end = std::max(end, clip->startTime() + clip->totalDuration());

    if (context)
        context->setTargetFolderId(token->projectFolderId);
    // The key is a bare address that owns nothing; takeToken gets the same address from the
    // exporter's organizationModel(). The entry must exist before export_ starts, or an early
    // answer would find no token.
    m_tokens[root.get()] = token;

    auto exporter = std::make_shared<CinefoldExporter>();
    exporter->init(connection, true, token->projectFolderId, -1, "");
    exporter->setItemPropertiesToSave(platform::core::Variant::object({{TIMELINE_LENGTH_MILLIS, static_cast<double>(end)}}));
    // The screenshot is optional: without a valid bitmap, or when encoding yields no bytes, the
    // save goes on without one.
    if (auto snapshot = token->snapshot.asNative<platform::display::BitmapData>(); snapshot && snapshot->valid()) {
        auto jpeg = snapshot->encodeJPEG(JPEG_QUALITY);
        if (!jpeg.empty())
            exporter->setScreenshot(std::move(jpeg));
    }
    exporter->addEventListener(StructureExportEvent::EXPORT_DONE, this, &SaveManager::onExportDone);
    exporter->addEventListener(StructureExportEvent::EXPORT_FAILED, this, &SaveManager::onExportFailed);
    // The list holds the owning reference after this function returns, and takeToken recognises
    // the exporter by it. Like the listeners, it has to be in place before export_, which might
    // answer during the call.
    m_exporters.push_back(exporter);
    exporter->export_(root);
}

// Goes from the event's target to the exporter, and from the exporter's root to the token. The
// result is null for an exporter that is not in the list, so a second answer from the same
// exporter is ignored. savedEditId is written only when a token is returned.
models::ShareTokenPtr SaveManager::takeToken(platform::core::Event& event, double& savedEditId)
{
    auto found = std::find_if(m_exporters.begin(), m_exporters.end(),
        [&](const ExporterPtr& exporter) { return exporter.get() == event.currentTarget(); });
    if (found == m_exporters.end())
        return nullptr;
    // The copy comes before the erase, which drops the list's reference and invalidates the
    // iterator.
    ExporterPtr exporter = *found;
    m_exporters.erase(found);
    exporter->removeEventListener(StructureExportEvent::EXPORT_DONE, this, &SaveManager::onExportDone);
    exporter->removeEventListener(StructureExportEvent::EXPORT_FAILED, this, &SaveManager::onExportFailed);
    // The exporter is still dispatching: it goes on a later turn.
    platform::runtime::Scheduler::callLater([exporter] {});
    const auto& root = exporter->organizationModel();
    auto token = m_tokens.find(root.get());
    if (token == m_tokens.end())
        return nullptr;
    auto taken = token->second;
    m_tokens.erase(token);
    savedEditId = root->contentItemId();
    return taken;
}

void SaveManager::onExportDone(platform::core::Event& event)
{
    double savedEditId = -1;
    auto token = takeToken(event, savedEditId);
    if (!token)
        return;
    // Set before COMPLETE so that listeners already see the stored project's id.
    token->savedEditId = savedEditId;
    token->dispatchEvent(models::ShareToken::COMPLETE);
}

// Ends the share with COMPLETE as well, but marks the token first. The id from takeToken is
// dropped, so token->savedEditId stays as it was.
void SaveManager::onExportFailed(platform::core::Event& event)
{
    double savedEditId = -1;
    auto token = takeToken(event, savedEditId);
    if (!token)
        return;
    // The share did not become a movie project: the chain must not report it as shared.
    CustomLogger::getInstance(this).error("{SAVE_SHARE_FAILED} The movie project of " + token->name + " could not be stored");
    token->saveFailed = true;
    token->dispatchEvent(models::ShareToken::COMPLETE);
}

}  // namespace projects::cinefoldMobile::managers
