// Vector forms of the plane frame's rotations.
#include "plane_transforms.h"

namespace sundial {

Vec3 HorizToPlane(const PlaneFrame& f, Vec3 horiz) {
    Vec3 plane;
    HorizToPlane(f, horiz.x, horiz.y, horiz.z, plane.x, plane.y, plane.z);
    return plane;
}

Vec3 PlaneToHoriz(const PlaneFrame& f, Vec3 plane) {
    Vec3 horiz;
    PlaneToHoriz(f, plane.x, plane.y, plane.z, horiz.x, horiz.y, horiz.z);
    return horiz;
}

}  // namespace sundial
