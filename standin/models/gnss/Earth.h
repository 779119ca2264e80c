#pragma once

// The WGS 84 ellipsoid, and the Earth-centred, Earth-fixed coordinates of a
// point on it.
namespace models::gnss::earth {

inline constexpr double equatorialRadius = 6378137.0;
inline constexpr double flattening = 1 / 298.257223563;

// Metres from the Earth's centre; X towards the prime meridian, Z to the north pole.
struct Ecef
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// Latitude and longitude in degrees, height above the ellipsoid in metres.
struct Geodetic
{
    double lat = 0;
    double lon = 0;
    double alt = 0;
};

Ecef toEcef(const Geodetic &g);
// Well below a micrometre anywhere near the surface.
Geodetic toGeodetic(const Ecef &e);

// Sine and cosine of an angle in degrees, exact at multiples of 90 degrees.
void sinCosDegrees(double x, double &s, double &c);

} // namespace models::gnss::earth
