// Geometry shared by the wire dials.
#include "plane_geometry.h"

#include <cmath>

namespace sundial {

Vec3 sunRay(double azimuthRad, double altitudeRad) {
    const double ch = std::cos(altitudeRad);
    // Negates the unit vector toward the sun, taking South as -x and West as +y. A = 0 and h = 45
    // degrees give about (0.707, 0, -0.707), a ray heading North and down.
    return {static_cast<float>(std::cos(azimuthRad) * ch), static_cast<float>(-ch * std::sin(azimuthRad)),
            static_cast<float>(-std::sin(altitudeRad))};
}

Vec3 unitDirection(Vec3 from, Vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    return {dx / d, dy / d, dz / d};
}

ShadowLine shadowLineOf(Vec3 point, Vec3 direction, Vec3 ray) {
    const Vec3 g = direction, s = ray;
    ShadowLine l;
    l.a = g.y * s.z - g.z * s.y;
    l.b = g.z * s.x - g.x * s.z;
    // (a, b) and the z term are the components of g x s, and c places point on the plane (g x s)·X
    // = c. Its trace on z = 0 is the shadow line: a vertical rod lit along +x gives a = 0, a line
    // along x.
    l.c = l.a * point.x + l.b * point.y + (g.x * s.y - g.y * s.x) * point.z;
    return l;
}

PolarPoint polarForm(double x, double y) {
    double r2 = x * x + y * y;
    if (r2 <= 0) r2 = 1e-10;
    double angle;
    if (x == 0) {
        angle = sgn(y) * PiDouble / 2;
    } else {
        angle = std::atan(y / x);
        // atan covers -pi/2..pi/2, and adding pi for x < 0 covers the left half: (-1, -1) gives
        // pi/4 + pi = 5 pi/4.
        if (x < 0) angle += PiDouble;
    }
    return {static_cast<float>(std::sqrt(r2)), static_cast<float>(angle)};
}

void toPolarForm(ShadowTable& table, int slots, int hours, double xCentre, double yCentre) {
    for (int i = 1; i <= slots; ++i)
        for (int h = 1; h <= hours; ++h) {
            const PolarPoint p = polarForm(table(i, h, 1) - xCentre, table(i, h, 2) - yCentre);
            table(i, h, 1) = p.radius;
            table(i, h, 2) = p.angleRad;
        }
}

}  // namespace sundial
