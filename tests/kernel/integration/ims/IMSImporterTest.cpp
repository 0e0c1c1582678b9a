#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/IStructureRoot.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/integration/ims/IMSDeserializer.h"
#include "kernel/integration/ims/IMSImporter.h"
#include "platform/core/Error.h"

#include "kernel/integration/ims/PackageFixture.h"
#include "kernel/integration/ims/ThemesManifest.h"

using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ClipArtModel;
using kernel::dataModel::ObjectFactory;
using kernel::integration::StructureImportEvent;
using kernel::integration::ims::IMSImporter;
using platform::core::Variant;

namespace {

const std::string OVERLAY_XML = "<image><logicalTitle>overlay_img</logicalTitle><title>Overlay%20picture</title>"
                                "<width>320</width><height>200</height><URL>images/overlay.png</URL></image>";
const std::string TRACK_XML = "<sound><logicalTitle>track1</logicalTitle><title>Track</title>"
                              "<URL>music/track.mp3</URL><duration>30000</duration></sound>";
const std::string FRAME_SVG = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>";

std::string soundManifest(const std::string& href)
{
    return "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" xmlns:t=\"urn:tovrand:content\" "
           "xmlns:m=\"http://www.imsglobal.org/xsd/imsmd_v1p2\"><organizations><organization>"
           "<item identifier=\"i\" identifierref=\"S\"/><item identifier=\"j\" identifierref=\"P\"/></organization></organizations>"
           "<resources><resource identifier=\"S\" href=\"" + href + "\" t:contentType=\"content_sound\">"
           "<metadata><m:identifier>song</m:identifier></metadata></resource>"
           "<resource identifier=\"P\" href=\"p.png\" t:contentType=\"content_image\"/></resources></manifest>";
}

class IMSImporterTest : public test::PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        for (const auto& type : {StructureImportEvent::IMPORT_DONE, StructureImportEvent::IMPORT_FAILED})
            m_listeners.push_back(importer.addEventListener(type, [this](platform::core::Event& e) {
                EXPECT_TRUE(dynamic_cast<StructureImportEvent*>(&e));
                events.push_back(e.type());
            }));
    }

    bool import(const std::string& path)
    {
        events.clear();
        importer.loadFromUrl(server.url(path));
        return clock.runUntil([this] { return !events.empty(); });
    }

    std::shared_ptr<AbstractMediaModel> resource(std::size_t i)
    {
        return ObjectFactory::getObjectAs<AbstractMediaModel>(importer.resources()->toArray().at(i));
    }

    IMSImporter importer;
    std::vector<std::string> events;

private:
    std::vector<platform::core::Listener> m_listeners;
};

}  // namespace

TEST_F(IMSImporterTest, ImportsAThemesPackageResourceByResource)
{
    const std::string png("\x89PNG\r\n\x1a\n", 8);
    serve("/themes.zip", test::zipOf({
                             {"imsmanifest.xml", test::themesManifest(false)},
                             {"images/overlay.xml", OVERLAY_XML},
                             {"images/overlay.png", png},
                             {"drawings/frame.svg", FRAME_SVG},
                             {"music/track.xml", TRACK_XML},
                             {"cards/root.xml", "<cards/>"},
                         }));
    ASSERT_TRUE(import("/themes.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});

    auto root = std::dynamic_pointer_cast<ClipArtModel>(importer.getModel());
    ASSERT_TRUE(root);
    EXPECT_EQ(ObjectFactory::getObjectByLogicalName("themes"), root);
    ASSERT_TRUE(root->images());
    ASSERT_EQ(root->images()->size(), 1u);

    auto overlay = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(root->images()->front());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->textContent(), OVERLAY_XML);
    EXPECT_EQ(overlay->orgWidth(), 320);
    EXPECT_EQ(overlay->mediaURL(), "https://d1.cloudfront.net/media/overlay.png");  // the package's override
    EXPECT_TRUE(overlay->contentLoaded());
    EXPECT_FALSE(overlay->contentParsed());
    EXPECT_FALSE(overlay->proxy());
    auto frame = overlay->fileResources()->at("frame_svg");
    EXPECT_EQ(frame->textContent(), FRAME_SVG);
    auto outside = overlay->fileResources()->at("outside");
    EXPECT_FALSE(outside->contentParsed());  // no such file in the archive

    auto track = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(resource(1));
    ASSERT_TRUE(track);
    EXPECT_EQ(track->title(), "Track");
    EXPECT_NE(track->duration(), 0u);
    EXPECT_EQ(track->waveFormURL(), "https://d1.cloudfront.net/wave/track1.svg");
    EXPECT_TRUE(track->contentLoaded());

    auto clip = resource(2);  // no href: left alone
    EXPECT_FALSE(clip->contentLoaded());
    EXPECT_TRUE(clip->proxy());
    EXPECT_FALSE(resource(3)->contentLoaded());  // a structure root is not filled

    EXPECT_EQ(importer.items()->currentIndex(), 0);
    EXPECT_EQ(importer.resources()->currentIndex(), 0);
    EXPECT_EQ(linesOf("kernel.integration.ims::IMSImporter"),
        std::vector<std::string>(2, "2 kernel.integration.ims::IMSImporter - No file resource http://media.example.org/x.png in the package"));
}

TEST_F(IMSImporterTest, SoundsWithoutOverrideGetTheirWaveformBesideTheResources)
{
    foundation::application::ApplicationParameters::getInstance().set("RESOURCE_FOLDER", "res/");
    serve("/song.zip", test::zipOf({{"imsmanifest.xml", soundManifest("song.xml")},
                           {"song.xml", "<sound><logicalTitle>song</logicalTitle><duration>5</duration></sound>"},
                           {"p.png", "PNG"}}));
    ASSERT_TRUE(import("/song.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});
    auto song = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(resource(0));
    ASSERT_TRUE(song);
    EXPECT_EQ(song->waveFormURL(), "res/waveform/song.svg");
    auto picture = resource(1);
    ASSERT_TRUE(picture->data().isBytes());
    EXPECT_EQ(picture->data().asBytes(), (Variant::Bytes{'P', 'N', 'G'}));
}

TEST_F(IMSImporterTest, UnreadableResourceContentIsLoggedAndTheRestImports)
{
    serve("/bad.zip", test::zipOf({{"imsmanifest.xml", soundManifest("song.xml")}, {"song.xml", "<sound><unclosed>"},
                          {"p.png", "PNG"}}));
    ASSERT_TRUE(import("/bad.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});
    EXPECT_TRUE(resource(0)->contentLoaded());
    EXPECT_TRUE(resource(1)->data().isBytes());
    auto lines = linesOf("kernel.integration.ims::IMSImporter");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("8 [ErrorID 50000000] kernel.integration.ims::IMSImporter - Cannot read resource song.xml: ", 0), 0u)
        << lines[0];
}

TEST_F(IMSImporterTest, EntryNamesAreMatchedExactlyAndNeverResolvedAsPaths)
{
    serve("/hostile.zip", test::zipOf({{"imsmanifest.xml", soundManifest("a/../imsmanifest.xml")},
                              {"../../etc/song.xml", "<sound><logicalTitle>song</logicalTitle></sound>"},
                              {"p.png", "PNG"}}));
    ASSERT_TRUE(import("/hostile.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});
    auto song = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(resource(0));
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->data().isUndefined() || song->data().isNull());  // "a/../imsmanifest.xml" names no entry
    EXPECT_EQ(song->textContent(), "");

    serve("/hostile2.zip", test::zipOf({{"imsmanifest.xml", soundManifest("../../etc/song.xml")},
                               {"../../etc/song.xml", "<sound><logicalTitle>song</logicalTitle><duration>7</duration></sound>"},
                               {"p.png", "PNG"}}));
    ASSERT_TRUE(import("/hostile2.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});
    // The content comes from the archive entry of that very name, not from the file system.
    EXPECT_EQ(std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(resource(0))->duration(), 7u);
}

TEST_F(IMSImporterTest, FailsWithoutAReadableManifest)
{
    serve("/nomanifest.zip", test::zipOf({{"a.png", "x"}}));
    ASSERT_TRUE(import("/nomanifest.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importFailed"});
    EXPECT_EQ(importer.getModel(), nullptr);
    EXPECT_EQ(linesOf("kernel.integration.ims::IMSDeserializer"),
        std::vector<std::string>{"8 [ErrorID 50000000] kernel.integration.ims::IMSDeserializer - xml is empty."});

    serve("/malformed.zip", test::zipOf({{"imsmanifest.xml", "<manifest><organizations></manifest>"}}));
    ASSERT_TRUE(import("/malformed.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importFailed"});
    auto lines = linesOf("kernel.integration.ims::IMSImporter");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("1000 [ErrorID 50000000] kernel.integration.ims::IMSImporter - {INVALID_MANIFEST_XML} ", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find(server.url("/malformed.zip")), std::string::npos);
}

TEST_F(IMSImporterTest, AFailedDownloadKeepsTheLastModel)
{
    serve("/song.zip", test::zipOf({{"imsmanifest.xml", soundManifest("song.xml")}, {"song.xml", "<sound/>"}}));
    ASSERT_TRUE(import("/song.zip"));
    auto first = importer.getModel();
    ASSERT_TRUE(first);

    ASSERT_TRUE(import("/missing.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importFailed"});
    EXPECT_EQ(importer.getModel(), first);
    EXPECT_EQ(log->lines.back(), "10 {ZIP_LOAD_IO_ERROR} " + IO_CAPTION);
}

TEST_F(IMSImporterTest, APackageWithoutResourcesPutsTheItemCursorOnTheFirstItem)
{
    serve("/plain.zip", test::zipOf({{"imsmanifest.xml",
                            "<manifest><organizations><organization><item identifier=\"a\"/><item identifier=\"b\"/>"
                            "</organization></organizations></manifest>"}}));
    ASSERT_TRUE(import("/plain.zip"));
    EXPECT_EQ(events, std::vector<std::string>{"importDone"});
    EXPECT_EQ(importer.items()->currentIndex(), 0);
    EXPECT_EQ(importer.resources()->currentIndex(), -1);
    EXPECT_TRUE(std::dynamic_pointer_cast<kernel::integration::ims::IMSDeserializer>(importer.getDeserializer()));
}

TEST_F(IMSImporterTest, LoadsOnlyFromAUrl)
{
    try {
        importer.load(5);
        FAIL() << "load did not throw";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Not implemented. Use loadFromUrl");
    }
}
