// The surface's segments: one line, a line from the current position, and many lines
// drawn in one go, each cut to the range of pixels the surface holds.
#include <QLine>

#include "platform/surface.h"
#include "platform/surface_trace.h"

using namespace TraceSurface;

namespace {
// The part of the segment a-b within the held range, so that a far end keeps the
// segment's direction; false when no part of it lies there.
bool coupe(QPointF& a, QPointF& b) {
    if (std::isnan(a.x()) || std::isnan(a.y()) || std::isnan(b.x()) || std::isnan(b.y())) return false;
    const auto dedans = [](const QPointF& p) {
        return std::fabs(p.x()) <= LimitePixels && std::fabs(p.y()) <= LimitePixels;
    };
    if (dedans(a) && dedans(b)) return true;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        // An infinite end: the segment runs from the finite end along the infinite one's
        // side, or it is a point at infinity.
        const auto signe = [](double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
        if (std::isfinite(a.x()) && std::isfinite(a.y())) {
            b = QPointF(std::isfinite(b.x()) ? borne(b.x()) : signe(b.x()) * LimitePixels,
                        std::isfinite(b.y()) ? borne(b.y()) : signe(b.y()) * LimitePixels);
            a = QPointF(borne(a.x()), borne(a.y()));
            return true;
        }
        if (std::isfinite(b.x()) && std::isfinite(b.y())) return coupe(b, a);
        return false;
    }
    // Liang-Barsky: the parameters at which the segment enters and leaves the square.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() + LimitePixels, LimitePixels - a.x(), a.y() + LimitePixels, LimitePixels - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const QPointF debut(a.x() + t0 * dx, a.y() + t0 * dy), fin(a.x() + t1 * dx, a.y() + t1 * dy);
    a = QPointF(borne(debut.x()), borne(debut.y()));
    b = QPointF(borne(fin.x()), borne(fin.y()));
    return true;
}
} // namespace

void Surface::Line(double x1, double y1, double x2, double y2, long c, Trait trait) {
    QPointF a = versPixels(x1, y1), b = versPixels(x2, y2);
    // A box's corners are held each on its own; a segment keeps its direction.
    const bool trace = trait != Segment || coupe(a, b);
    const QPoint pa(pixel(a.x()), pixel(a.y())), pb(pixel(b.x()), pixel(b.y()));
    const QColor col = crayon(c);
    if (trace) {
        QPainter p(&cible());
        preparer(p, DrawMode);
        const QPen pen = plume(col, DrawWidth);
        const QRect r(QPoint(std::min(pa.x(), pb.x()), std::min(pa.y(), pb.y())),
                      QPoint(std::max(pa.x(), pb.x()), std::max(pa.y(), pb.y())));
        switch (trait) {
        case Segment:
            p.setPen(pen);
            p.drawLine(pa, pb);
            break;
        case Boite:
            p.setPen(pen);
            p.setBrush(FillStyle == Plein ? QBrush(couleur(FillColor)) : Qt::NoBrush);
            p.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
            break;
        case BoitePleine:
            p.fillRect(r, col);
            break;
        }
    }
    CurrentX = x2;
    CurrentY = y2;
    changed();
}

void Surface::LineVers(double x, double y, long c, Trait trait) { Line(CurrentX, CurrentY, x, y, c, trait); }

void Surface::Lignes(const std::vector<Ligne>& lignes, long c) {
    if (lignes.empty()) return;
    std::vector<QLine> traits;
    traits.reserve(lignes.size());
    for (const Ligne& l : lignes) {
        QPointF a = versPixels(l.x1, l.y1), b = versPixels(l.x2, l.y2);
        if (coupe(a, b)) traits.emplace_back(pixel(a.x()), pixel(a.y()), pixel(b.x()), pixel(b.y()));
    }
    if (!traits.empty()) {
        const QPen pen = plume(crayon(c), DrawWidth);
        QImage& ou = cible();
        if (DrawMode == MasquePlume) {
            // Qt spreads a raster operation over many scanlines (a tall stick) across
            // threads and waits for them, a hundred times the cost of the line itself. The
            // lines go in plain copy onto a white picture, the pen's neutral, which is then
            // masked with the surface once: a pixel two lines cover is masked with the pen
            // once, as masking twice with the same pen changes nothing more.
            QImage traces(ou.size(), ou.format());
            traces.fill(Qt::white);
            {
                QPainter p(&traces);
                preparer(p, Copie);
                p.setPen(pen);
                for (const QLine& t : traits) p.drawLine(t);
            }
            QPainter p(&ou);
            preparer(p, MasquePlume);
            p.drawImage(0, 0, traces);
        } else {
            QPainter p(&ou);
            preparer(p, DrawMode);
            p.setPen(pen);
            for (const QLine& t : traits) p.drawLine(t);
        }
    }
    CurrentX = lignes.back().x2;
    CurrentY = lignes.back().y2;
    changed();
}
