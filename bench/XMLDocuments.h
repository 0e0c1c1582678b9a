/*
 * Generates XML texts of a requested size by appending to a string, with varied numbers from a
 * small fixed-seed generator. Each function makes its own generator, so one document does not
 * depend on which others were made before. A running element count steers the loops: they stop
 * adding once it reaches the request, while closing tags are appended regardless, so a cut-off
 * group is still well formed. The fixed opening part is written whatever the size asked for, so a
 * very small request returns more elements than it names.
 */
#pragma once

// The documents the XML benchmarks read and write: a SMIL-like presentation and an SVG-like drawing of a
// given number of elements, with namespaces, references and texts; and, of the same two shapes, a movie
// project and a drawing as heavy in attributes as the editors' own.

#include <cstdint>
#include <cstdio>
#include <string>

namespace xml_documents {

// A 64-bit linear congruential generator whose state wraps modulo 2^64. The number of calls made
// so far decides the next value, so an extra call changes all later values in a document.
class Sequence {
public:
    // Uses the top 31 bits, as the low bits of such a state repeat in short cycles. The result
    // runs from 0 to limit - 1, so 1280 gives 0 to 1279; limit must not be 0, since it divides.
    uint32_t next(uint32_t limit)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(m_state >> 33) % limit;
    }

private:
    // The constant start makes a generator repeat the same numbers in every run.
    uint64_t m_state = 5;
};

// Callers also pass int counters, which convert to unsigned; they must not be negative, as -1
// would come out as 4294967295.
inline std::string n(uint32_t v)
{
    return std::to_string(v);
}

// A presentation: a head with metadata and regions, a body of parallel and sequential groups of media.
inline std::string smilLike(int elements)
{
    Sequence r;
    std::string s = "<smil xmlns=\"http://www.w3.org/ns/SMIL\" version=\"3.0\">\n <head>\n";
    int count = 2;
    for (int i = 0; i < 10; ++i, ++count)
        s += "  <meta name=\"key" + n(i) + "\" content=\"value &amp; more " + n(r.next(1000)) + "\"/>\n";
    s += "  <layout>\n";
    for (int i = 0; i < 20; ++i, ++count)
        s += "   <region xml:id=\"r" + n(i) + "\" left=\"" + n(r.next(1280)) + "\" top=\"" + n(r.next(720)) +
             "\" width=\"320\" height=\"180\" z-index=\"" + n(i) + "\"/>\n";
    s += "  </layout>\n </head>\n <body>\n";
    // The count stands at 35 here, after 10 meta and 20 region entries, so a request of 35 or
    // fewer leaves the body empty.
    count += 3;
    // A full group adds nine: the par and eight media. For 1,000 elements, 107 full groups take
    // the count from 35 to 998, and a last par with a single child brings it to 1,000.
    while (count < elements) {
        s += "  <par begin=\"" + n(r.next(600)) + "s\" dur=\"" + n(1 + r.next(30)) + "s\">\n";
        ++count;
        for (int i = 0; i < 8 && count < elements; ++i, ++count) {
            const char* kind = i % 3 == 0 ? "video" : i % 3 == 1 ? "img" : "text";
            // The region number stays below 20, so each reference names one of the regions r0 to
            // r19 written in the head.
            s += std::string("   <") + kind + " src=\"media/" + n(r.next(100000)) + ".dat\" region=\"r" +
                 n(r.next(20)) + "\" begin=\"" + n(r.next(10)) + "s\" fill=\"freeze\">caption " + n(r.next(999)) +
                 " &lt;live&gt;</" + kind + ">\n";
        }
        s += "  </par>\n";
    }
    s += " </body>\n</smil>\n";
    return s;
}

// A drawing: groups of rectangles, paths, texts and uses with a prefixed link attribute.
inline std::string svgLike(int elements)
{
    Sequence r;
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"1280\" height=\"720\" viewBox=\"0 0 1280 720\">\n";
    int count = 1;
    while (count < elements) {
        // The id is the count before this group is added. A full group holds 12 shapes and counts
        // 13, so the ids run g1, g14, g27.
        s += "<g id=\"g" + n(count) + "\" transform=\"translate(" + n(r.next(1280)) + "," + n(r.next(720)) + ")\">\n";
        ++count;
        // Both limits matter: 12 shapes close a full group, and the count cuts the last one short.
        // For 10,000 elements, 769 full groups reach 9,998, then one more group with a single rect
        // ends the drawing.
        for (int i = 0; i < 12 && count < elements; ++i, ++count) {
            switch (i % 4) {
            case 0:
                // The colour is a decimal number from 100000 to 899999, so it has exactly six
                // digits and reads as a valid hex colour.
                s += " <rect x=\"" + n(r.next(100)) + "\" y=\"" + n(r.next(100)) + "\" width=\"" + n(r.next(50)) +
                     "\" height=\"" + n(r.next(50)) + "\" fill=\"#" + n(100000 + r.next(800000)) + "\"/>\n";
                break;
            case 1:
                s += " <path d=\"M" + n(r.next(100)) + " " + n(r.next(100)) + " L" + n(r.next(100)) + " " +
                     n(r.next(100)) + " Q" + n(r.next(100)) + " " + n(r.next(100)) + " " + n(r.next(100)) + " " +
                     n(r.next(100)) + " Z\" stroke=\"black\" stroke-width=\"2\"/>\n";
                break;
            case 2:
                s += " <text x=\"" + n(r.next(100)) + "\" y=\"" + n(r.next(100)) + "\" font-size=\"12\">label " +
                     n(r.next(9999)) + " &amp; more</text>\n";
                break;
            default:
                // next() starts at 0, so adding 1 gives a number from 1 to the current count.
                s += " <use xlink:href=\"#g" + n(1 + r.next(static_cast<uint32_t>(count))) + "\" x=\"" +
                     n(r.next(100)) + "\"/>\n";
            }
        }
        s += "</g>\n";
    }
    s += "</svg>\n";
    return s;
}

// A clock value "MM:SS.mmm" of a time in milliseconds, as movie projects write begin and duration.
inline std::string clock(uint32_t ms)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u.%03u", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

// A movie project as the editor writes it, compact: layers of clips whose every attribute but the clock
// values is in the project's namespace, escaped titles and addresses, volume curves and marker texts.
inline std::string movieProject(int elements)
{
    Sequence r;
    std::string s = "<smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
                    "tovrand:type=\"video\" tovrand:creator=\"Demo%20User\" tovrand:title=\"Summer &amp; friends "
                    "&quot;cut 2&quot;\" tovrand:themeContentItemId=\"102\"><head>";
    int count = 2;
    for (int i = 0; i < 6; ++i, ++count)
        s += "<meta name=\"tovrand:key" + n(i) + "\" content=\"" + n(r.next(100000)) + " &lt;" + n(i) + "&gt;\"/>";
    s += "</head><body><par>";
    count += 2;
    static const char* const layers[] = {"SVG_LAYER", "VIDEO_LAYER", "AUDIO_LAYER", "AUDIO_LAYER"};
    // Layers cycle through title, video and two audio kinds until the count is reached. From 10 at
    // the start, a title layer adds up to 41 and each other layer up to 241. A request of 1,000
    // ends in the second video layer, in its 31st clip, after two of the three graph points.
    for (int layer = 0; count < elements; layer = (layer + 1) % 4) {
        const bool video = layer == 1;
        s += std::string(video ? "<seq" : "<par") + " tovrand:layerVolume=\"" + n(r.next(101)) +
             "\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" tovrand:layerLock=\"" +
             (r.next(2) ? "true" : "false") + "\" tovrand:layerColor=\"" + n(r.next(16777216)) +
             "\" tovrand:layerTitle=\"Layer " + n(layer) + " &amp; notes\" tovrand:layerType=\"" + layers[layer] +
             "\" tovrand:altered=\"false\">";
        ++count;
        // The header leaves the count alone because clips differ in size: a title is one element,
        // a full media clip six, namely itself, GraphPoints, three points and a marker.
        for (int clip = 0; clip < 40 && count < elements; ++clip) {
            const char* kind = layer == 0 ? "text" : video ? (clip % 4 == 3 ? "img" : "video") : "audio";
            // Drawn into variables because begin and length are needed again below, for the graph
            // points and the marker. A clip lasts from 1,000 to 9,999 ms.
            const uint32_t begin = r.next(3600000), length = 1000 + r.next(9000), in = r.next(60000);
            s += std::string("<") + kind + " tovrand:objectType=\"content_" + kind + "\" tovrand:logicalName=\"clip_" +
                 n(r.next(1000)) + "\" tovrand:uid=\"uid-" + n(count) + "\" tovrand:volume=\"" +
                 (r.next(2) ? "1.00" : "0.75") + "\" tovrand:mute=\"false\" tovrand:src=\"http://cdn.example/media/" +
                 n(r.next(100000)) + ".dat?sig=" + n(r.next(1u << 30)) + "&amp;user=demo\" tovrand:contentItemId=\"" +
                 n(r.next(100000)) + "\" begin=\"" + clock(begin) + "\" clipBegin=\"" + clock(in) + "\" dur=\"" +
                 clock(length) + "\">";
            ++count;
            if (layer == 0) {
                // Title clips hold only text, so they close their own tag and skip the graph
                // points, the marker and the shared closing tag below.
                s += "Title " + n(r.next(999)) + " &amp; &lt;friends&gt;</text>";
                continue;
            }
            s += "<tovrand:GraphPoints>";
            // Added without a check against the limit: a clip that opens as the last requested
            // element still gets its GraphPoints, and the document ends one element over.
            ++count;
            // The times are 0, half the length and the full length, and the values 1, 1, 0. A
            // length of 5,001 gives 0, 2500 and 5001, because the product is formed before the
            // halving.
            for (int point = 0; point < 3 && count < elements; ++point, ++count)
                s += "<tovrand:GraphPoint tovrand:time=\"" + n(point * length / 2) + "\" tovrand:value=\"" +
                     (point == 2 ? "0" : "1") + "\"/>";
            s += "</tovrand:GraphPoints>";
            if (count < elements) {
                s += "<tovrand:marker tovrand:label=\"Cue " + n(clip) + "\">" + clock(begin + length / 2) +
                     "</tovrand:marker>";
                ++count;
            }
            s += std::string("</") + kind + ">";
        }
        // Must make the same choice as the opening tag above, or the document would not be well
        // formed.
        s += video ? "</seq>" : "</par>";
    }
    s += "</par></body></smil>";
    return s;
}

// A drawing as an editor writes it, indented: layers of shapes with style, editor attributes in a namespace
// of their own, links, animations with clock values and escaped labels.
inline std::string drawing(int elements)
{
    Sequence r;
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "xmlns:ed=\"http://editor.example/ns\" width=\"1280\" height=\"720\" viewBox=\"0 0 1280 720\" "
                    "ed:version=\"1.2\">\n";
    int count = 1;
    while (count < elements) {
        s += " <g id=\"layer" + n(count) + "\" ed:label=\"Layer " + n(count) + " &amp; &quot;sketch&quot;\" "
             "ed:locked=\"false\" transform=\"translate(" + n(r.next(1280)) + "," + n(r.next(720)) + ")\">\n";
        ++count;
        // A full group counts 16: the g, 12 shapes and the animate child in each of its three
        // paths. For 10,000 elements, 624 full groups reach 9,985, and a last group without its
        // final use ends at exactly 10,000.
        for (int i = 0; i < 12 && count < elements; ++i, ++count) {
            switch (i % 4) {
            case 0:
                s += "  <rect id=\"r" + n(count) + "\" x=\"" + n(r.next(100)) + "\" y=\"" + n(r.next(100)) +
                     "\" width=\"" + n(r.next(50)) + "\" height=\"" + n(r.next(50)) + "\" rx=\"4\" style=\"fill:#" +
                     n(100000 + r.next(800000)) + ";stroke:#000000;stroke-width:" + n(1 + r.next(4)) +
                     "\" ed:snap=\"true\"/>\n";
                break;
            case 1:
                s += "  <path id=\"p" + n(count) + "\" d=\"M" + n(r.next(100)) + " " + n(r.next(100)) + " L" +
                     n(r.next(100)) + " " + n(r.next(100)) + " Q" + n(r.next(100)) + " " + n(r.next(100)) + " " +
                     n(r.next(100)) + " " + n(r.next(100)) + " Z\" style=\"fill:none;stroke:#" +
                     n(100000 + r.next(800000)) + "\" ed:nodetypes=\"cccz\">\n   <animate attributeName=\"opacity\" "
                     "begin=\"" + clock(r.next(60000)) + "\" dur=\"" + clock(500 + r.next(5000)) +
                     "\" from=\"0\" to=\"1\" fill=\"freeze\"/>\n  </path>\n";
                // Counts the animate child; the loop header counts the path itself. A path written
                // as the last requested element therefore ends the drawing one over.
                ++count;
                break;
            case 2:
                s += "  <text x=\"" + n(r.next(100)) + "\" y=\"" + n(r.next(100)) + "\" style=\"font-size:12px\" "
                     "ed:role=\"caption\">Label " + n(r.next(9999)) + " &amp; &lt;more&gt; at " +
                     clock(r.next(60000)) + "</text>\n";
                break;
            default:
                s += "  <use xlink:href=\"#r" + n(1 + r.next(static_cast<uint32_t>(count))) + "\" x=\"" +
                     n(r.next(100)) + "\" y=\"" + n(r.next(100)) + "\" ed:linked=\"true\"/>\n";
            }
        }
        s += " </g>\n";
    }
    s += "</svg>\n";
    return s;
}

}  // namespace xml_documents
