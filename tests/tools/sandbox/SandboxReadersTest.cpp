/*
 * Stores a video, a picture, a sound and a text document in a sandbox, then asks its content and
 * CDN ports for them over HTTP on the loopback address. SetUp generates the media files and keeps
 * the ids that the tests build their addresses from. The tests compare good addresses byte for
 * byte with the files on disk, expect 404 for names that fit nothing, and let the client's own
 * loader fill a model from the content XML. TearDown also clears the client's static objects and
 * host name, which would otherwise carry over into the next test.
 */
#include "SandboxFixture.h"

#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "media/MediaEncoder.h"
#include "platform/core/Text.h"

#include <fstream>
#include <sstream>

namespace {

using kernel::contentModels::ContentModelLoader;

// Binary mode keeps the bytes unchanged, so they can be compared with an HTTP body. A file that
// can't be opened gives an empty string, not an error.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The addresses the client's readers build, answered from a video, a picture, a sound and a document
// stored in the sandbox.
class SandboxReadersTest : public sandboxtest::SandboxFixture {
protected:
    // The base SetUp comes first because the rest works on the sandbox it provides.
    void SetUp() override
    {
        SandboxFixture::SetUp();
        const std::filesystem::path generated = SANDBOX_TEST_GENERATED;
        media::MediaEncoder::Clip clip;
        clip.path = (generated / "readers_clip.mp4").string();
        clip.format = "mp4";
        // The content XML test reads these values back: 320 by 180, and 2 seconds as about 2000
        // ms.
        clip.width = 320;
        clip.height = 180;
        clip.seconds = 2;
        media::MediaEncoder::make(clip);
        const auto picture = generated / "readers_picture.jpg";
        // An existing picture is reused, so a change of its size here takes effect only once the
        // old file is deleted.
        if (!std::filesystem::exists(picture))
            media::MediaEncoder::jpeg(picture.string(), 200, 100, 1);
        // The title holds "&" and "<", so it comes back whole in the model only if the XML escapes
        // it.
        video = stored("content_video", "Tom & Jerry <3", "mp4", clip.path);
        image = stored("content_image", "Picture", "jpg", picture);
        sound = stored("content_sound", "Sound", "mp4", clip.path);
        // The sound's waveform gets the picture's JPEG bytes, which tells it apart from the clip.
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a request reads it. The video gets no waveform, and the 404 checks rely on that.
        std::ofstream(sandbox->waveformPath(sound), std::ios::binary) << fileText(picture);

        sandbox::SandboxStore::Item document;
        document.ownerId = 1;
        document.parentId = 1;
        document.contentType = "content_xml_smil";
        document.title = "Smil";
        document.extension = "smil";
        // This item has no file: its text lives in the record, and the reader must answer with
        // exactly that text.
        document.textContent = "<smil/>";
        documentId = sandbox->store().addItem(document);
    }
    void TearDown() override
    {
        kernel::dataModel::ObjectFactory::clearAllObjects();
        ContentModelLoader::setHostName("");
        SandboxFixture::TearDown();
    }

    // Copies the file into the sandbox, records it and returns the new id. The file name comes
    // from type and extension alone, and copy_file throws when the target exists, so a test can
    // store just one item of each such pair.
    std::int64_t stored(const std::string& type, const std::string& title, const std::string& extension,
        const std::filesystem::path& file)
    {
        sandbox::SandboxStore::Item item;
        item.ownerId = 1;
        item.parentId = 1;
        item.contentType = type;
        item.title = title;
        item.extension = extension;
        item.fileName = type + "_file." + extension;
        std::filesystem::copy_file(file, sandbox->filesFolder() / item.fileName);
        item.size = std::int64_t(std::filesystem::file_size(file));
        return sandbox->store().addItem(item);
    }

    // The result is empty when no reply came, so callers that read several fields assert it first.
    httplib::Result get(int port, const std::string& path)
    {
        httplib::Client client("127.0.0.1", port);
        return client.Get(path.c_str());
    }
    // The id must belong to an item stored with a file; the lookup is dereferenced unchecked.
    std::string bytesOf(std::int64_t id)
    {
        return fileText(sandbox->filesFolder() / sandbox->store().item(id)->fileName);
    }

    std::int64_t video = -1, image = -1, sound = -1, documentId = -1;
};

TEST_F(SandboxReadersTest, AnswersTheAddressesTheReadersBuild)
{
    const int content = sandbox->contentPort();
    const int cdn = sandbox->cdnPort();
    const std::string v = std::to_string(video), i = std::to_string(image), s = std::to_string(sound);
    struct Case {
        int port;
        std::string path;
        std::string bytes;
        std::string mime;
    };
    // For a video with id 7, the plain id 7, "item7" and "content_item_7" must all lead to the
    // same bytes. The waveform is expected as image/png although JPEG bytes were stored, so the
    // type does not follow the content.
    const std::vector<Case> cases = {
        {content, "/content?contentItemId=" + v + "&getBinaryContent=1", bytesOf(video), "video/mp4"},
        {content, "/content?logicalName=item" + v + "&getBinaryContent=1", bytesOf(video), "video/mp4"},
        {content, "/content?logicalName=content_item_" + v + "&getBinaryContent=1", bytesOf(video), "video/mp4"},
        // Names are matched after percent-decoding.
        {content, "/content?logicalName=%69tem" + v + "&getBinaryContent=1", bytesOf(video), "video/mp4"},
        {content, "/content?contentItemId=" + std::to_string(documentId) + "&getBinaryContent=1", "<smil/>",
            "text/xml; charset=utf-8"},
        {content, "/file/ci/" + i + "/img", bytesOf(image), "image/jpeg"},
        {cdn, "/thumbnails/" + i + ".jpg", bytesOf(image), "image/jpeg"},
        {cdn, "/item" + s + ".svg", bytesOf(image), "image/png"},
        {cdn, "/%69tem" + s + ".svg", bytesOf(image), "image/png"},
    };
    for (const auto& c : cases) {
        auto reply = get(c.port, c.path);
        // Without a reply the lines below would have nothing to read, so this ends the test, while
        // the EXPECT lines let the remaining cases run.
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, 200) << c.path;
        EXPECT_EQ(reply->body, c.bytes) << c.path;
        EXPECT_EQ(reply->get_header_value("Content-Type"), c.mime) << c.path;
    }
}

TEST_F(SandboxReadersTest, UnknownAndHostileNamesAnswerNotFound)
{
    // Files the sandbox keeps beside what it serves, each a target a name might try to reach.
    std::ofstream(data / "secret.txt") << "secret";
    const std::string v = std::to_string(video);
    // Near misses of a real name (spaces, a sign, no number, trailing characters), steps to parent
    // folders, and names of files the sandbox itself keeps.
    const std::vector<std::string> names = {"item999999", "nothing", "item", "item-1", "item" + v + " ",
        " item" + v, "item" + v + "&getBinaryContent=1", "item" + v + "#x", "item" + v + "/..", "../secret.txt",
        "../../" + data.filename().string() + "/secret.txt", "..", "item" + v + "/../sandbox.sqlite",
        "item1234567890123456", "sandbox.sqlite", "files/" + sandbox->store().item(video)->fileName};
    const int content = sandbox->contentPort();
    const int cdn = sandbox->cdnPort();
    for (const auto& name : names) {
        // Encoding keeps "&", "#" and "/" inside the name: "item7&getBinaryContent=1" travels as
        // "item7%26getBinaryContent%3D1" and does not split into two parameters.
        const std::string encoded = platform::core::encodeURIComponent(name);
        for (const auto& [port, path] : std::vector<std::pair<int, std::string>>{
                 {content, "/content?logicalName=" + encoded + "&getBinaryContent=1"},
                 {content, "/content/xml?logicalName=" + encoded},
                 {content, "/content?contentItemId=" + encoded + "&getBinaryContent=1"},
                 {content, "/content/xml?contentItemId=" + encoded},
                 {content, "/file/ci/" + encoded + "/img"},
                 {cdn, "/thumbnails/" + encoded + ".jpg"},
                 {cdn, "/" + encoded + ".svg"},
             }) {
            auto reply = get(port, path);
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status, 404) << path;
            // Two of the names contain "secret", so this also fails if the error page repeats the
            // name it was asked for.
            EXPECT_EQ(reply->body.find("secret"), std::string::npos) << path;
        }
    }
    // Known items, asked for in a form that does not fit them.
    EXPECT_EQ(get(content, "/file/ci/" + v + "/img")->status, 404);  // no picture
    EXPECT_EQ(get(cdn, "/item" + v + ".svg")->status, 404);  // no waveform made
    EXPECT_EQ(get(cdn, "/thumbnails/" + v + ".jpg")->status, 404);  // no thumbnail stored
    // The id is known but getBinaryContent is left out, which counts as a bad request and not as a
    // missing item.
    EXPECT_EQ(get(content, "/content?contentItemId=" + v)->status, 400);
}

TEST_F(SandboxReadersTest, TheContentXmlFillsTheClientsModel)
{
    // The real loader and HTTP client, as the project reader's proxies load.
    const std::string name = "content_item_" + std::to_string(video);
    // The cast gives null unless the type "content_video" produces a VideoModel.
    auto model = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(ContentModelLoader::createMediaModel(
        "content_video", name, "", sandbox->contentUrl() + "/content/xml?logicalName=" + name));
    ASSERT_TRUE(model);
    // The load finishes through the callback, which writes to this local by reference, so the test
    // waits for it before reading the model.
    bool done = false;
    ContentModelLoader::loadFullMediaModel(model->uid(), [&](const platform::core::Variant&) { done = true; });
    runUntil([&] { return done; });

    EXPECT_TRUE(model->contentLoaded());
    EXPECT_EQ(model->title(), "Tom & Jerry <3");
    EXPECT_EQ(model->contentItemId(), video);
    EXPECT_EQ(model->orgWidth(), 320);
    EXPECT_EQ(model->orgHeight(), 180);
    EXPECT_NEAR(double(model->duration()), 2000, 100);
    EXPECT_EQ(model->mediaURL(), sandbox->cdnUrl() + "/media/" + std::to_string(video));

    // The media address it names serves the stored file.
    auto reply = get(sandbox->cdnPort(), "/media/" + std::to_string(video));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, bytesOf(video));
}

}  // namespace
