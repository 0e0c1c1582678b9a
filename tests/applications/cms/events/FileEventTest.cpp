#include "applications/cms/events/FileEvent.h"

#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

using applications::cms::events::FileEvent;
using applications::cms::models::CMSFile;
using platform::core::Variant;

TEST(FileEvent, DefaultsAndFlags)
{
    auto node = std::make_shared<CMSFile>();
    FileEvent event(FileEvent::ITEM_DELETED, node);
    EXPECT_EQ(event.type(), "itemDeleted");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    EXPECT_EQ(event.file(), node);
    EXPECT_TRUE(event.meta().isNull());
    EXPECT_FALSE(event.deleted());
    EXPECT_TRUE(event.removeListener());
    EXPECT_FALSE(event.refreshCurrentFolder());
}

TEST(FileEvent, APassedOnCopyKeepsFileMetaAndDeletedOnly)
{
    auto node = std::make_shared<CMSFile>();
    auto event = std::make_shared<FileEvent>(FileEvent::FOLDER_REFRESHED, node, Variant("m"));
    event->setDeleted(true);
    event->setRemoveListener(false);
    event->setRefreshCurrentFolder(true);

    // A listener passes the event on to another dispatcher, as the application does with the context.
    platform::core::EventDispatcher manager;
    platform::core::EventDispatcher context;
    std::shared_ptr<FileEvent> received;
    manager.addEventListener(FileEvent::FOLDER_REFRESHED, [&](FileEvent& e) { context.dispatchEvent(e.clone()); });
    context.addEventListener(FileEvent::FOLDER_REFRESHED,
        [&](FileEvent& e) { received = std::static_pointer_cast<FileEvent>(e.clone()); });
    manager.dispatchEvent(event);

    ASSERT_TRUE(received);
    EXPECT_EQ(received->type(), "folderRefreshed");
    EXPECT_EQ(received->file(), node);
    EXPECT_EQ(received->meta().asString(), "m");
    EXPECT_TRUE(received->deleted());
    EXPECT_TRUE(received->removeListener());
    EXPECT_FALSE(received->refreshCurrentFolder());
}
