// The movie project --reset seeds for the demo user, stored as the client's project store writes one: a
// content-structure document whose project page holds the SMIL document inline and whose system node
// holds one item page per file resource, here the drawing's SVG document.
#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxValues.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace sandbox {

using V = SandboxValues;

namespace {

// Serves both as the objectType of the document's root element and as the contentType of the
// stored item, so the two agree.
const std::string STRUCTURE = "content_xml_structure_cinefold";

// "MM:SS.mmm", as the SMIL document writes times.
std::string smilTime(int ms)
{
    char text[16];
    // Minutes are not wrapped at 60, so an hour reads 60:00.000. For 61005 ms the three parts are
    // 1, 1 and 5, which gives 01:01.005.
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

// Each pair is a time in milliseconds from the start of the clip and the value of the graph there.
// Points are written in the order given, so the caller passes them by rising time.
std::string graphPoints(const std::vector<std::pair<int, int>>& points)
{
    std::string out = "<tovrand:GraphPoints>";
    for (const auto& [time, value] : points)
        out += "<tovrand:GraphPoint tovrand:time=\"" + std::to_string(time) + "\" tovrand:value=\"" + std::to_string(value)
            + "\"/>";
    return out + "</tovrand:GraphPoints>";
}

// Returns an opening tag that is still open: the caller appends its own begin or dur and then ends
// it with "/>" or with ">" and a body. The id goes in twice, as a number and as a logical name; id
// 12 gives item12, the form that itemByName can turn back into the id.
std::string clipHead(const std::string& element, const std::string& type, std::int64_t id, const std::string& uid)
{
    // Nothing is escaped here, so element, type and uid must be free of quotes and markup. The
    // callers pass literals.
    return "<" + element + " tovrand:objectType=\"" + type + "\" tovrand:logicalName=\"item" + std::to_string(id)
        + "\" tovrand:uid=\"" + uid + "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" tovrand:contentItemId=\""
        + std::to_string(id) + "\"";
}

std::string video(std::int64_t id, const std::string& uid, int ms)
{
    // The length appears in two notations: 8000 ms becomes dur 00:08.000 and realDuration 8000.
    // They are equal because the clip plays its whole source. The graph stays at 1 from the first
    // to the last millisecond.
    return clipHead("video", "content_video_h264", id, uid) + " dur=\"" + smilTime(ms)
        + "\" tovrand:isLoopable=\"false\" tovrand:realDuration=\"" + std::to_string(ms) + "\">"
        + graphPoints({{0, 1}, {ms, 1}}) + "</video>";
}

}  // namespace

// The outer par plays three layers at once: graphics, video and sound. Inside the video layer a
// seq runs its clips one after the other, so those carry a dur but no begin, while the drawing and
// the sound sit in a par and state their begin. The ids must belong to items already in the store.
std::string SandboxServer::movieSmil(const MovieIds& ids)
{
    using C = SandboxContent;
    const std::string layer = "tovrand:layerLock=\"false\"";
    // Extends the lock attribute with volume, mute and solo for the video and sound layers; the
    // graphics layer takes the lock attribute alone.
    const std::string sound = "tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" " + layer;
    // The drawing is referred to by MOVIE_DRAWING and has no contentItemId, because it is a
    // resource inside the structure document and not an item of its own. The sound's graph rises
    // from 0 to 1 in the first second and falls back in the last, so MOVIE_SOUND_MS has to exceed
    // 2000 for its points to stay in order.
    return "<smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
           "tovrand:type=\"video\" tovrand:creator=\"Demo%20User\" tovrand:themeContentItemId=\"0\"><head/><body><par>"
           "<par " + layer + " tovrand:layerColor=\"11702063\" tovrand:layerTitle=\"Graphics\" tovrand:layerType=\"SVG_LAYER\" "
           "tovrand:altered=\"false\"><ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"" + MOVIE_DRAWING
        + "\" tovrand:uid=\"uid-6\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" begin=\"00:00.000\" dur=\"00:04.000\"/></par>"
          "<seq " + sound + " tovrand:layerColor=\"2772768\" tovrand:layerTitle=\"Video\" tovrand:layerType=\"VIDEO_LAYER\" "
          "tovrand:altered=\"false\">"
        + video(ids.firstVideo, "uid-1", C::MOVIE_FIRST_VIDEO_MS)
        + clipHead("img", "content_image_transition", ids.transition, "uid-2") + " dur=\"00:01.000\"/>"
        + video(ids.secondVideo, "uid-3", C::MOVIE_SECOND_VIDEO_MS)
        + clipHead("img", "content_image", ids.picture, "uid-4") + " dur=\"00:05.000\">" + graphPoints({{0, 1}, {5000, 1}})
        + "</img></seq>"
          "<par " + sound + " tovrand:layerColor=\"2120046\" tovrand:layerTitle=\"Sound\" tovrand:layerType=\"AUDIO_LAYER\" "
          "tovrand:altered=\"false\">"
        + clipHead("audio", "content_sound", ids.sound, "uid-5") + " begin=\"00:00.000\" dur=\"" + smilTime(C::MOVIE_SOUND_MS)
        + "\">" + graphPoints({{0, 0}, {1000, 1}, {C::MOVIE_SOUND_MS - 1000, 1}, {C::MOVIE_SOUND_MS, 0}})
        + "</audio></par></par></body></smil>";
}

// The root's id and slideUID are both MOVIE_DRAWING, the name under which movieSmil refers to the
// drawing and movieStructure stores it. All three have to change together.
std::string SandboxServer::movieSvg()
{
    const std::string shape = "tovrand:tabIndex=\"0\" tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\"";
    // White: the preview shows the drawing over black.
    const std::string caption = "<TextFlow xmlns='urn:text-flow:markup'><p textAlign=\"left\"><span color=\"#ffffff\" "
                                "fontFamily=\"Arial\" fontLookup=\"embeddedCFF\" fontSize=\"24\">By the sea</span></p></TextFlow>";
    // The caption is markup carried as text, so it is escaped; unescaped, its TextFlow would
    // become child elements of the SVG. The invisible rect and the textArea of the caption share
    // one box, which must be kept equal by hand.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" id=\"" + MOVIE_DRAWING + "\" tovrand:playerMode=\"Normal\" "
           "tovrand:aspectRatio=\"normal\" tovrand:type=\"\" tovrand:slideUID=\"" + MOVIE_DRAWING + "\" tovrand:version=\"3.0\" "
           "width=\"800\" height=\"600\" viewBox=\"0 0 800 600\"><tovrand:actions/>"
           "<rect id=\"sun\" x=\"40.00\" y=\"40.00\" width=\"160.00\" height=\"120.00\" tovrand:uid=\"s-sun\" "
           "tovrand:shapeName=\"sun\" " + shape + " fill=\"#ffcc00\" fill-opacity=\"1.00\" stroke=\"#000000\" "
           "stroke-width=\"2.00\" stroke-opacity=\"1.00\"><tovrand:actions/></rect>"
           "<g tovrand:className=\"TLFBox\" tovrand:textWrap=\"false\" tovrand:useOverflow=\"false\" "
           "tovrand:isOneLineShape=\"false\" tovrand:uid=\"s-caption\" tovrand:shapeName=\"caption\" " + shape + ">"
           "<rect x=\"240.00\" y=\"460.00\" width=\"320.00\" height=\"80.00\" fill=\"#ffffff\" fill-opacity=\"0.00\" "
           "stroke=\"#000000\" stroke-width=\"0.00\" stroke-opacity=\"0.00\"/>"
           "<textArea id=\"caption\" x=\"240.00\" y=\"460.00\" width=\"320.00\" height=\"80.00\">" + V::xmlEscape(caption)
        + "</textArea><tovrand:actions/></g></svg>";
}

std::string SandboxServer::movieStructure(const MovieIds& ids)
{
    // Leaves its structureElement open, so each caller adds the resource or children and then the
    // closing tag. The attributes string must start with a space, as it directly follows the id's
    // closing quote.
    auto page = [](const std::string& uid, const std::string& attributes, const std::string& title) {
        return "<structureElement id=\"" + uid + "\"" + attributes + ">" + (title.empty() ? "<title/>" : "<title>" + title + "</title>")
            + "<description/><logicalTitle>generated_" + uid + "</logicalTitle>";
    };
    // The SMIL and SVG documents are embedded as elements, not as escaped text, so neither may
    // begin with an XML declaration.
    return "<content><structureElement id=\"-1\" objectType=\"" + STRUCTURE + "\"><title>" + MOVIE_TITLE
        + "</title><description/><creationUserId>-1</creationUserId><creationUserName/><contentItemId>-1</contentItemId>"
          "<logicalTitle/><children>"
        + page("seaside_page", "", "")
        + "<resource contentType=\"content_xml_smil\" title=\"Smil\" description=\"\" logicalName=\"generated_seaside_smil\">"
        + movieSmil(ids) + "</resource></structureElement>"
        + page("seaside_system", " isSystemNode=\"true\"", "SystemNode") + "<children>" + page("seaside_item", "", "")
        + "<resource contentType=\"content_drawing\" title=\"Drawing\" description=\"\" logicalName=\"" + MOVIE_DRAWING + "\">"
        + movieSvg() + "</resource></structureElement></children></structureElement></children></structureElement></content>";
}

// Returns the id of the movie, whether found or newly made, or nothing when the project lacks its
// media or productions folder.
std::optional<std::int64_t> SandboxServer::seedMovie(std::int64_t ownerId, std::int64_t projectId)
{
    const auto media = m_store->childByTitle(projectId, "media");
    const auto productions = m_store->childByTitle(projectId, "productions");
    if (!media || !productions)
        return std::nullopt;
    // The title decides whether the movie exists. The check comes before any media is made, so a
    // repeated call adds no second set of items.
    if (auto existing = m_store->childByTitle(productions->id, MOVIE_TITLE))
        return existing->id;

    const auto made = m_content->makeMovieMedia();
    // Copies one medium into the server's folders, adds its item under the media folder and
    // returns the new id.
    auto store = [&](const SandboxContent::MovieMedia::Medium& medium) {
        SandboxStore::Item item;
        item.parentId = media->id;
        item.ownerId = ownerId;
        item.contentType = medium.contentType;
        item.title = medium.title;
        // Drops the leading dot, so ".mp4" becomes "mp4". The file must have an extension, since
        // substr(1) throws on an empty string.
        item.extension = medium.file.extension().string().substr(1);
        item.fileName = newFileName(item.extension);
        // The copy throws on failure, and as it runs before addItem, no item is left naming a file
        // that was never written.
        std::filesystem::copy_file(medium.file, filesFolder() / item.fileName, std::filesystem::copy_options::overwrite_existing);
        item.size = std::int64_t(std::filesystem::file_size(medium.file));
        item.created = V::millisNow();
        item.id = m_store->addItem(item);
        // Thumbnail and waveform paths are built from the item's id, which exists only after
        // addItem.
        std::filesystem::copy_file(medium.thumbnail, thumbnailPath(item.id), std::filesystem::copy_options::overwrite_existing);
        if (!medium.waveform.empty())
            std::filesystem::copy_file(medium.waveform, waveformPath(item.id), std::filesystem::copy_options::overwrite_existing);
        return item.id;
    };
    // Every id has to be filled in before movieStructure writes them into the document.
    MovieIds ids;
    ids.firstVideo = store(made.firstVideo);
    ids.transition = store(made.transition);
    ids.secondVideo = store(made.secondVideo);
    ids.picture = store(made.picture);
    ids.sound = store(made.sound);

    SandboxStore::Item movie;
    movie.parentId = productions->id;
    movie.ownerId = ownerId;
    movie.contentType = STRUCTURE;
    movie.title = MOVIE_TITLE;
    movie.extension = "xml";
    // The document is kept as text with no fileName, which makes the content reader answer with
    // the text. The size is taken from it, so it is set afterwards.
    movie.textContent = movieStructure(ids);
    movie.size = std::int64_t(movie.textContent.size());
    movie.created = V::millisNow();
    return m_store->addItem(movie);
}

void SandboxServer::seedMovieIfMissing()
{
    // Each lookup depends on the one before, so a missing user, folder or project ends the chain
    // quietly and nothing is seeded. A found project implies a found user, which is why demo can
    // be dereferenced below.
    const auto demo = m_store->userByName(DEMO_USER);
    const auto projects = demo ? m_store->childByTitle(demo->rootFolderId, "projects") : std::nullopt;
    const auto project = projects ? m_store->childByTitle(projects->id, MOVIE_PROJECT) : std::nullopt;
    if (project)
        seedMovie(demo->id, project->id);
}

}  // namespace sandbox
