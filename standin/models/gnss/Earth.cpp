/*
 * Converts positions between latitude, longitude and height and Earth-centred coordinates. The way
 * there is a closed formula; the way back estimates the latitude and refines it in a fixed four
 * rounds.
 */
#include <models/gnss/Earth.h>

#include <cmath>
#include <numbers>

namespace models::gnss::earth {

namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double e2 = flattening * (2 - flattening);
constexpr double semiMinor = equatorialRadius * (1 - flattening);

} // namespace

void sinCosDegrees(double x, double &s, double &c)
{
    int quarter = 0;
    // The remainder lies within 45 degrees of zero, and the low two bits of the quotient pick the
    // quadrant, for negative angles too. For 120 the quotient is 1 and the remainder 30, so the
    // sine is cos 30 and the cosine -sin 30.
    const double r = std::remquo(x, 90.0, &quarter) * degree;
    const double sr = std::sin(r), cr = std::cos(r);
    switch (unsigned(quarter) & 3u) {
    case 0: s = sr; c = cr; break;
    case 1: s = cr; c = -sr; break;
    case 2: s = -sr; c = -cr; break;
    default: s = -cr; c = sr; break;
    }
    c += 0.0; // no negative zero
    // Adding 0.0 turns -0 into +0; a zero angle is left out so that its sine keeps the sign of the
    // input.
    if (x != 0)
        s += 0.0;
}

Ecef toEcef(const Geodetic &g)
{
    double sphi, cphi, slam, clam;
    sinCosDegrees(g.lat, sphi, cphi);
    sinCosDegrees(g.lon, slam, clam);
    const double n = equatorialRadius / std::sqrt(1 - e2 * sphi * sphi); // prime vertical
    return {(n + g.alt) * cphi * clam, (n + g.alt) * cphi * slam, (n * (1 - e2) + g.alt) * sphi};
}

Geodetic toGeodetic(const Ecef &e)
{
    const double p = std::hypot(e.x, e.y);
    const double lon = std::atan2(e.y, e.x);
    // Bowring's start, then a few rounds of the exact relation.
    const double theta = std::atan2(e.z * equatorialRadius, p * semiMinor);
    const double ep2 = e2 / (1 - e2);
    double lat = std::atan2(e.z + ep2 * semiMinor * std::pow(std::sin(theta), 3),
                            p - e2 * equatorialRadius * std::pow(std::cos(theta), 3));
    double alt = 0;
    for (int i = 0; i < 4; ++i) {
        const double s = std::sin(lat), c = std::cos(lat);
        const double n = equatorialRadius / std::sqrt(1 - e2 * s * s);
        // At the poles the cosine nears zero and p / c breaks down, so the height is taken along
        // the axis instead. The next line needs this round's height.
        alt = std::abs(c) > 1e-9 ? p / c - n : std::abs(e.z) - n * (1 - e2);
        lat = std::atan2(e.z, p * (1 - e2 * n / (n + alt)));
    }
    return {lat / degree, lon / degree, alt};
}

} // namespace models::gnss::earth
