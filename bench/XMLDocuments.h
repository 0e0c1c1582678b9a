#pragma once

// The documents the XML benchmarks read and write: a SMIL-like presentation and an SVG-like drawing of a
// given number of elements, with namespaces, references and texts.

#include <cstdint>
#include <string>

namespace xml_documents {

class Sequence {
public:
    uint32_t next(uint32_t limit)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(m_state >> 33) % limit;
    }

private:
    uint64_t m_state = 5;
};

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
    count += 3;
    while (count < elements) {
        s += "  <par begin=\"" + n(r.next(600)) + "s\" dur=\"" + n(1 + r.next(30)) + "s\">\n";
        ++count;
        for (int i = 0; i < 8 && count < elements; ++i, ++count) {
            const char* kind = i % 3 == 0 ? "video" : i % 3 == 1 ? "img" : "text";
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
        s += "<g id=\"g" + n(count) + "\" transform=\"translate(" + n(r.next(1280)) + "," + n(r.next(720)) + ")\">\n";
        ++count;
        for (int i = 0; i < 12 && count < elements; ++i, ++count) {
            switch (i % 4) {
            case 0:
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
                s += " <use xlink:href=\"#g" + n(1 + r.next(static_cast<uint32_t>(count))) + "\" x=\"" +
                     n(r.next(100)) + "\"/>\n";
            }
        }
        s += "</g>\n";
    }
    s += "</svg>\n";
    return s;
}

}  // namespace xml_documents
