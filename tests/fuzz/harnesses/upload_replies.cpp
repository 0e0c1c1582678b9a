// The upload server's replies, as the upload clients read them: the status of stored uploads (XML), and
// a user's sync list with each ticket's status (JSON). The input holds the replies in the order the
// requests go out, separated by "\n--\n"; requests past the last reply fail.
#include "ScriptedHTTP.h"
#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/com/FileStoreClient.h"
#include "application/fileUploader/com/UploadFileStoreClient.h"
#include "application/fileUploader/enums/FileUploadMode.h"
#include "applications/mobile/uploader/SyncClientBase.h"
#include "applications/mobile/uploader/SyncUploadClient.h"
#include "services/rpc/RPCConnection.h"
#include "support/main/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> repliesOf(std::string_view input)
{
    std::vector<std::string_view> replies;
    for (auto at = input.find("\n--\n"); at != std::string_view::npos; at = input.find("\n--\n")) {
        replies.push_back(input.substr(0, at));
        input.remove_prefix(at + 4);
    }
    replies.push_back(input);
    return replies;
}

// Answers the requests as they come, each with the next reply, over a few polls.
void serve(test::ManualClock& clock, fuzz::ScriptedHTTP& http, const std::vector<std::string_view>& replies,
    std::size_t& next, double pollMs)
{
    for (int poll = 0; poll < 6; ++poll) {
        for (int guard = 0; guard < 64 && http.waiting(); ++guard) {
            if (next < replies.size())
                http.answer(replies[next++]);
            else
                http.fail();
            clock.runDeferred();
        }
        clock.advance(pollMs + 1);
    }
    http.failAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace upload = application::fileUploader;
    const auto replies = repliesOf(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t next = 0;
    test::ManualClock clock;
    auto http = fuzz::ScriptedHTTP::install();
    {
        const std::string mode = upload::FileUploadManager::UPLOAD_MODE;
        upload::FileUploadManager::UPLOAD_MODE = upload::enums::FileUploadMode::AMAZON_EC2;
        upload::com::UploadFileStoreClient store(services::rpc::RPCConnection::getInstance(), nullptr);
        std::vector<upload::FileReferenceTicketPtr> tickets;
        for (const char* name : {"a.mp4", "b.jpg"}) {
            auto ticket = std::make_shared<upload::FileReferenceTicket>(std::make_shared<upload::FileInfo>(name, 1000));
            ticket->setTicket(std::string("ticket-") + name);
            tickets.push_back(ticket);
        }
        store.addFiles(tickets);
        serve(clock, *http, replies, next, upload::com::FileStoreClient::POLL_DELAY);
        upload::FileUploadManager::UPLOAD_MODE = mode;
    }
    {
        applications::mobile::uploader::SyncUploadClient sync("http://upload.test");
        sync.getSyncStatus(7);
        serve(clock, *http, replies, next, applications::mobile::uploader::SyncClientBase::POLL_DELAY);
    }
    clock.runDeferred();
    return 0;
}
