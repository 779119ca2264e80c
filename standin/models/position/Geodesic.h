#pragma once

namespace models::geodesic {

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

// The straight-line distance in metres between two points given as above.
double chord(double lat1, double lon1, double height1, double lat2, double lon2, double height2);

} // namespace models::geodesic
