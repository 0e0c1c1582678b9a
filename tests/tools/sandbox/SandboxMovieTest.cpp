/*
 * Follows the seeded movie from the sandbox's store through its HTTP routes: the structure names a
 * SMIL document and a drawing, the SMIL document names the media, and each medium is fetched in
 * the forms a client asks for. The store supplies ids and file names, the routes supply the bytes,
 * and the two are compared. A second test restarts the sandbox on an older data folder and checks
 * that the movie is added exactly once. No sign-in or RPC connection is needed here.
 */
#include "SandboxFixture.h"

#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"

#include "platform/core/Variant.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using platform::xml::XMLDocument;
using platform::xml::XMLNode;
using sandbox::SandboxServer;

// The namespace of the extra attributes and elements in the SMIL document and the drawing. Lookups
// have to pass it along with the local name.
const std::string TOVRAND = "http://www.tovrand.com/smil";

// Reads in binary mode so the bytes can be compared with an HTTP body. A file that can't be opened
// gives an empty string.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The movie --reset seeds, read back through the sandbox's own routes.
class SandboxMovieTest : public sandboxtest::SandboxFixture {
protected:
    std::optional<sandbox::SandboxStore::Item> child(std::int64_t parent, const std::string& title)
    {
        return sandbox->store().childByTitle(parent, title);
    }
    // Walks down from the demo user's root folder through "projects" to the movie's project. It is
    // looked up on each call, so it stays right after the sandbox has been restarted.
    std::int64_t project()
    {
        const auto demo = sandbox->store().userByName(SandboxServer::DEMO_USER);
        const auto projects = child(demo->rootFolderId, "projects");
        return child(projects->id, SandboxServer::MOVIE_PROJECT)->id;
    }
    // Collects each production with the movie's title instead of stopping at the first, so that a
    // movie seeded twice shows up as a count of 2.
    std::vector<sandbox::SandboxStore::Item> movies()
    {
        std::vector<sandbox::SandboxStore::Item> found;
        for (auto& item : sandbox->store().children(child(project(), "productions")->id))
            if (item.title == SandboxServer::MOVIE_TITLE)
                found.push_back(item);
        return found;
    }
    httplib::Result get(int port, const std::string& path)
    {
        httplib::Client client("127.0.0.1", port);
        return client.Get(path.c_str());
    }
    // Expects a reply with status 200 and returns its body. Without a reply there is nothing to
    // dereference, so the failure is recorded and an empty string returned. Use get() where
    // another status is expected.
    std::string body(int port, const std::string& path)
    {
        auto reply = get(port, path);
        EXPECT_TRUE(reply) << path;
        if (!reply)
            return {};
        EXPECT_EQ(reply->status, 200) << path;
        return reply->body;
    }
};

// Checks the movie from the outside in: structure, SMIL layers, media files, then the drawing. The
// names gathered from the SMIL document are the link between its clips and the items in the store.
TEST_F(SandboxMovieTest, TheSeededMovieAndItsMediaAnswerThroughTheReadersAddresses)
{
    const auto stored = movies();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].contentType, "content_xml_structure_cinefold");
    EXPECT_EQ(stored[0].extension, "xml");

    // The structure as the content server gives it, by id and by logical name alike.
    const std::string id = std::to_string(stored[0].id);
    // An item's logical name is "item" followed by its id, so id 12 is also reachable as "item12".
    // Both addresses must give the same text.
    const std::string text = body(sandbox->contentPort(), "/content?contentItemId=" + id + "&getBinaryContent=1");
    EXPECT_EQ(body(sandbox->contentPort(), "/content?logicalName=item" + id + "&getBinaryContent=1"), text);
    auto parsed = XMLDocument::parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const XMLNode root = parsed.document().root().firstElement("structureElement");
    ASSERT_TRUE(root);
    EXPECT_EQ(root.attribute("objectType").value(), "content_xml_structure_cinefold");
    const auto pages = root.firstElement("children").elements("structureElement");
    // The first page carries the SMIL document; the second is a system node whose one child holds
    // the drawing.
    ASSERT_EQ(pages.size(), 2u);
    const XMLNode smilResource = pages[0].firstElement("resource");
    EXPECT_EQ(smilResource.attribute("contentType").value(), "content_xml_smil");
    EXPECT_EQ(pages[1].attribute("isSystemNode").value(), "true");
    const auto items = pages[1].firstElement("children").elements("structureElement");
    ASSERT_EQ(items.size(), 1u);
    const XMLNode drawingResource = items[0].firstElement("resource");
    EXPECT_EQ(drawingResource.attribute("contentType").value(), "content_drawing");
    EXPECT_EQ(drawingResource.attribute("logicalName").value(), SandboxServer::MOVIE_DRAWING);

    // The SMIL document: its layers and every name in it a seeded medium of the project or the drawing.
    const XMLNode smil = smilResource.firstElement("smil");
    ASSERT_TRUE(smil);
    std::map<std::string, std::vector<std::string>> layers;  // type: the object types of its clips
    std::map<std::string, std::string> named;  // logical name: object type
    for (const XMLNode& layer : smil.firstElement("body").firstElement("par").elements()) {
        // Layers of the same type share one list, so a second layer of a type would lengthen that
        // list and fail the comparisons below.
        auto& clips = layers[layer.attribute(TOVRAND, "layerType").value()];
        for (const XMLNode& clip : layer.elements()) {
            const std::string type = clip.attribute(TOVRAND, "objectType").value();
            clips.push_back(type);
            // Keyed by name, so a medium used by two clips would be entered once.
            named[clip.attribute(TOVRAND, "logicalName").value()] = type;
            if (type == "content_sound") {
                EXPECT_EQ(clip.firstElement(TOVRAND, "GraphPoints").elements().size(), 4u) << "an envelope";
            }
        }
    }
    EXPECT_EQ(layers["VIDEO_LAYER"], (std::vector<std::string>{"content_video_h264", "content_image_transition",
                                         "content_video_h264", "content_image"}));
    EXPECT_EQ(layers["AUDIO_LAYER"], (std::vector<std::string>{"content_sound"}));
    EXPECT_EQ(layers["SVG_LAYER"], (std::vector<std::string>{"content_drawing"}));

    const auto media = sandbox->store().children(child(project(), "media")->id);
    std::map<std::string, sandbox::SandboxStore::Item> seeded;
    for (const auto& item : media)
        seeded["item" + std::to_string(item.id)] = item;
    // The layers hold 4 + 1 + 1 clips, so six names mean that each clip refers to something
    // different: five media and the drawing.
    ASSERT_EQ(named.size(), 6u);
    for (const auto& [name, type] : named) {
        if (type == "content_drawing") {
            EXPECT_EQ(name, SandboxServer::MOVIE_DRAWING);
            continue;
        }
        // Fatal on purpose: seeded[name] below would insert an empty item for an unknown name, and
        // the count of seeded media at the end would then be wrong.
        ASSERT_EQ(seeded.count(name), 1u) << name << " is no seeded medium";
        const auto& item = seeded[name];
        EXPECT_EQ(item.contentType, type);
        const std::string itemId = std::to_string(item.id);
        // The medium's file, its content XML, its thumbnail; a sound's waveform; a picture by its own address.
        EXPECT_EQ(body(sandbox->contentPort(), "/content?logicalName=" + name + "&getBinaryContent=1"),
            fileText(sandbox->filesFolder() / item.fileName));
        EXPECT_GT(item.size, 100) << name;
        const std::string xml = body(sandbox->contentPort(), "/content/xml?logicalName=" + name);
        EXPECT_NE(xml.find("<logicalTitle>" + name + "</logicalTitle>"), std::string::npos);
        if (type == "content_video_h264") {
            EXPECT_NE(xml.find("<duration>"), std::string::npos) << xml;
        }
        // A picture's content XML read as the client reads it: only the transition names an effect.
        if (type.rfind("content_image", 0) == 0) {
            // Created with the clip's own name and type, then filled from the XML, as a client
            // would do it. A plain picture must end up with an empty transition.
            auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", name, "", "", type);
            model->setData(platform::core::Variant(xml));
            EXPECT_EQ(model->transition(), type == "content_image_transition" ? SandboxServer::TRANSITION_EFFECT : "")
                << xml;
            // The factory keeps the objects it creates, so the model is taken out again before the
            // next medium is handled.
            kernel::dataModel::ObjectFactory::removeObject(model->uid());
        }
        // FF D8 are the first two bytes of a JPEG file.
        EXPECT_EQ(body(sandbox->cdnPort(), "/thumbnails/" + itemId + ".jpg").substr(0, 2), "\xFF\xD8") << name;
        if (type == "content_sound") {
            // Despite the .svg ending, the waveform's address delivers a PNG picture, recognised
            // by the first four bytes of its signature. Media other than sounds have no waveform
            // and answer 404.
            EXPECT_EQ(body(sandbox->cdnPort(), "/" + name + ".svg").substr(0, 4), "\x89PNG");
        } else {
            EXPECT_EQ(get(sandbox->cdnPort(), "/" + name + ".svg")->status, 404);
        }
        if (type == "content_image") {
            EXPECT_EQ(body(sandbox->contentPort(), "/file/ci/" + itemId + "/img"),
                fileText(sandbox->filesFolder() / item.fileName));
        }
    }
    // All five media names were found in this map, so a size of five means that the media folder
    // holds nothing the movie does not use.
    EXPECT_EQ(seeded.size(), 5u) << "no medium left unused";

    // The drawing: a rectangle and a flow-text box, naming nothing.
    const XMLNode svg = drawingResource.firstElement("svg");
    ASSERT_TRUE(svg);
    ASSERT_EQ(svg.elements("rect").size(), 1u);
    ASSERT_EQ(svg.elements("g").size(), 1u);
    EXPECT_EQ(svg.elements("g")[0].attribute(TOVRAND, "className").value(), "TLFBox");
    // The text of the box is itself a markup document, escaped inside the element. That is why it
    // is parsed once more below to reach the span and its colour.
    const std::string caption = svg.elements("g")[0].firstElement("textArea").textContent();
    EXPECT_NE(caption.find("By the sea"), std::string::npos);
    // The preview draws the drawing over black: the caption's text stands out from it.
    auto flow = XMLDocument::parse(caption);
    ASSERT_TRUE(flow.ok()) << caption;
    const XMLNode span = flow.document().root().firstElement("p").firstElement("span");
    const std::string color = span.attribute("color").value();
    // A "#" and six hex digits make 7 characters. A missing attribute gives an empty value, which
    // must stop the test before the digits are converted.
    ASSERT_EQ(color.size(), 7u) << "the caption names no colour of its own, and black is the default: " << caption;
    const uint32_t rgb = static_cast<uint32_t>(std::stoul(color.substr(1), nullptr, 16));
    // Relative luminance of an sRGB colour: each channel is scaled to 0..1, made linear and
    // weighted. White gives 0.2126 + 0.7152 + 0.0722 = 1, black gives 0.
    auto luminance = [](uint32_t value) {
        double sum = 0;
        for (const auto& [shift, weight] : {std::pair{16, 0.2126}, std::pair{8, 0.7152}, std::pair{0, 0.0722}}) {
            const double c = ((value >> shift) & 0xFF) / 255.0;
            sum += weight * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    // The contrast ratio against black, whose luminance is 0. White reaches (1 + 0.05) / 0.05 =
    // 21; the limit of 3 is met from a luminance of 0.1 upwards.
    EXPECT_GE((luminance(rgb) + 0.05) / 0.05, 3.0) << color;
    EXPECT_TRUE(svg.descendants("image").empty());
    // The movie's media list is complete only if the drawing refers to no further medium, so each
    // node in it is checked for a logical name.
    for (const XMLNode& node : svg.descendants())
        EXPECT_FALSE(node.attribute(TOVRAND, "logicalName")) << node.name();
}

TEST_F(SandboxMovieTest, ADataFolderSeededBeforeTheMovieGetsItOnceAtItsNextStart)
{
    // An earlier seed had no movie: the seeded one is moved out of the way.
    auto old = movies().front();
    // Renaming is enough to hide the movie, since movies() selects by title. The old item stays in
    // the store under its new name.
    old.title = "Earlier";
    sandbox->store().updateItem(old);
    sandbox.reset();
    // Started without a reset, so the movie has to come from the ordinary start and not from a new
    // seeding of the folder.
    startSandbox(false);
    ASSERT_EQ(movies().size(), 1u);
    const auto movie = movies().front();
    // A different id shows that a new item was created and the renamed one was not simply given
    // its title back.
    EXPECT_NE(movie.id, old.id);
    // The system node holds the drawing, so finding it shows that the added movie has its full
    // structure and is not a bare entry.
    EXPECT_NE(body(sandbox->contentPort(), "/content?contentItemId=" + std::to_string(movie.id) + "&getBinaryContent=1")
                  .find("isSystemNode=\"true\""),
        std::string::npos);

    // Started again, nothing more is added.
    const auto counts = sandbox->store().counts();
    sandbox.reset();
    startSandbox(false);
    EXPECT_EQ(sandbox->store().counts(), counts);
    EXPECT_EQ(movies().size(), 1u);
}

}  // namespace
