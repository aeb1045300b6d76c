// The dial plane's frame and the rotations between Oxyz and O'x'y'z'.
#include "plane_frame.h"

#include <cmath>

namespace sundial {

// BETA is tested for exactly 0. Only then is the plane horizontal: ALFA is dropped and the normal
// is set outright. Any other BETA, however small, takes the general normal below.
PlaneFrame PlaneFrame::fromAngles(float betaRad, float alfaRad) {
    PlaneFrame f;
    f.beta = betaRad;
    if (betaRad == 0) {
        f.horizontal = true;
        f.alfa = static_cast<float>(PiDouble / 2);
        f.nx = 0;
        f.ny = 0;
        f.nz = 1;
        f.s = 1;
    } else {
        f.horizontal = false;
        f.alfa = alfaRad;
    }
    f.sinBeta = std::sin(f.beta);
    f.cosBeta = std::cos(f.beta);
    f.sinAlfa = std::sin(f.alfa);
    f.cosAlfa = std::cos(f.alfa);
    if (!f.horizontal) {
        // The normal is (-sin BETA cos ALFA, sin ALFA sin BETA, cos BETA). For BETA pi/2 and ALFA
        // 0 it is about (-1, 0, 0), which points South because x is North.
        f.nx = -f.sinBeta * f.cosAlfa;
        f.ny = f.sinAlfa * f.sinBeta;
        f.nz = f.cosBeta;
        f.s = std::fabs(f.sinBeta);
    }
    return f;
}

Vec3 toPlane(const PlaneFrame& f, Vec3 p) {
    if (f.horizontal) return p;
    Vec3 q;
    // x' runs along (ny, -nx, 0)/s, which is horizontal and normal to n. z' is the dot product
    // with n and must be computed first, because y' = (nz z' - z)/s reuses it.
    q.x = (f.ny * p.x - f.nx * p.y) / f.s;
    q.z = f.nx * p.x + f.ny * p.y + f.nz * p.z;
    q.y = (f.nz * q.z - p.z) / f.s;
    return q;
}

Vec3 toHoriz(const PlaneFrame& f, Vec3 p) {
    if (f.horizontal) return p;
    Vec3 q;
    // This is the transpose of toPlane. Each horizontal coordinate takes one component of the x',
    // y' and z' axes, for example x = ny x'/s + nx nz y'/s + nx z'.
    q.x = (f.ny * p.x + f.nx * f.nz * p.y + f.nx * f.s * p.z) / f.s;
    q.y = (-f.nx * p.x + f.ny * f.nz * p.y + f.ny * f.s * p.z) / f.s;
    q.z = -f.s * p.y + f.nz * p.z;
    return q;
}

Vec3 polarAxis(float phi) { return {std::cos(phi), 0.0f, std::sin(phi)}; }

Vec3 polarAxisInPlane(const PlaneFrame& f, float phi) {
    if (f.horizontal) return polarAxis(phi);
    const float cp = std::cos(phi), sp = std::sin(phi);
    // This is toPlane of polarAxis with y = 0, expanded. y' = (nz z' - sin phi)/s becomes nx nz
    // cos phi/s - s sin phi, because nz^2 - 1 = -s^2.
    return {f.ny * cp / f.s, f.nx * f.nz * cp / f.s - f.s * sp, f.nx * cp + f.nz * sp};
}

void HorizToPlane(const PlaneFrame& f, float x, float y, float z, float& xp, float& yp, float& zp) {
    const double nx = f.nx, ny = f.ny, nz = f.nz;
    if (f.sinBeta != 0) {
        const double t = std::fabs(static_cast<double>(f.sinBeta));
        xp = static_cast<float>((x * ny - y * nx) / t);
        // y' is expanded as nz(nx x + ny y)/t - z t. This equals toPlane's (nz z' - z)/t because
        // nz^2 - 1 = -t^2, and it does not depend on the rounded z'.
        yp = static_cast<float>((x * nx + y * ny) * nz / t - z * t);
        zp = static_cast<float>(x * nx + y * ny + z * nz);
    } else {
        const double sa = f.sinAlfa, ca = f.cosAlfa, cb = f.cosBeta;
        xp = static_cast<float>(x * sa + y * ca);
        yp = static_cast<float>((-x * ca + y * sa) * cb);
        zp = static_cast<float>(z * cb);
    }
}

void PlaneToHoriz(const PlaneFrame& f, float xp, float yp, float zp, float& x, float& y, float& z) {
    const double nx = f.nx, ny = f.ny, nz = f.nz;
    if (f.sinBeta != 0) {
        const double t = std::fabs(static_cast<double>(f.sinBeta));
        x = static_cast<float>((xp * ny + yp * nx * nz) / t + zp * nx);
        y = static_cast<float>((-xp * nx + yp * ny * nz) / t + zp * ny);
        z = static_cast<float>(-yp * t + zp * nz);
    } else {
        const double sa = f.sinAlfa, ca = f.cosAlfa, cb = f.cosBeta;
        x = static_cast<float>(xp * sa - yp * cb * ca);
        y = static_cast<float>(xp * ca + yp * cb * sa);
        z = static_cast<float>(zp * cb);
    }
}

}  // namespace sundial
