#include <models/position/Geodesic.h>
#include <models/gnss/Earth.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

// The inverse geodesic problem after C. F. F. Karney, "Algorithms for
// geodesics", J. Geodesy 87 (2013): the path is mapped onto an auxiliary sphere,
// where distance, reduced length and longitude are series in the small
// parameter eps (to its sixth power, far below a millimetre for the Earth), and
// the azimuth at the start is found by Newton's method on the longitude, with
// bisection as the safety net. Vincenty's classic iteration is not used: it
// fails to converge for nearly antipodal points.

namespace models::geodesic {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180;

constexpr double a = gnss::earth::equatorialRadius;
constexpr double f = gnss::earth::flattening;
constexpr double f1 = 1 - f;
constexpr double e2 = f * (2 - f);
constexpr double ep2 = e2 / (f1 * f1);
constexpr double n = f / (2 - f);
constexpr double b = a * f1;

constexpr int order = 6;

const double tiny = std::sqrt(DBL_MIN);
constexpr double tol0 = DBL_EPSILON;
constexpr double tol1 = 200 * tol0;
const double tol2 = std::sqrt(tol0);
const double tolb = tol0 * tol2;
const double xthresh = 1000 * tol2;
// Below this a nearly meridional short line is solved in one step.
const double etol2 = 0.1 * tol2 / std::sqrt(std::max(0.001, std::abs(f)) * std::min(1.0, 1 - f / 2) / 2);
constexpr int newtonSteps = 20;
constexpr int allSteps = newtonSteps + DBL_MANT_DIG + 10;

double sq(double x) { return x * x; }

void normalize(double &s, double &c)
{
    const double r = std::hypot(s, c);
    s /= r;
    c /= r;
}

using gnss::earth::sinCosDegrees;

double atan2Degrees(double y, double x) { return std::atan2(y, x) / degree; }

// lon2 - lon1 reduced to (-180, 180].
double longitudeDifference(double lon1, double lon2)
{
    double d = std::remainder(lon2 - lon1, 360.0);
    if (d <= -180)
        d += 360;
    return d;
}

// Sum over k = 1..size of c[k] sin(2 k x), by Clenshaw's recurrence; c[0] is unused.
double sineSeries(double sinx, double cosx, const double *c, int size)
{
    const double twoCos2x = 2 * (cosx - sinx) * (cosx + sinx);
    double next = 0, afterNext = 0;
    for (int k = size; k >= 1; --k) {
        const double current = c[k] + twoCos2x * next - afterNext;
        afterNext = next;
        next = current;
    }
    return 2 * sinx * cosx * next;
}

double polynomial(const double *coefficients, int degreePlusOne, double x)
{
    double sum = 0;
    for (int i = degreePlusOne - 1; i >= 0; --i)
        sum = sum * x + coefficients[i];
    return sum;
}

// Distance integral: A1 - 1 and its sine coefficients C1.
double a1Minus1(double eps)
{
    const double e2 = eps * eps;
    const double t = e2 * (e2 * (e2 + 4) + 64) / 256;
    return (t + eps) / (1 - eps);
}

void c1(double eps, double *c)
{
    const double e2 = eps * eps;
    double d = eps;
    c[1] = d * ((6 - e2) * e2 - 16) / 32;
    d *= eps;
    c[2] = d * ((64 - 9 * e2) * e2 - 128) / 2048;
    d *= eps;
    c[3] = d * (9 * e2 - 16) / 768;
    d *= eps;
    c[4] = d * (3 * e2 - 5) / 512;
    d *= eps;
    c[5] = -7 * d / 1280;
    d *= eps;
    c[6] = -7 * d / 2048;
}

// Reduced-length integral: A2 - 1 and its sine coefficients C2.
double a2Minus1(double eps)
{
    const double e2 = eps * eps;
    const double t = e2 * (e2 * (25 * e2 + 36) + 64) / 256;
    return t * (1 - eps) - eps;
}

void c2(double eps, double *c)
{
    const double e2 = eps * eps;
    double d = eps;
    c[1] = d * (e2 * (e2 + 2) + 16) / 32;
    d *= eps;
    c[2] = d * (e2 * (35 * e2 + 64) + 384) / 2048;
    d *= eps;
    c[3] = d * (15 * e2 + 80) / 768;
    d *= eps;
    c[4] = d * (7 * e2 + 35) / 512;
    d *= eps;
    c[5] = 63 * d / 1280;
    d *= eps;
    c[6] = 77 * d / 2048;
}

// Longitude integral: A3 and its sine coefficients C3, both polynomials in eps
// whose coefficients depend on the ellipsoid's third flattening n.
struct LongitudeSeries
{
    double a3[order] = {};
    double c3[order][order] = {}; // c3[l][k]: coefficient of eps^k in C3,l

    LongitudeSeries()
    {
        a3[0] = 1;
        a3[1] = -(1 - n) / 2;
        a3[2] = -(1.0 / 4 + n / 8 - 3 * n * n / 8);
        a3[3] = -(1.0 / 16 + 3 * n / 16 + n * n / 16);
        a3[4] = -(3.0 / 64 + n / 32);
        a3[5] = -3.0 / 128;

        c3[1][1] = (1 - n) / 4;
        c3[1][2] = (1 - n * n) / 8;
        c3[1][3] = (3 + 3 * n - n * n) / 64;
        c3[1][4] = (5 + 2 * n) / 128;
        c3[1][5] = 3.0 / 128;
        c3[2][2] = (2 - 3 * n + n * n) / 32;
        c3[2][3] = (3 - 2 * n - 3 * n * n) / 64;
        c3[2][4] = (3 + n) / 128;
        c3[2][5] = 5.0 / 256;
        c3[3][3] = (5 - 9 * n + 5 * n * n) / 192;
        c3[3][4] = (9 - 10 * n) / 384;
        c3[3][5] = 7.0 / 512;
        c3[4][4] = (7 - 14 * n) / 512;
        c3[4][5] = 7.0 / 512;
        c3[5][5] = 21.0 / 2560;
    }

    double a(double eps) const { return polynomial(a3, order, eps); }

    void c(double eps, double *out) const
    {
        for (int l = 1; l < order; ++l)
            out[l] = polynomial(c3[l], order, eps);
    }
};

const LongitudeSeries &longitudeSeries()
{
    static const LongitudeSeries series;
    return series;
}

// Length (in units of b) and reduced length (likewise) of the arc sig12 on the
// auxiliary sphere between the points at sigma1 and sigma2.
void lengths(double eps, double sig12, double ssig1, double csig1, double dn1, double ssig2, double csig2,
             double dn2, double *s12b, double *m12b)
{
    double c1a[order + 1], c2a[order + 1];
    const double a1m1 = a1Minus1(eps);
    c1(eps, c1a);
    const double a2m1 = a2Minus1(eps);
    c2(eps, c2a);
    const double b1 = sineSeries(ssig2, csig2, c1a, order) - sineSeries(ssig1, csig1, c1a, order);
    const double b2 = sineSeries(ssig2, csig2, c2a, order) - sineSeries(ssig1, csig1, c2a, order);
    const double a1 = 1 + a1m1, a2 = 1 + a2m1;
    if (s12b)
        *s12b = a1 * (sig12 + b1);
    if (m12b) {
        const double j12 = (a1m1 - a2m1) * sig12 + (a1 * b1 - a2 * b2);
        *m12b = dn2 * (csig1 * ssig2) - dn1 * (ssig1 * csig2) - csig1 * csig2 * j12;
    }
}

// The positive root k of k^4 + 2 k^3 - (x^2 + y^2 - 1) k^2 - 2 y^2 k - y^2 = 0:
// the first guess for nearly antipodal points.
double astroid(double x, double y)
{
    const double p = sq(x), q = sq(y), r = (p + q - 1) / 6;
    if (q == 0 && r <= 0)
        return 0;
    const double s = p * q / 4, r2 = sq(r), r3 = r * r2;
    const double disc = s * (s + 2 * r3);
    double u = r;
    if (disc >= 0) {
        double t3 = s + r3;
        t3 += t3 < 0 ? -std::sqrt(disc) : std::sqrt(disc); // no cancellation
        const double t = std::cbrt(t3);
        u += t + (t != 0 ? r2 / t : 0);
    } else {
        const double angle = std::atan2(std::sqrt(-disc), -(s + r3));
        u += 2 * r * std::cos(angle / 3);
    }
    const double v = std::sqrt(sq(u) + q);
    const double uv = u < 0 ? q / (v - u) : u + v;
    const double w = (uv - q) / (2 * v);
    return uv / (std::sqrt(uv + sq(w)) + w);
}

struct Start
{
    double sig12 = -1; // >= 0: the line is short and solved already
    double salp1 = 0, calp1 = 0, salp2 = 0, calp2 = 0;
    double dnm = 0;
};

// First guess of the azimuth at point 1 (or the whole answer for a short line).
Start inverseStart(double sbet1, double cbet1, double sbet2, double cbet2, double lam12, double slam12,
                   double clam12)
{
    Start start;
    const double sbet12 = sbet2 * cbet1 - cbet2 * sbet1;
    const double cbet12 = cbet2 * cbet1 + sbet2 * sbet1;
    const double sbet12a = sbet2 * cbet1 + cbet2 * sbet1;
    const bool shortLine = cbet12 >= 0 && sbet12 < 0.5 && cbet2 * lam12 < 0.5;
    double somg12 = slam12, comg12 = clam12;
    if (shortLine) {
        double sbetm2 = sq(sbet1 + sbet2);
        sbetm2 /= sbetm2 + sq(cbet1 + cbet2);
        start.dnm = std::sqrt(1 + ep2 * sbetm2);
        const double omg12 = lam12 / (f1 * start.dnm);
        somg12 = std::sin(omg12);
        comg12 = std::cos(omg12);
    }

    double salp1 = cbet2 * somg12;
    double calp1 = comg12 >= 0 ? sbet12 + cbet2 * sbet1 * sq(somg12) / (1 + comg12)
                               : sbet12a - cbet2 * sbet1 * sq(somg12) / (1 - comg12);
    const double ssig12 = std::hypot(salp1, calp1);
    const double csig12 = sbet1 * sbet2 + cbet1 * cbet2 * comg12;

    if (shortLine && ssig12 < etol2) {
        start.salp2 = cbet1 * somg12;
        start.calp2 = sbet12 - cbet1 * sbet2 * (comg12 >= 0 ? sq(somg12) / (1 + comg12) : 1 - comg12);
        normalize(start.salp2, start.calp2);
        start.sig12 = std::atan2(ssig12, csig12);
    } else if (std::abs(n) > 0.1 || csig12 >= 0 || ssig12 >= 6 * std::abs(n) * pi * sq(cbet1)) {
        // The spherical estimate is good enough to start Newton's method.
    } else {
        // Nearly antipodal: scale onto the astroid problem.
        const double lam12x = std::atan2(-slam12, -clam12); // lam12 - pi
        const double k2 = sq(sbet1) * ep2;
        const double eps = k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
        const double lamscale = f * cbet1 * longitudeSeries().a(eps) * pi;
        const double betscale = lamscale * cbet1;
        const double x = lam12x / lamscale;
        const double y = sbet12a / betscale;
        if (y > -tol1 && x > -1 - xthresh) {
            salp1 = std::min(1.0, -x);
            calp1 = -std::sqrt(1 - sq(salp1));
        } else {
            const double k = astroid(x, y);
            const double omg12a = lamscale * (-x * k / (1 + k));
            somg12 = std::sin(omg12a);
            comg12 = -std::cos(omg12a);
            salp1 = cbet2 * somg12;
            calp1 = sbet12a - cbet2 * sbet1 * sq(somg12) / (1 - comg12);
        }
    }
    if (!(salp1 <= 0)) {
        normalize(salp1, calp1);
    } else {
        salp1 = 1;
        calp1 = 0;
    }
    start.salp1 = salp1;
    start.calp1 = calp1;
    return start;
}

struct Trial
{
    double residual = 0;   // longitude reached minus longitude wanted, radians
    double derivative = 0; // of the residual by the azimuth at point 1
    double salp2 = 0, calp2 = 0, sig12 = 0;
    double ssig1 = 0, csig1 = 0, ssig2 = 0, csig2 = 0, eps = 0;
};

// Follows the geodesic that leaves point 1 at the azimuth (salp1, calp1) to the
// latitude of point 2 and tells how far its longitude misses.
Trial lambda12(double sbet1, double cbet1, double dn1, double sbet2, double cbet2, double dn2, double salp1,
               double calp1, double slam120, double clam120, bool withDerivative)
{
    Trial t;
    if (sbet1 == 0 && calp1 == 0)
        calp1 = -tiny; // an equatorial line would be degenerate
    const double salp0 = salp1 * cbet1;
    const double calp0 = std::hypot(calp1, salp1 * sbet1);

    t.ssig1 = sbet1;
    const double somg1 = salp0 * sbet1;
    t.csig1 = calp1 * cbet1;
    const double comg1 = t.csig1;
    normalize(t.ssig1, t.csig1);

    t.salp2 = cbet2 != cbet1 ? salp0 / cbet2 : salp1;
    t.calp2 = cbet2 != cbet1 || std::abs(sbet2) != -sbet1
        ? std::sqrt(sq(calp1 * cbet1)
                    + (cbet1 < -sbet1 ? (cbet2 - cbet1) * (cbet1 + cbet2) : (sbet1 - sbet2) * (sbet1 + sbet2)))
            / cbet2
        : std::abs(calp1);

    t.ssig2 = sbet2;
    const double somg2 = salp0 * sbet2;
    t.csig2 = t.calp2 * cbet2;
    const double comg2 = t.csig2;
    normalize(t.ssig2, t.csig2);

    t.sig12 = std::atan2(std::max(0.0, t.csig1 * t.ssig2 - t.ssig1 * t.csig2), t.csig1 * t.csig2 + t.ssig1 * t.ssig2);
    const double somg12 = std::max(0.0, comg1 * somg2 - somg1 * comg2);
    const double comg12 = comg1 * comg2 + somg1 * somg2;
    const double eta = std::atan2(somg12 * clam120 - comg12 * slam120, comg12 * clam120 + somg12 * slam120);

    const double k2 = sq(calp0) * ep2;
    t.eps = k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
    double c3a[order];
    longitudeSeries().c(t.eps, c3a);
    const double b312 = sineSeries(t.ssig2, t.csig2, c3a, order - 1) - sineSeries(t.ssig1, t.csig1, c3a, order - 1);
    const double domg12 = -f * longitudeSeries().a(t.eps) * salp0 * (t.sig12 + b312);
    t.residual = eta + domg12;

    if (withDerivative) {
        if (t.calp2 == 0) {
            t.derivative = -2 * f1 * dn1 / sbet1;
        } else {
            double m12b = 0;
            lengths(t.eps, t.sig12, t.ssig1, t.csig1, dn1, t.ssig2, t.csig2, dn2, nullptr, &m12b);
            t.derivative = m12b * f1 / (t.calp2 * cbet2);
        }
    }
    return t;
}

} // namespace

Line inverse(double lat1, double lon1, double lat2, double lon2)
{
    double lon12 = longitudeDifference(lon1, lon2);
    double lonSign = lon12 >= 0 ? 1 : -1;
    lon12 *= lonSign;
    double slam12, clam12;
    sinCosDegrees(lon12, slam12, clam12);
    const double lam12 = lon12 * degree;

    lat1 = std::clamp(lat1, -90.0, 90.0);
    lat2 = std::clamp(lat2, -90.0, 90.0);
    // Point 1 is the one farther from the equator, in the southern hemisphere.
    const double swap = std::abs(lat1) < std::abs(lat2) ? -1 : 1;
    if (swap < 0) {
        lonSign = -lonSign;
        std::swap(lat1, lat2);
    }
    const double latSign = lat1 < 0 ? 1 : -1;
    lat1 *= latSign;
    lat2 *= latSign;

    double sbet1, cbet1, sbet2, cbet2;
    sinCosDegrees(lat1, sbet1, cbet1);
    sbet1 *= f1;
    normalize(sbet1, cbet1);
    cbet1 = std::max(tiny, cbet1);
    sinCosDegrees(lat2, sbet2, cbet2);
    sbet2 *= f1;
    normalize(sbet2, cbet2);
    cbet2 = std::max(tiny, cbet2);
    // Symmetric cases stay exactly symmetric.
    if (cbet1 < -sbet1) {
        if (cbet2 == cbet1)
            sbet2 = std::copysign(sbet1, sbet2);
    } else if (std::abs(sbet2) == -sbet1) {
        cbet2 = cbet1;
    }
    const double dn1 = std::sqrt(1 + ep2 * sq(sbet1));
    const double dn2 = std::sqrt(1 + ep2 * sq(sbet2));

    double s12x = 0, salp1 = 0, calp1 = 0, salp2 = 0, calp2 = 0;

    bool meridian = lat1 == -90 || slam12 == 0;
    if (meridian) {
        calp1 = clam12;
        salp1 = slam12;
        calp2 = 1;
        salp2 = 0;
        const double ssig1 = sbet1, csig1 = calp1 * cbet1;
        const double ssig2 = sbet2, csig2 = calp2 * cbet2;
        double sig12 = std::atan2(std::max(0.0, csig1 * ssig2 - ssig1 * csig2), csig1 * csig2 + ssig1 * ssig2);
        double m12x = 0;
        lengths(n, sig12, ssig1, csig1, dn1, ssig2, csig2, dn2, &s12x, &m12x);
        // Over a pole the meridian stops being the shortest path near the
        // antipode (its reduced length turns negative).
        if (sig12 < 1 || m12x >= 0) {
            if (sig12 < 3 * tiny)
                s12x = 0;
            s12x *= b;
        } else {
            meridian = false;
        }
    }

    if (!meridian && sbet1 == 0 && 180 - lon12 >= f * 180) {
        // Along the equator, short of the point where it stops being shortest.
        calp1 = calp2 = 0;
        salp1 = salp2 = 1;
        s12x = a * lam12;
    } else if (!meridian) {
        const Start start = inverseStart(sbet1, cbet1, sbet2, cbet2, lam12, slam12, clam12);
        salp1 = start.salp1;
        calp1 = start.calp1;
        if (start.sig12 >= 0) {
            s12x = start.sig12 * b * start.dnm;
            salp2 = start.salp2;
            calp2 = start.calp2;
        } else {
            // Newton's method on the azimuth at point 1, inside a bracket
            // (salp1a, calp1a) .. (salp1b, calp1b) that bisection falls back on.
            double salp1a = tiny, calp1a = 1, salp1b = tiny, calp1b = -1;
            bool nearlyDone = false, bracketClosed = false;
            Trial t;
            for (int step = 0;; ++step) {
                t = lambda12(sbet1, cbet1, dn1, sbet2, cbet2, dn2, salp1, calp1, slam12, clam12, step < newtonSteps);
                const double v = t.residual;
                if (bracketClosed || !(std::abs(v) >= (nearlyDone ? 8 : 1) * tol0) || step == allSteps)
                    break;
                if (v > 0 && (step > newtonSteps || calp1 / salp1 > calp1b / salp1b)) {
                    salp1b = salp1;
                    calp1b = calp1;
                } else if (v < 0 && (step > newtonSteps || calp1 / salp1 < calp1a / salp1a)) {
                    salp1a = salp1;
                    calp1a = calp1;
                }
                if (step < newtonSteps && t.derivative > 0) {
                    const double dalp1 = -v / t.derivative;
                    if (std::abs(dalp1) < pi) {
                        const double sdalp1 = std::sin(dalp1), cdalp1 = std::cos(dalp1);
                        const double nsalp1 = salp1 * cdalp1 + calp1 * sdalp1;
                        if (nsalp1 > 0) {
                            calp1 = calp1 * cdalp1 - salp1 * sdalp1;
                            salp1 = nsalp1;
                            normalize(salp1, calp1);
                            nearlyDone = std::abs(v) <= 16 * tol0;
                            continue;
                        }
                    }
                }
                salp1 = (salp1a + salp1b) / 2;
                calp1 = (calp1a + calp1b) / 2;
                normalize(salp1, calp1);
                nearlyDone = false;
                bracketClosed = std::abs(salp1a - salp1) + (calp1a - calp1) < tolb
                                || std::abs(salp1 - salp1b) + (calp1 - calp1b) < tolb;
            }
            double s12b = 0;
            lengths(t.eps, t.sig12, t.ssig1, t.csig1, dn1, t.ssig2, t.csig2, dn2, &s12b, nullptr);
            s12x = s12b * b;
            salp2 = t.salp2;
            calp2 = t.calp2;
        }
    }

    // Back from the canonical arrangement to the caller's points.
    if (swap < 0) {
        std::swap(salp1, salp2);
        std::swap(calp1, calp2);
    }
    salp1 *= swap * lonSign;
    calp1 *= swap * latSign;
    salp2 *= swap * lonSign;
    calp2 *= swap * latSign;

    Line line;
    line.distance = s12x;
    line.azimuth1 = atan2Degrees(salp1, calp1);
    line.azimuth2 = atan2Degrees(salp2, calp2);
    return line;
}

double chord(double lat1, double lon1, double height1, double lat2, double lon2, double height2)
{
    const gnss::earth::Ecef p = gnss::earth::toEcef({lat1, lon1, height1});
    const gnss::earth::Ecef q = gnss::earth::toEcef({lat2, lon2, height2});
    return std::sqrt(sq(p.x - q.x) + sq(p.y - q.y) + sq(p.z - q.z));
}

} // namespace models::geodesic
