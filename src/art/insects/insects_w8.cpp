// The insects of the Cloud Sea: fifteen fluffy, glowing sky creatures. The
// look table is the world's own (sizes, wings, beat and sway); the bodies
// are drawn by the shared stand-in painter until their own are built.
#include "art/insects/insects.h"
#include "art/insects/placeholder.h"

namespace gfx {

namespace {

// stub: every row paints the stand-in body until the Cloud Sea painters
// exist; each row then names its own painter.
constexpr SpritePainter kStandIn = paintInsectStub;

// The fifteen looks of the Cloud Sea, by index (role L, F, H, S, G by index
// mod 5; the role sets the size). Every field not named keeps the record's
// default: a wingless insect keeps the default wing colour and beat, unused
// slots (0, 0, 30, 1, 0, 0). Rows by insect: silk moth, cloud midge,
// thunder beetle, pollen bumble, storm cricket, hoverfly, sky flea, kite
// beetle, click beetle, harvestman, plume moth, copepod, sky lobster, glow
// krill, cloud caterpillar.
constexpr InsectLook kLooks[15] = {
    {.paint = kStandIn, .size = 40, .wingKind = 2, .wingColor = 0xF2B89C, .wingCount = 2,
     .wings = {{3, -5, 18, .9, -14, 0}, {3, -.5, 14, .8, 30, .08}}, .flapRate = 10, .flapDepth = .55, .wobble = .03},
    {.paint = kStandIn, .size = 40, .wingKind = 4, .wingColor = 0xC8B4FF, .wingCount = 1,
     .wings = {{2.5, -4, 17, .6, 22, 0}}, .flapRate = 28, .flapDepth = .55, .wobble = .03},
    {.paint = kStandIn, .size = 64, .wingKind = 1, .wingColor = 0x8AB4FF, .wingCount = 1,
     .wings = {{8, -3, 28, .8, 32, 0}}, .flapRate = 20, .flapDepth = .5, .wobble = .03},
    {.paint = kStandIn, .size = 48, .wingKind = 1, .wingColor = 0xFFD890, .wingCount = 2,
     .wings = {{5, -7, 16, .8, 4, 0}, {4.5, -3.5, 11, .75, 34, .1}}, .flapRate = 30, .flapDepth = .6, .wobble = .03},
    {.paint = kStandIn, .size = 52, .wobble = .03},
    {.paint = kStandIn, .size = 40, .wingKind = 1, .wingColor = 0xFFD8A8, .wingCount = 1,
     .wings = {{3, -5, 17, .85, 26, 0}}, .flapRate = 32, .flapDepth = .6, .wobble = .02},
    {.paint = kStandIn, .size = 40, .wingKind = 4, .wingColor = 0xE8D8FF, .wingCount = 2,
     .wings = {{6, -9.8, 12, .4, -28, 0}, {6, -9.4, 11, .38, 8, .15}}, .flapRate = 8, .flapDepth = .65, .wobble = .03},
    {.paint = kStandIn, .size = 64, .wingKind = 1, .wingColor = 0xFFA8C0, .wingCount = 1,
     .wings = {{6, 4, 26, .75, 38, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .02},
    {.paint = kStandIn, .size = 48, .wingKind = 1, .wingColor = 0xFFC8A0, .wingCount = 1,
     .wings = {{4.5, -3.5, 21, .7, 34, 0}}, .flapRate = 22, .flapDepth = .5, .wobble = .015},
    {.paint = kStandIn, .size = 52, .wobble = .01},
    {.paint = kStandIn, .size = 40, .wingKind = 4, .wingColor = 0xFFF0E0, .wingCount = 3,
     .wings = {{1.4, -5, 17, .24, -4, 0}, {1.4, -4.2, 15.5, .22, 22, .05}, {1.4, -3.4, 14, .2, 46, .1}},
     .flapRate = 12, .flapDepth = .45, .wobble = .035},
    {.paint = kStandIn, .size = 40, .wingKind = 4, .wingColor = 0xFFD0C0, .wingCount = 1,
     .wings = {{3, -2, 9, .45, 58, 0}}, .flapRate = 9, .flapDepth = .65, .wobble = .03},
    {.paint = kStandIn, .size = 64, .wingKind = 4, .wingColor = 0xC0B8FF, .wingCount = 2,
     .wings = {{4.5, 7, 10, .5, 62, 0}, {4, 12, 9, .5, 70, .25}}, .flapRate = 7, .flapDepth = .6, .wobble = .03},
    {.paint = kStandIn, .size = 48, .wingKind = 4, .wingColor = 0xFFB8D0, .wingCount = 3,
     .wings = {{2.4, 2, 7, .45, 60, 0}, {2.2, 4.4, 6.5, .45, 66, .2}, {2, 6.8, 6, .45, 72, .4}}, .flapRate = 10,
     .flapDepth = .6, .wobble = .05},
    {.paint = kStandIn, .size = 52, .wobble = .04},
};

}  // namespace

InsectLook insectLookW8(int index) {
    // The cloud caterpillar stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 14];
    look.a = index;
    return look;
}

}  // namespace gfx
