#pragma once

namespace models::geodesic {

// The WGS 84 ellipsoid.
inline constexpr double equatorialRadius = 6378137.0;
inline constexpr double flattening = 1 / 298.257223563;

// The shortest path between two points on the ellipsoid: its length in metres
// and the azimuths (degrees clockwise from north, in (-180, 180]) at its start
// and its end. Latitudes and longitudes in degrees.
struct Line
{
    double distance = 0;
    double azimuth1 = 0;
    double azimuth2 = 0;
};

// Solves the inverse problem to round-off for every pair of points, nearly
// antipodal ones and the poles included: the geodesic is found by Newton's
// method on the auxiliary sphere, started from an astroid estimate where the
// spherical one fails.
Line inverse(double lat1, double lon1, double lat2, double lon2);

// Earth-centred, Earth-fixed coordinates in metres of a point given by latitude,
// longitude (degrees) and height above the ellipsoid (metres).
struct Cartesian
{
    double x = 0;
    double y = 0;
    double z = 0;
};
Cartesian toCartesian(double lat, double lon, double height);

// The straight-line distance in metres between two points given as above.
double chord(double lat1, double lon1, double height1, double lat2, double lon2, double height2);

} // namespace models::geodesic
