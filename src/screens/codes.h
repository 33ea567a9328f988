// The int arguments the map and tunnel screens are made with (a nav
// request's `arg`), packed into bits so that a request stays one int. These
// encoders and decoders are the only code that knows the bits; the bit
// layout is fixed, since test switches and recorded requests name codes by
// number. Plain values, any thread.
#pragma once

namespace screens {

enum MapMode : int {
    FlyToLevel = 0,    // world map: fly to the run's level, then play it
    StarFlight = 1,    // star map: out of the tunnel gate to the next world, then the nest
    BrowseStars = 2,   // star map: an open world can be clicked
    BrowseWorld = 3,   // world map: a reached level can be clicked
    WorldCleared = 4,  // star map: into the gate of the bonus tunnel
    MoreSoon = 5,      // star map: the run ends here for now
};

// The map screen's code: mode in bits 0-3, world in bits 4-7, the loop flag
// in bit 8 and the flight's first station plus one from bit 12.
struct MapCode {
    MapMode mode = FlyToLevel;
    int world = 0;       // as sent; the screen keeps to its ten worlds
    bool loop = false;   // the run is past its first loop
    int fromLevel = -1;  // FlyToLevel: the station the flight starts from;
                         // -1: the one before the run's level
};

constexpr int mapCode(const MapCode& c) {
    return c.mode | c.world << 4 | (c.loop ? 1 << 8 : 0) | (c.fromLevel + 1) << 12;
}

constexpr MapCode mapCodeOf(int code) {
    return {.mode = static_cast<MapMode>(code & 15),
            .world = (code >> 4) & 15,
            .loop = ((code >> 8) & 1) != 0,
            .fromLevel = (code >> 12) - 1};
}

// The tunnel screen's code: world in bits 0-3, the loop flag in bit 4 and
// a test run (the retry key, the test switch) in bit 5.
struct TunnelCode {
    int world = 0;      // as sent; the screen keeps to 0..9
    bool loop = false;  // the run is past its first loop
    bool test = false;  // a test flight: nothing recorded, a retry offered
};

constexpr int tunnelCode(const TunnelCode& c) {
    return c.world | (c.loop ? 1 << 4 : 0) | (c.test ? 1 << 5 : 0);
}

constexpr TunnelCode tunnelCodeOf(int code) {
    return {.world = code & 15, .loop = ((code >> 4) & 1) != 0, .test = ((code >> 5) & 1) != 0};
}

}  // namespace screens
