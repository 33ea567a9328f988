// The painting kit: colour arithmetic on packed 0xRRGGBB colours (top byte
// ignored), the gradient sources every painter shades with, the two body
// materials (metal, chitin) and the small parts that recur on creatures,
// ornaments and icons. Everything draws in the context's
// user units. No state, nothing kept between calls: any thread may use it on
// its own context, the painter threads included.
//
// The drawing operations leave the source, line width and line cap of their
// own strokes set and consume the path they fill or stroke; they save and
// restore only around their clips and ellipse transforms.
#pragma once

#include <cairo.h>

#include <initializer_list>

namespace gfx::pk {

// Channels are mixed as 0..1 values, then clamped and rounded half up;
// t is clamped to 0..1.
unsigned mix(unsigned a, unsigned b, double t);
unsigned light(unsigned c, double t);  // toward white
unsigned dark(unsigned c, double t);   // toward black
// Rotates the hue by degrees in YIQ space; the brightness Y is kept.
unsigned hue(unsigned c, double degrees);

void src(cairo_t* cr, unsigned c, double alpha);
void stop(cairo_pattern_t* p, double offset, unsigned c, double alpha);

// One stop of a gradient: offset 0..1, colour, alpha.
struct Stop {
    double at;
    unsigned c;
    double alpha = 1;
};
// Sets the linear gradient from (x0, y0) to (x1, y1), or the radial one
// from the circle (x0, y0, r0) to (x1, y1, r1), with its stops in order as
// the source; the context holds the only reference to the pattern. Every
// world's painters shade with these, each with its own stops.
void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void radialSource(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                  std::initializer_list<Stop> stops);

// Fill the current path with a gradient over the box (x0, y0)-(x1, y1) and
// stroke its outline with lineWidth; the path is consumed.
void metal(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth);
void chitin(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth);

// Chitin ellipse turned by angle (radians); the gradient box stays upright.
void segment(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c, double angle);
void glass(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c);
// Radial glow: white at the centre, transparent c at radius r.
void glowDot(cairo_t* cr, double x, double y, double r, unsigned c, double alpha);
// Compound eye with a glow of radius 2r.
void eye(cairo_t* cr, double x, double y, double r, unsigned c);
// Round-capped stroke; the round cap stays set.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned c, double alpha);
void energyLine(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c, double width);
// Stalk bent by bend along x at its middle, with a glowing tip colour.
void antenna(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, unsigned c, unsigned tip);
void gem(cairo_t* cr, double x, double y, double r, unsigned c);
// S-curve whose bulge is bend times the segment's normal; ends in a curl.
void filigree(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, unsigned c);
// n dots of radius 0.55, both ends included; nothing for n < 1.
void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, unsigned c);

// Closed path through the points (x, y pairs of the right half) and back
// through their mirror images; nothing is drawn. An odd trailing value is
// ignored; an empty list leaves the path as it was.
void mirrored(cairo_t* cr, std::initializer_list<double> xy);
// The polygon on both sides (x and -x), each filled as chitin or metal.
void bothSidesChitin(cairo_t* cr, std::initializer_list<double> xy, unsigned c);
void bothSidesMetal(cairo_t* cr, std::initializer_list<double> xy, unsigned c);

// One insect wing of kind 0..7 (any other value: kind 7's outline, plain)
// in a frame with its root at (-28, 0) and its tip toward x = +28, within
// x -28..32, y -26..22. Starts a new path and leaves it empty.
void wing(cairo_t* cr, int kind, unsigned c);

}  // namespace gfx::pk
