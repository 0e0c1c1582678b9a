/*
 * Reads path text in one forward pass and appends each command to the geometry as soon as its
 * numbers are complete. Path::setData() empties the old path, runs a fresh reader over the text
 * and records whether it reached the end.
 */
#include "platform/vector/Path.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform::vector {

namespace {

// Holds pointers into the text, which must outlive the reader. The current point, the start of the
// subpath and the last control point carry over from command to command.
class PathReader {
public:
    explicit PathReader(const std::string& text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    // Commands into `geometry`; false when the text has a fault.
    bool read(Geometry& geometry)
    {
        char command = 0;
        while (true) {
            skipSeparators();
            if (m_p == m_end)
                return true;
            // A letter starts a new command; anything else repeats the last one with new numbers.
            // Z takes no numbers, so repeating it would never move forward and has to be refused.
            // "M10 10 20 20 z" gives a move to (10, 10), a line to (20, 20) and a line back to
            // (10, 10).
            if (std::isalpha(static_cast<unsigned char>(*m_p)))
                command = *m_p++;
            else if (command == 0 || command == 'Z' || command == 'z')
                return false;  // numbers without a command
            if (!apply(geometry, command))
                return false;
            // Coordinates after a move-to continue as line-tos.
            if (command == 'M')
                command = 'L';
            else if (command == 'm')
                command = 'l';
        }
    }

private:
    // Reads all numbers of a command before touching the geometry, so one that breaks off adds
    // nothing. Relative coordinates count from the point where the command began, for the control
    // point of a curve too.
    bool apply(Geometry& g, char command)
    {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const double baseX = relative ? m_x : 0;
        const double baseY = relative ? m_y : 0;
        double a, b, c, d;
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
            if (!number(a) || !number(b))
                return false;
            m_x = m_startX = baseX + a;
            m_y = m_startY = baseY + b;
            g.moveTo(m_x, m_y);
            m_lastControl = false;
            return true;
        case 'L':
            if (!number(a) || !number(b))
                return false;
            lineTo(g, baseX + a, baseY + b);
            return true;
        case 'H':
            if (!number(a))
                return false;
            lineTo(g, baseX + a, m_y);
            return true;
        case 'V':
            if (!number(b))
                return false;
            lineTo(g, m_x, baseY + b);
            return true;
        case 'Q':
            if (!number(a) || !number(b) || !number(c) || !number(d))
                return false;
            curveTo(g, baseX + a, baseY + b, baseX + c, baseY + d);
            return true;
        case 'T': {
            if (!number(a) || !number(b))
                return false;
            // The control point mirrors the last one, or is the current point after anything but a curve.
            const double cx = m_lastControl ? 2 * m_x - m_controlX : m_x;
            const double cy = m_lastControl ? 2 * m_y - m_controlY : m_y;
            curveTo(g, cx, cy, baseX + a, baseY + b);
            return true;
        }
        case 'Z':
            lineTo(g, m_startX, m_startY);
            return true;
        default:
            return false;
        }
    }

    // Ends the run of curves, so a following T starts from the current point.
    void lineTo(Geometry& g, double x, double y)
    {
        g.lineTo(x, y);
        m_x = x;
        m_y = y;
        m_lastControl = false;
    }

    void curveTo(Geometry& g, double cx, double cy, double x, double y)
    {
        g.curveTo(cx, cy, x, y);
        m_controlX = cx;
        m_controlY = cy;
        m_x = x;
        m_y = y;
        m_lastControl = true;
    }

    void skipSeparators()
    {
        while (m_p != m_end && (std::isspace(static_cast<unsigned char>(*m_p)) || *m_p == ','))
            ++m_p;
    }

    bool number(double& value)
    {
        skipSeparators();
        const char* start = m_p;
        // from_chars takes no leading plus sign, so it is stepped over here.
        if (start != m_end && *start == '+')
            ++start;
        const auto result = std::from_chars(start, m_end, value);
        // from_chars also accepts "inf" and "nan", which must not become coordinates. It stops at
        // the first character that cannot continue the number, so "10-5" reads as 10 and then -5.
        if (result.ec != std::errc() || !std::isfinite(value))
            return false;
        m_p = result.ptr;
        return true;
    }

    const char* m_p;
    const char* m_end;
    double m_x = 0, m_y = 0;
    double m_startX = 0, m_startY = 0;
    double m_controlX = 0, m_controlY = 0;
    bool m_lastControl = false;
};

}  // namespace

void Path::setData(core::Variant data)
{
    if (data.isString()) {
        clear();
        m_dataValid = PathReader(data.asString()).read(*this);
    }
    // The value moves to the base only now, after the reader is done with its text.
    Geometry::setData(std::move(data));
}

}  // namespace platform::vector
