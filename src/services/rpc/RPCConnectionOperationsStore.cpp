// Upload, store and export operations.
#include "services/rpc/IContentRevisionLookup.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCConnectionOperations.h"
#include "services/rpc/utils/OperationArguments.h"

#include "kernel/dataModel/IContentRevision.h"
#include "platform/codecs/Base64.h"

namespace services::rpc {

using platform::core::Variant;
using utils::OperationArguments;
using Token = RPCConnectionOperations::Token;

Token RPCConnectionOperations::getFileUploadTickets(int32_t numberOfFiles)
{
    return connection().execute(OP_getFileUploadTickets, numberOfFiles, contextLanguageId(), contextMarketplaceId());
}

Token RPCConnectionOperations::getFileUploadTicketsForEC2(const Texts& fileSizes, double targetFolderId)
{
    return connection().execute(OP_getFileUploadTicketsForEC2, OperationArguments::texts(fileSizes), contextUserId(),
        contextMarketplaceId(), targetFolderId);
}

Token RPCConnectionOperations::getFileUploadTicketForEC2(const std::string& first, const std::string& second,
    double number)
{
    return connection().execute(OP_getFileUploadTicketForEC2, first, second, contextUserId(),
        contextMarketplaceId(), number);
}

Token RPCConnectionOperations::storeFileStart(const std::string& ticket, const Value& options)
{
    return connection().execute(OP_storeFileStart, ticket, options);
}

Token RPCConnectionOperations::getStoreFileStatus(const std::string& ticket)
{
    return connection().execute(OP_getStoreFileStatus, ticket);
}

Token RPCConnectionOperations::getStoreFileStatusForEC2(const Texts& tickets)
{
    return connection().execute(OP_getStoreFileStatusForEC2, OperationArguments::texts(tickets));
}

Token RPCConnectionOperations::storeURLFile(const std::string& first, const std::string& second,
    const std::string& third, const std::string& fourth)
{
    return connection().execute(OP_storeURLFile, first, second, third, fourth);
}

Token RPCConnectionOperations::storeRecording(const std::string& first, const std::string& second,
    const std::string& third, const std::string& fourth)
{
    return connection().execute(OP_storeRecording, first, second, third, fourth);
}

Token RPCConnectionOperations::getUserUsedSpace()
{
    return connection().execute(OP_getUserUsedSpace);
}

Token RPCConnectionOperations::storeNewContentRevisionWithItemProperties(double contentItemId,
    const std::string& title, const std::string& description, const std::string& contentType,
    const std::string& extension, double parentFolderId, const std::string& textContent,
    const std::optional<Bytes>& fileContent, const std::optional<Bytes>& thumbnail, int32_t thumbnailWidth,
    int32_t thumbnailHeight, const std::optional<std::string>& thumbnailType, const Value& itemProperties)
{
    logStore(contentItemId, title, contentType, extension, parentFolderId);
    return connection().execute(OP_storeNewContentRevisionWithItemProperties, contentItemId, title, description,
        contentType, extension, parentFolderId, textContent, OperationArguments::bytesOrNone(fileContent),
        OperationArguments::bytesOrNone(thumbnail), thumbnailWidth, thumbnailHeight,
        OperationArguments::textOrNone(thumbnailType), itemProperties);
}

Token RPCConnectionOperations::storeBytesOrStringAsNewContentRevision(double contentItemId, const std::string& title,
    const std::string& description, const std::string& contentType, const std::string& extension,
    double parentFolderId, const std::string& textContent, const std::optional<Bytes>& fileContent,
    const std::optional<Bytes>& thumbnail, int32_t thumbnailWidth, int32_t thumbnailHeight,
    const std::optional<std::string>& thumbnailType, bool updateIndex)
{
    logStore(contentItemId, title, contentType, extension, parentFolderId);
    return connection().execute(OP_storeBytesOrStringAsNewContentRevision, contentItemId, contextLanguageId(),
        contextMarketplaceId(), title, description, contentType, extension, parentFolderId, textContent,
        OperationArguments::bytesOrNone(fileContent), OperationArguments::bytesOrNone(thumbnail), thumbnailWidth,
        thumbnailHeight, OperationArguments::textOrNone(thumbnailType), updateIndex);
}

Token RPCConnectionOperations::storeMultipleBytesOrStringsAsNewContentRevisions(const Revisions& revisions)
{
    const auto& lookup = contentRevisionLookup();
    Variant::Array maps;
    for (const auto& revision : revisions) {
        if (!revision)
            continue;
        Variant map = Variant::object({
            {"contentItemId", revision->contentItemId()},
            {"title", revision->title()},
            {"description", revision->description()},
            {"contentType", revision->contentType()},
            {"extension", revision->extension()},
            {"parentFolderId", revision->parentFolderId()},
            {"textContent", revision->textContent()},
            {"fileBytes", OperationArguments::bytesOrNone(revision->fileBytes())},
        });
        if (lookup) {
            if (auto thumbnail = lookup->thumbnailOf(*revision)) {
                map.set("thumbnailBytes", Variant::bytes(thumbnail->png));
                map.set("thumbnailWidth", thumbnail->width);
                map.set("thumbnailHeight", thumbnail->height);
                map.set("thumbnailExtension", "png");
            }
        }
        maps.push_back(std::move(map));
    }
    return connection().execute(OP_storeMultipleBytesOrStringsAsNewContentRevisions, Variant::list(std::move(maps)));
}

Token RPCConnectionOperations::storeZipAsNewContentRevision(double contentItemId, const Bytes& zip)
{
    return connection().execute(OP_storeZipAsNewContentRevision, contentItemId, Variant::bytes(zip));
}

Token RPCConnectionOperations::enqueueMovieExportJob(const Value& request)
{
    using platform::codecs::Base64;
    Variant encoded = Variant::object();
    if (request.isObject()) {
        for (const auto& [key, value] : request.asObject())
            encoded.set(Base64::encodeText(key), Base64::encodeText(value.toString()));
    }
    return connection().execute(OP_enqueueMovieExportJob, encoded);
}

Token RPCConnectionOperations::getMovieExportJobStatus(const Value& jobIds)
{
    return connection().execute(OP_getMovieExportJobStatus, jobIds);
}

Token RPCConnectionOperations::getMovieExportsJobStatus(double number)
{
    return connection().execute(OP_getMovieExportsJobStatus, number);
}

Token RPCConnectionOperations::queueFLVProxyGenerationForMobileProjectId(double projectId)
{
    return connection().execute(OP_queueFLVProxyGenerationForMobileProjectId, projectId);
}

Token RPCConnectionOperations::getOriginalFileURL(double contentItemId)
{
    return connection().execute(OP_getOriginalFileURL, contentItemId);
}

Token RPCConnectionOperations::getCloudfrontURL(const std::string& text)
{
    return connection().execute(OP_getCloudfrontURL, text);
}

}  // namespace services::rpc
