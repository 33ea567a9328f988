// The insects of Rez Ivada Ruzud: fifteen castes of a hive. The look table
// is the world's own (sizes, wings, beat and sway); the bodies are drawn by
// the shared stand-in painter until their own are built.
#include "art/insects/insects.h"
#include "art/insects/placeholder.h"

namespace gfx {

namespace {

// stub: every row paints the stand-in body until the hive painters exist;
// each row then names its own painter.
constexpr SpritePainter kStandIn = paintInsectStub;

// The fifteen looks of the hive, by index (role L, F, H, S, G by index mod
// 5; the role sets the size). Every field not named keeps the record's
// default: a wingless insect keeps the default wing colour and beat, unused
// slots (0, 0, 30, 1, 0, 0). Rows by insect: hive drone, worker, warrior,
// brood maggot, guardian, brood wasp, swarm fly, spitter termite, replete
// ant, brood mite, scorpion fly, honey aphid, soldier ant, cocoon moth,
// queen runner.
constexpr InsectLook kLooks[15] = {
    {.paint = kStandIn, .size = 40, .wingKind = 1, .wingColor = 0x78F0A0, .wingCount = 2,
     .wings = {{2.8, -7, 18, .7, 24, 0}, {2.6, -4, 13, .65, 46, .12}}, .flapRate = 26, .flapDepth = .5, .wobble = .03},
    {.paint = kStandIn, .size = 40, .wingKind = 3, .wingColor = 0xA078D0, .wingCount = 1,
     .wings = {{3.2, -5, 15, .9, 14, 0}}, .flapRate = 22, .flapDepth = .5, .wobble = .03},
    {.paint = kStandIn, .size = 64, .wingKind = 6, .wingColor = 0x60E090, .wingCount = 2,
     .wings = {{8, -8, 26, .75, 26, 0}, {7, -2, 20, .7, 50, .15}}, .flapRate = 18, .flapDepth = .4, .wobble = .03},
    {.paint = kStandIn, .size = 48, .wobble = .03},
    {.paint = kStandIn, .size = 52, .wobble = .03},
    {.paint = kStandIn, .size = 40, .wingKind = 1, .wingColor = 0xB090FF, .wingCount = 2,
     .wings = {{2.4, -9, 17, .6, 20, 0}, {2.2, -6.5, 12, .55, 42, .1}}, .flapRate = 30, .flapDepth = .5, .wobble = .045},
    {.paint = kStandIn, .size = 40, .wingKind = 3, .wingColor = 0x60D0A0, .wingCount = 1,
     .wings = {{3.6, -5.5, 16, .95, 32, 0}}, .flapRate = 32, .flapDepth = .55, .wobble = .015},
    {.paint = kStandIn, .size = 64, .wingKind = 1, .wingColor = 0xD0C0F0, .wingCount = 2,
     .wings = {{6, -6, 30, .5, 38, 0}, {5.6, -2.5, 28, .5, 56, .12}}, .flapRate = 14, .flapDepth = .4, .wobble = .025},
    {.paint = kStandIn, .size = 48, .wobble = .04},
    {.paint = kStandIn, .size = 52, .wobble = .01},
    {.paint = kStandIn, .size = 40, .wingKind = 3, .wingColor = 0x9ADC60, .wingCount = 2,
     .wings = {{2.4, -7.5, 16, .55, 48, 0}, {2.2, -4.5, 14, .5, 66, .15}}, .flapRate = 24, .flapDepth = .5, .wobble = .05},
    {.paint = kStandIn, .size = 40, .wingKind = 1, .wingColor = 0xD8F0C0, .wingCount = 2,
     .wings = {{2.4, -6, 16, .7, -12, 0}, {2.2, -4, 11, .6, 18, .1}}, .flapRate = 20, .flapDepth = .5, .wobble = .035},
    {.paint = kStandIn, .size = 64, .wingKind = 6, .wingColor = 0xA060E0, .wingCount = 1,
     .wings = {{4.5, -6, 26, .7, 40, 0}}, .flapRate = 16, .flapDepth = .4, .wobble = .02},
    {.paint = kStandIn, .size = 48, .wingKind = 2, .wingColor = 0x9060C0, .wingCount = 2,
     .wings = {{4, -9, 22, .95, -15, 0}, {3.8, -5, 17, .9, 30, .05}}, .flapRate = 9, .flapDepth = .55, .wobble = .03},
    {.paint = kStandIn, .size = 52, .wobble = .02},
};

}  // namespace

InsectLook insectLookW9(int index) {
    // The guardian stands in for any index out of range, index included.
    if (index < 0 || index > 14) index = 4;
    InsectLook look = kLooks[index];
    look.a = index;
    return look;
}

}  // namespace gfx
