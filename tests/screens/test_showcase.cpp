// The insect showcase with a fixed seed: when groups start, how many fly,
// the deck and its deals, the curve, the ring's spacing and a path's last
// heading. No renderer: the insects are read from the frame's sightings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/ctx.h"
#include "screens/screens.h"
#include "screens/showcase.h"

namespace {

using game::Vec2;
using screens::showcase::Flight;
using screens::showcase::Show;

// Each call builds a new context, so a test moves the show along by the absolute time it passes
// in. The step dt stays at a sixtieth of a second even where a test jumps straight to a later
// time.
app::Ctx ctxAt(double t) {
    app::Ctx c;
    c.w = 1280;
    c.h = 720;
    c.time = t;
    c.dt = 1.0 / 60;
    return c;
}

// The seed has to be in place before the first draw, because that draw shuffles the deck from it.
Show seeded(std::uint32_t seed) {
    Show s;
    s.seed = seed;
    return s;
}

TEST(Showcase, TenMinutesOfFramesKeepToTheirLimits) {
    for (std::uint32_t seed : {1u, 77u, 0xDEADBEEFu}) {
        SCOPED_TRACE(seed);
        Show show = seeded(seed);
        double firstGroup = -1;
        std::set<int> kinds;
        std::size_t most = 0;
        // Frame k is at k / 60 seconds and the end is included, so 36001 frames run from 0 to 600
        // seconds.
        for (int k = 0; k <= 600 * 60; ++k) {
            app::Ctx ctx = ctxAt(k / 60.0);
            show.draw(ctx);
            ASSERT_LE(show.flights.size(), 2u) << ctx.time;
            ASSERT_LE(show.drawn.size(), 14u) << ctx.time;
            most = std::max(most, show.drawn.size());
            // Taken once, from the first frame that has a flight; -1 marks that none has been seen
            // yet.
            if (firstGroup < 0 && !show.flights.empty()) firstGroup = show.flights[0].start;
            for (const Flight& f : show.flights) kinds.insert(f.kind);
        }
        EXPECT_GE(firstGroup, 1.5);
        // Frame 90 falls on 1.5 s exactly, so the first group may start there but less than one
        // frame later.
        EXPECT_LT(firstGroup, 1.5 + 1.0 / 60);
        EXPECT_EQ(kinds.size(), 5u) << "every kind of flight in ten minutes";
        // Without a lower bound, a nearly empty sky would meet the limit of 14 as well.
        EXPECT_GE(most, 7u);
    }
}

// A card's role is its number modulo 5. The range 0..149 holds 30 cards of each role, and leaving
// out role 4 gives 4 * 30 = 120.
TEST(Showcase, TheDeckHoldsEveryRoleZeroToThreeCardOnce) {
    Show show = seeded(5);
    app::Ctx ctx = ctxAt(0);
    show.draw(ctx);
    ASSERT_EQ(show.deck.size(), 120u);
    std::set<int> cards(show.deck.begin(), show.deck.end());
    EXPECT_EQ(cards.size(), 120u);
    for (int c : show.deck) {
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 150);
        EXPECT_NE(c % 5, 4) << c << ": insect indexes 4, 9 and 14 never fly here";
    }
    std::vector<int> sorted = show.deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(sorted, show.deck) << "shuffled";
    Show again = seeded(5);
    again.draw(ctx);
    EXPECT_EQ(again.deck, show.deck) << "the same seed, the same deck";
}

TEST(Showcase, DealsTakeTheFirstMatchFromTheDealPosition) {
    struct Case {
        const char* note;
        std::vector<int> deck;
        // A running count that goes past the deck's size; the scan starts at dealt modulo the
        // size. With 6 dealt from four cards it starts at index 2, passes 7 and 12 (both role 2),
        // wraps to the 3 at index 0 and swaps it with index 2.
        std::uint64_t dealt;
        // Role -1 takes a card of any role but 2; a role of 0 or more must equal the card's number
        // modulo 5.
        int role;
        int card;
        std::vector<int> after;
        std::uint64_t dealtAfter;
    };
    const Case cases[] = {
        {.note = "the card at the position matches", .deck = {0, 1, 2, 3}, .dealt = 0, .role = -1, .card = 0,
         .after = {0, 1, 2, 3}, .dealtAfter = 1},
        {.note = "a later match swaps forward", .deck = {2, 7, 0, 1, 3}, .dealt = 1, .role = 0, .card = 0,
         .after = {2, 0, 7, 1, 3}, .dealtAfter = 2},
        {.note = "the scan wraps round the deck", .deck = {3, 2, 7, 12}, .dealt = 6, .role = 3, .card = 3,
         .after = {7, 2, 3, 12}, .dealtAfter = 7},
        {.note = "any role skips the big ones", .deck = {2, 7, 12, 5}, .dealt = 0, .role = -1, .card = 5,
         .after = {5, 7, 12, 2}, .dealtAfter = 1},
        {.note = "no match: card 0, nothing dealt", .deck = {2, 7, 12}, .dealt = 4, .role = -1, .card = 0,
         .after = {2, 7, 12}, .dealtAfter = 4},
        {.note = "an empty deck: card 0, nothing dealt", .deck = {}, .dealt = 9, .role = 1, .card = 0, .after = {},
         .dealtAfter = 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Show show;
        show.deck = c.deck;
        show.dealt = c.dealt;
        EXPECT_EQ(show.deal(c.role), c.card);
        EXPECT_EQ(show.deck, c.after);
        // A returned 0 can be the real card 0 or the answer for no match. Only the count tells
        // them apart: it goes up by one for a dealt card and stays put otherwise.
        EXPECT_EQ(show.dealt, c.dealtAfter);
    }
}

TEST(Showcase, AnyRoleDealsNeverGiveABigOne) {
    Show show = seeded(11);
    app::Ctx ctx = ctxAt(0);
    show.draw(ctx);
    // 500 deals go round the 120 cards more than four times, so the rule has to hold on a deck
    // already reordered by earlier swaps.
    for (int k = 0; k < 500; ++k) EXPECT_NE(show.deal(-1) % 5, 2);
    // Role 2 does come when asked for by number. Each role has 30 cards, so 40 deals in a row must
    // give some of them again.
    for (int role = 0; role < 4; ++role)
        for (int k = 0; k < 40; ++k) EXPECT_EQ(show.deal(role) % 5, role);
}

TEST(Showcase, CurvePassesThroughItsPoints) {
    using screens::showcase::curve;
    // A single point leaves no span to interpolate over, so the point itself comes back whatever
    // the fraction.
    const Vec2 one = curve({{3, 4}}, 0.7);
    EXPECT_EQ(one.x, 3);
    EXPECT_EQ(one.y, 4);
    const std::vector<Vec2> pts{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        double f;
        Vec2 at;
    };
    // Four points make three equal spans, so point k lies at k / 3. Fractions below 0 or above 1
    // are held to the first or last point.
    const Case cases[] = {{.f = 0, .at = {0, 0}},         {.f = 1.0 / 3, .at = {100, 0}}, {.f = 2.0 / 3, .at = {100, 100}},
                          {.f = 1, .at = {0, 100}},       {.f = -3, .at = {0, 0}},       {.f = 7, .at = {0, 100}}};
    for (const Case& c : cases) {
        const Vec2 p = curve(pts, c.f);
        EXPECT_NEAR(p.x, c.at.x, 1e-9) << c.f;
        EXPECT_NEAR(p.y, c.at.y, 1e-9) << c.f;
    }
}

// A flight placed by hand, with no new group allowed beside it.
Show withFlight(const Flight& f) {
    // The setup draw comes first and the flight list is replaced after it, so the deck is ready
    // and the flight placed here is the only one. A next start at 1e9 seconds keeps other groups
    // away.
    Show show = seeded(3);
    app::Ctx ctx = ctxAt(0);
    show.draw(ctx);  // deals the deck
    show.flights = {f};
    show.nextAt = 1e9;
    return show;
}

TEST(Showcase, RingsSpaceTheirInsectsEvenly) {
    // At age 0 the ring has no spin, radius 46 and its centre at (-80, level).
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        Flight f;
        f.kind = screens::showcase::Ring;
        f.count = count;
        f.rate = 1;
        f.level = 300;
        f.life = 9;
        f.start = 50;
        Show show = withFlight(f);
        app::Ctx ctx = ctxAt(50);
        show.draw(ctx);
        ASSERT_EQ(show.drawn.size(), std::size_t(count));
        for (int j = 0; j < count; ++j) {
            // The ring is an ellipse, 46 wide and 0.7 * 46 = 32.2 high from its centre. With three
            // insects, j = 1 sits at 120 degrees: x = -80 - 23 = -103 and y = 300 + 27.9 = 327.9.
            const double q = 2 * M_PI * j / count;
            EXPECT_NEAR(show.drawn[j].pos.x, -80 + 46 * std::cos(q), 1e-9) << j;
            EXPECT_NEAR(show.drawn[j].pos.y, 300 + 0.7 * 46 * std::sin(q), 1e-9) << j;
        }
        if (count == 2) {
            EXPECT_NEAR(show.drawn[0].pos.x + show.drawn[1].pos.x, -160, 1e-9) << "opposite";
            EXPECT_NEAR(show.drawn[0].pos.y + show.drawn[1].pos.y, 600, 1e-9);
        }
    }
}

TEST(Showcase, APathInsectAtItsEndFacesRight) {
    Flight f;
    f.kind = screens::showcase::Path;
    f.count = 4;
    f.path = {{0, 0}, {200, 100}, {400, 400}};
    f.rate = 6;
    f.life = 8.7;
    f.start = 20;
    Show show = withFlight(f);
    // Age 26 - 20 = 6 over a rate of 6 gives the fraction 1, while the life of 8.7 keeps the
    // flight in the sky. At the last point no path lies ahead to take a heading from, so it is
    // fixed at 90, to the right.
    app::Ctx ctx = ctxAt(26);  // the first insect at f = 1
    show.draw(ctx);
    ASSERT_FALSE(show.drawn.empty());
    EXPECT_EQ(show.drawn[0].pos.x, 400);
    EXPECT_EQ(show.drawn[0].pos.y, 400);
    EXPECT_EQ(show.drawn[0].heading, 90);
    // The ones behind still head down the path (down and right: 90..180).
    for (std::size_t i = 1; i < show.drawn.size(); ++i) {
        EXPECT_GT(show.drawn[i].heading, 90) << i;
        EXPECT_LT(show.drawn[i].heading, 180) << i;
    }
}

TEST(Showcase, SquadColumnsArriveFromTheirCorners) {
    Flight f;
    f.kind = screens::showcase::Squad;
    f.count = 6;
    f.homeX = 900;
    f.homeY = 250;
    f.life = 12.5;
    f.start = 10;
    Show show = withFlight(f);
    app::Ctx ctx = ctxAt(10.16);  // insects 0 and 1 have just set off
    show.draw(ctx);
    // Insects of the six that have not set off yet are left out of the sightings, so only two are
    // listed 0.16 s after the start.
    ASSERT_EQ(show.drawn.size(), 2u);
    EXPECT_LT(show.drawn[0].pos.x, 0.2 * show.fieldW) << "column 0 from the upper left";
    EXPECT_GT(show.drawn[1].pos.x, show.fieldW) << "column 1 from the upper right";
    EXPECT_LT(show.drawn[1].pos.y, 0);
}

TEST(Showcase, AnEmptiedSkyFillsAgainSoon) {
    Flight f;
    f.kind = screens::showcase::Ring;
    f.count = 2;
    f.rate = -1;
    f.level = 200;
    f.life = 9;
    f.start = 100;
    Show show = withFlight(f);
    // The ring's life ended at 100 + 9 = 109, so this draw removes it. The next start must then
    // drop from the 1e9 set by withFlight to between 0.4 and 1 second from now.
    app::Ctx ctx = ctxAt(109.5);
    show.draw(ctx);
    EXPECT_TRUE(show.flights.empty());
    EXPECT_GE(show.nextAt, 109.5 + 0.4);
    EXPECT_LT(show.nextAt, 109.5 + 1.0);
}

}  // namespace

// The menu's own show, restarted with a seed, flies as a private show of
// that seed does, however far it had flown before: a run of the same frames
// then paints the same insects.
TEST(Showcase, ARestartedMenuShowFliesAsItsSeedSays) {
    // Records card and position of each insect over 1200 frames, from 100 s to just under 120 s.
    // The show passed in must be the one drawFrame draws, since its sightings are read after each
    // frame.
    auto flight = [](const Show& show, auto drawFrame) {
        std::vector<double> seen;
        for (int k = 0; k < 20 * 60; ++k) {
            drawFrame(100 + k / 60.0);
            for (const screens::showcase::Sighting& s : show.drawn) {
                seen.push_back(s.card);
                seen.push_back(s.pos.x);
                seen.push_back(s.pos.y);
            }
        }
        return seen;
    };
    auto menuFrame = [](double t) {
        app::Ctx ctx = ctxAt(t);
        screens::drawShowcase(ctx);
    };
    const Show& menu = screens::testing::restartShowcase(42);
    const std::vector<double> first = flight(menu, menuFrame);
    ASSERT_FALSE(first.empty());
    // Ten seconds at a later time leave the show in another state; the restart must clear all of
    // it, as the clock then goes back to 100.
    for (int k = 0; k < 600; ++k) menuFrame(500 + k / 60.0);  // the show flies on
    EXPECT_EQ(flight(screens::testing::restartShowcase(42), menuFrame), first);

    Show own = seeded(42);
    EXPECT_EQ(flight(own, [&](double t) {
                  app::Ctx ctx = ctxAt(t);
                  own.draw(ctx);
              }),
              first);
    // A different seed must give another flight, or the equalities above would also hold for a
    // show that ignores its seed.
    EXPECT_NE(flight(screens::testing::restartShowcase(43), menuFrame), first);
}
