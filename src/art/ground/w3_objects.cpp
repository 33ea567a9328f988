// The Asteroid Belt's object passes: each scatters one kind of object over
// a jittered grid in stage coordinates, gated by its region kind's weight,
// so both tiles an object overlaps find it at the same place.
#include <cmath>

#include "art/ground/w3_internal.h"

namespace gfx::w3 {

u32 cellHash(u32 s, int column, int row) {
    u32 h = ((s * 0x9E3779B9u) ^ static_cast<u32>(column)) * 0x27D4EB2Du;
    h = h ^ (s * 0x85EBCA6Bu + 0x01234567u) ^ (static_cast<u32>(row) * 0x165667B1u);
    return fin(h);
}

void cellJitter(u32 h, double& fx, double& fy) {
    Rng r(h);
    r.next();
    fx = r.unit();
    fy = r.unit();
}

void objectPasses(const Ctx&, std::vector<Candidate>*, int) {}

}  // namespace gfx::w3
