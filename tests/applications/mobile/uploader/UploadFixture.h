/*
 * Provides the ground for upload tests: a manager wired to a loopback upload server, a progress
 * view that keeps what it is told, and files with repeatable content. SetUp points the global
 * upload address at the routes, and the manager then reports the end of a batch through
 * `batchEnds`. Tests start an upload, call `drive` to move I/O and virtual time forward, and read
 * the results from `state` and `progress->list`. The address and the keep-alive instance are
 * global, so TearDown resets both.
 */
#pragma once

#include "applications/cms/managers/ManagerFixture.h"
#include "platform/files/TempFolder.h"
#include "support/upload/UploadRoutes.h"
#include "support/upload/UploadServerState.h"

#include "application/fileUploader/IFIleUploadProgress.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/enums/FileUploadServer.h"
#include "applications/mobile/uploader/ResumableUploadManager.h"
#include "platform/core/Event.h"
#include "services/rpc/RPCKeepAlive.h"

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace uploadtest {

// The progress view as a record of what it was told.
class ProgressRecord : public application::fileUploader::IFIleUploadProgress {
public:
    void uploadDone() override { ++done; }
    bool cancelAllEnabled() const override { return cancelAll; }
    void setCancelAllEnabled(bool value) override { cancelAll = value; }
    application::fileUploader::FileReferenceTicketListPtr uploadList() const override { return list; }
    void setUploadList(application::fileUploader::FileReferenceTicketListPtr value) override { list = value; }
    void setTotalSize(double) override {}
    void setTotalSizeUploaded(double) override {}
    void setTotalItems(int) override {}
    void setCurrentItem(int) override {}
    void setCurrentItemSize(double) override {}
    void setCurrentItemSizeUploaded(double) override {}

    int done = 0;
    bool cancelAll = false;
    // Null until an upload list is set, so tests follow it only once an upload has begun.
    application::fileUploader::FileReferenceTicketListPtr list;
};

// The real connection and upload manager against the loopback AMF endpoint and upload routes, with
// files of exact sizes in a temporary folder.
class UploadFixture : public managertest::ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        application::fileUploader::enums::FileUploadConstants::restoreDefaults();
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = routes.baseUrl();
        // Drops the shared instance, so a keep-alive started by an earlier test does not carry
        // over.
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        manager = std::make_shared<applications::mobile::uploader::ResumableUploadManager>();
        manager->initialize();
        manager->setFileUploadProgress(progress);
        manager->addEventListener("fileUploadDone", [this](platform::core::Event&) { ++batchEnds; });
    }
    void TearDown() override
    {
        // The manager goes first; work it left behind then gets a turn while the routes, the
        // server state and the base fixture still exist.
        manager.reset();
        settle(50);
        clock.runDeferred();
        clock.advance(1);
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER.clear();
        ManagerFixture::TearDown();
    }

    // A file of `size` bytes of seeded pseudo-random content.
    std::string makeFile(const std::string& name, std::size_t size, unsigned seed = 7)
    {
        std::string path = folder / name;
        // One generator value gives one byte, its low 8 bits. The same seed and size give the same
        // bytes, whatever the name.
        std::mt19937 random(seed);
        std::string bytes(size, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Returns an empty string if the file can't be opened.
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs real I/O and virtual time in turns until `done` holds.
    void drive(const std::function<bool()>& done, int rounds = 4000)
    {
        // A round that doesn't reach `done` adds 100 ms of virtual time, so a 60000 ms time-out
        // takes about 600 of the 4000 rounds.
        for (int i = 0; i < rounds && !done(); ++i) {
            if (!clock.runUntil(done, 20))
                clock.advance(100);
        }
        // A failed assertion leaves only this function; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(done()) << "timed out";
    }

    filetest::TempFolder folder;
    // Declared before `state`, which takes its path, and `state` before `routes`: members are
    // initialized in this order.
    filetest::TempFolder serverFolder;
    test::UploadServerState state{serverFolder.path().string()};
    test::UploadRoutes routes{server(), state};
    std::shared_ptr<ProgressRecord> progress = std::make_shared<ProgressRecord>();
    std::shared_ptr<applications::mobile::uploader::ResumableUploadManager> manager;
    int batchEnds = 0;
};

}  // namespace uploadtest
