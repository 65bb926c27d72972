/*
 * Turns the axes' extremes into an Echelle, then uses it to place the regression line's ends and
 * to find which points a mouse outline takes. Echelle_nuage has to run first, since Droite and
 * Points_choisis read the scale it returns. Points_choisis hands circles and ellipses to
 * Dans_forme, in plot units, and maps a rectangle back to data units through ValeurX and ValeurY.
 */
#include "statwin/nuage_echelle.h"

#include <cmath>

#include "base/vb.h"
#include "stats/fenstat.h"

namespace Nuage {

namespace {
void etendre(double& mini, double& maxi) {
    // Equal ends 4 and 4 become 0 to 4; equal ends -3 and -3 become -3.5 to -2.5.
    if (mini != maxi) return;
    if (maxi > 0) {
        mini = 0;
    } else {
        mini = maxi - 0.5;
        maxi = maxi + 0.5;
    }
}
} // namespace

std::optional<Echelle> Echelle_nuage(double minX, double maxX, double minY, double maxY) {
    if (minX > 999999998 || minY > 999999998) return std::nullopt;
    etendre(minX, maxX);
    etendre(minY, maxY);
    Echelle e;
    e.minX = minX;
    e.maxX = maxX;
    e.minY = minY;
    e.maxY = maxY;
    // minX 2 and maxX 12 give 75 plot units per value, so X(2) is 150 and X(12) is 900.
    e.EchelleX = 750 / (maxX - minX);
    e.EchelleY = 750 / (maxY - minY);
    return e;
}

Segment Droite(const Echelle& e, double pente, double ordonnee) {
    const double a = Fenstat::Valeur_simple(pente), b = Fenstat::Valeur_simple(ordonnee);
    // Each end is rounded by Vb::CInt, and the segment spans the whole X axis, from minX to maxX.
    auto y = [&](double x) { return double(Vb::CInt(e.Y(a * x + b))); };
    return {double(Vb::CInt(e.X(e.minX))), y(e.minX), double(Vb::CInt(e.X(e.maxX))), y(e.maxX)};
}

bool Dans_forme(const Selection& s, double px, double py) {
    switch (s.forme) {
    case Forme::Cercle: {
        // The radius is the pointer's offset, with its vertical square halved, scaled by kx. An
        // offset of 10 across with kx 2 gives a radius of 20, so a point 9 across (18 pixels) is
        // taken.
        const double R = std::sqrt((s.x - s.x0) * (s.x - s.x0) + 0.5 * (s.y - s.y0) * (s.y - s.y0)) * s.kx;
        const double dx = (px - s.x0) * s.kx, dy = (py - s.y0) * s.ky;
        return std::sqrt(dx * dx + dy * dy) < R;
    }
    case Forme::Ellipse: {
        const double a = std::abs(s.x - s.x0), b = std::abs(s.y - s.y0);
        // A zero semi-axis would divide by zero below.
        if (a == 0 || b == 0) return false;
        const double u = (px - s.x0) / a, v = (py - s.y0) / b;
        // With a = 4 and b = 2, an offset of (2, 1) gives 0.25 + 0.25 = 0.5, inside.
        return u * u + v * v <= 1;
    }
    default:
        return false;
    }
}

std::vector<SeriesGrille::Point> Points_choisis(const std::vector<SeriesGrille::Point>& points, const Echelle& e,
                                                const Selection& s) {
    // The rectangle's corners are the pointer and its mirror image through the first click.
    const double xa = e.ValeurX(2 * s.x0 - s.x), xb = e.ValeurX(s.x);
    const double ya = e.ValeurY(2 * s.y0 - s.y), yb = e.ValeurY(s.y);
    const double xBas = Min_reel(xa, xb), xHaut = Max_reel(xa, xb);
    const double yBas = Min_reel(ya, yb), yHaut = Max_reel(ya, yb);
    std::vector<SeriesGrille::Point> pris;
    for (const auto& p : points) {
        // A rectangle is tested in data units with its edges included; the other outlines test
        // each point's plot position.
        const bool dedans = s.forme == Forme::Rectangle
                                ? (xBas <= p.x && p.x <= xHaut && yBas <= p.y && p.y <= yHaut)
                                : Dans_forme(s, e.X(p.x), e.Y(p.y));
        if (dedans) pris.push_back(p);
    }
    return pris;
}

} // namespace Nuage
