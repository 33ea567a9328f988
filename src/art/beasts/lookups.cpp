// The lookups of the beast painters: which parts are painted into a beast's
// picture, the boxes of their cut pieces and of the rig bones. They follow
// the beast table and the rig, so the play field and the painters agree.
#include <algorithm>

#include "art/beasts/beasts.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "game/rig.h"

namespace gfx {

unsigned paintedPartsMask(int beast) {
    const game::BeastSpec& spec = game::beastFor(beast);
    unsigned mask = 0;
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    for (int i = 0; i < 32 && game::beastPartAt(spec, i, &x, &y, &r, &kind); ++i)
        if (game::partIsPainted(spec, x, y, kind)) mask |= 1u << i;
    return mask;
}

double pieceBox(int beast, int piece) {
    const game::BeastSpec& spec = game::beastFor(beast);
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    if (!game::beastPartAt(spec, piece, &x, &y, &r, &kind)) return 0;
    if (!game::partIsPainted(spec, x, y, kind)) return 0;
    return 1.3 * 2.2 * r;
}

double rigBoneBox(int beast, int bone) {
    const game::Skeleton* sk = game::rigFor(beast);
    if (!sk || bone < 0 || bone >= static_cast<int>(sk->bones.size())) return 0;
    const game::Bone& b = sk->bones[static_cast<std::size_t>(bone)];
    return std::max(b.length, b.width) + 34;
}

}  // namespace gfx
