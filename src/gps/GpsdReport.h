#pragma once

#include "gps/GpsFix.h"

#include <QByteArray>

#include <optional>

// One line of gpsd's JSON report stream, as far as the GPS reader uses it:
// position reports (class TPV) and the satellites in use (class SKY).
struct GpsdReport
{
    enum class Kind { Other, Position, Sky };

    Kind kind = Kind::Other;
    // Position reports: gpsd's mode (0 unknown, 1 no fix, 2 2D, 3 3D) and,
    // with a fix, the position with its time.
    int mode = 0;
    std::optional<GpsFix> fix;
    // Sky reports: satellites used in the solution, -1 when not reported.
    int satellitesUsed = -1;

    // Anything that is not a JSON object of a known class is Other.
    static GpsdReport parse(const QByteArray& line);
};
