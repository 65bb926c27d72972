// What the surface's drawing files share: pixel coordinates held within a safe range and
// rounded to whole pixels, and the painter and pen each draw sets up.
#pragma once
#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/surface.h"

namespace TraceSurface {
// Pixel coordinates are held within this many pixels of the picture's origin: far
// beyond any picture, yet small enough that whole numbers and the painter's own fixed
// point arithmetic cannot overflow. A value a user types may map anywhere ("1e308").
inline constexpr double LimitePixels = 1 << 20;

inline double borne(double v) {
    if (std::isnan(v)) return -LimitePixels;  // no place at all: off the picture
    return std::clamp(v, -LimitePixels, LimitePixels);
}

// Device pixels are whole: a coordinate maps to the nearest pixel centre.
inline int pixel(double v) { return int(std::floor(borne(v) + 0.5)); }

// A painter set for the surface's draw mode, aliased so that lines stay crisp.
inline void preparer(QPainter& p, int mode) {
    p.setRenderHint(QPainter::Antialiasing, false);
    if (mode == Surface::Inverse) p.setCompositionMode(QPainter::RasterOp_NotDestination);
    else if (mode == Surface::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else if (mode == Surface::MasquePlume) p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    else if (mode == Surface::FusionPlumeNonEcran) p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
}

// The pen of Line: a width of 1 or less is cosmetic, exactly one pixel.
inline QPen plume(const QColor& couleur, int largeur) {
    QPen pen(couleur, std::max(1, largeur), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (largeur <= 1) pen.setWidth(0);
    return pen;
}
} // namespace TraceSurface
