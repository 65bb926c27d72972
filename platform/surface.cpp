/*
 * Draws into a picture surface with a user coordinate scale: each drawing call maps its
 * coordinates to pixels through versPixels, paints with QPainter into the target that cible
 * chooses, then moves CurrentX and CurrentY and calls changed(). Colours are longs packed with red
 * in the low byte and blue in the high byte. When AutoRedraw is off, drawing goes to a transient
 * copy of the image; restaurer, Cls, charger and redimensionner drop that copy.
 */
#include "platform/surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/surface_trace.h"

using namespace TraceSurface;

// Both sizes are at least one pixel, and the scale starts in twips.
Surface::Surface(int largeurPx, int hauteurPx)
    : image_(std::max(1, largeurPx), std::max(1, hauteurPx), QImage::Format_RGB32) {
    image_.fill(couleur(BackColor));
    ScaleTwips();
}

// The index is masked with 15, so any int picks one of the 16 entries: 17 gives entry 1, and -1
// gives entry 15.
long Surface::QBColor(int index) {
    static const long table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return table[index & 15];
}

// Each component is masked to 0..255 before packing: RGB(1, 2, 3) is 0x030201, and a red of 256
// becomes 0.
long Surface::RGB(int r, int g, int b) { return (long(b & 255) << 16) | (long(g & 255) << 8) | long(r & 255); }

QColor Surface::couleur(long bgr) { return QColor(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255)); }

long Surface::bgr(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

void Surface::redimensionner(int largeurPx, int hauteurPx) {
    largeurPx = std::max(1, largeurPx);
    hauteurPx = std::max(1, hauteurPx);
    // An unchanged size returns without copying and without calling changed().
    if (largeurPx == image_.width() && hauteurPx == image_.height()) return;
    QImage nouvelle(largeurPx, hauteurPx, QImage::Format_RGB32);
    nouvelle.fill(couleur(BackColor));
    {
        QPainter p(&nouvelle);
        // The old picture keeps its place at the top left; any new area stays in BackColor.
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(nouvelle);
    transitoire_ = QImage();
    // A scale set by Scale is kept across a resize; only the twips scale follows the new size.
    if (!echelleUtilisateur_) ScaleTwips();
    changed();
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    // The previous scale stays in force.
    if (x2 == x1 || y2 == y1) return;  // a degenerate scale would divide by zero
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
    echelleUtilisateur_ = true;
}

void Surface::ScaleTwips() {
    left_ = top_ = 0;
    // The default scale is TwipsParPixel units per pixel with its origin at the top left.
    width_ = double(image_.width()) * TwipsParPixel;
    height_ = double(image_.height()) * TwipsParPixel;
    echelleUtilisateur_ = false;
}

QPointF Surface::versPixels(double x, double y) const {
    // A negative width_ or height_ flips that axis.
    double px = (x - left_) * image_.width() / width_, py = (y - top_) * image_.height() / height_;
    // A scale of huge numbers ("1e308" typed) overflows the product on its way to a
    // pixel that exists: the quotient first keeps it within the doubles.
    if (!std::isfinite(px)) px = (x - left_) / width_ * image_.width();
    if (!std::isfinite(py)) py = (y - top_) / height_ * image_.height();
    return {px, py};
}

QPointF Surface::versUnites(double px, double py) const {
    return {left_ + px * width_ / image_.width(), top_ + py * height_ / image_.height()};
}

QFont Surface::police() const {
    QFont f(FontName);
    f.setPointSizeF(FontSize > 0 ? FontSize : 8.25);
    f.setBold(FontBold);
    return f;
}

// A negative colour, such as -1, means the current ForeColor.
QColor Surface::crayon(long c) const { return couleur(c < 0 ? ForeColor : c); }

QImage& Surface::cible() {
    // In AutoRedraw the persistent image is drawn on and any transient copy is discarded.
    if (AutoRedraw) {
        transitoire_ = QImage();
        return image_;
    }
    // The transient copy is made from the persistent image on first use and kept until something
    // drops it.
    if (transitoire_.isNull()) transitoire_ = image_.copy();
    return transitoire_;
}


void Surface::Cls() {
    transitoire_ = QImage();
    image_.fill(couleur(BackColor));
    // The pen goes back to the scale's origin.
    CurrentX = left_;
    CurrentY = top_;
    changed();
}


void Surface::Circle(double x, double y, double rayon, long c, std::optional<double> debut,
                     std::optional<double> fin, double aspect) {
    const QPointF centre = versPixels(x, y);
    const QPointF ctr(pixel(centre.x()), pixel(centre.y()));
    // The radius is in x units, turned to pixels and capped at LimitePixels; a NaN result draws
    // nothing.
    double rx = std::min(std::abs(rayon * pixelsParUniteX()), LimitePixels), ry = rx;
    if (std::isnan(rx)) rx = ry = 0;
    // An aspect below 1 flattens the height and one above 1 narrows the width: with a 100 pixel
    // radius, aspect 2 gives 50 across and 100 down.
    if (aspect < 1) ry = rx * aspect;
    else if (aspect > 1) rx = rx / aspect;
    {
        QPainter p(&cible());
        preparer(p, DrawMode);
        QPen pen(crayon(c), std::max(1, DrawWidth));
        if (DrawWidth <= 1) pen.setWidth(0);
        p.setPen(pen);
        const QRectF boite(ctr.x() - rx, ctr.y() - ry, 2 * rx, 2 * ry);
        if (!debut && !fin) {
            p.setBrush(FillStyle == Plein ? QBrush(couleur(FillColor)) : Qt::NoBrush);
            p.drawEllipse(boite);
        } else {
            // Angles are radians and only their magnitudes place the arc; a span that is not
            // positive wraps once, so a start of 3π/2 and an end of π/2 give a span of π.
            const double a0 = debut.value_or(0), a1 = fin.value_or(2 * M_PI);
            const double d0 = std::abs(a0), d1 = std::abs(a1);
            double span = d1 - d0;
            if (span <= 0) span += 2 * M_PI;
            // QPainter measures arcs in sixteenths of a degree.
            const int s16 = int(std::lround(d0 * 180 / M_PI * 16)), l16 = int(std::lround(span * 180 / M_PI * 16));
            if (a0 < 0 || a1 < 0) {
                // A negative angle joins that end to the centre, as a pie does.
                p.drawArc(boite, s16, l16);
                auto rayonVers = [&](double angle) {
                    // Pixel y grows downward, so the sine is subtracted.
                    const QPoint bout(pixel(ctr.x() + rx * std::cos(angle)), pixel(ctr.y() - ry * std::sin(angle)));
                    p.drawLine(ctr.toPoint(), bout);
                };
                if (a0 < 0) rayonVers(d0);
                if (a1 < 0) rayonVers(d1);
            } else {
                p.drawArc(boite, s16, l16);
            }
        }
    }
    CurrentX = x;
    CurrentY = y;
    changed();
}

void Surface::PSet(double x, double y, long c) {
    const QPointF a = versPixels(x, y);
    const int px = pixel(a.x()), py = pixel(a.y());
    QImage& ou = cible();
    // A one pixel pen in copy mode sets the pixel directly, and a pixel outside the image is
    // skipped.
    if (DrawWidth <= 1 && DrawMode == Copie) {
        if (ou.valid(px, py)) ou.setPixel(px, py, crayon(c).rgb());
    } else {
        QPainter p(&ou);
        preparer(p, DrawMode);
        const int w = std::max(1, DrawWidth);
        // A wider pen fills a square of DrawWidth around the point: a width of 4 covers px-1 to
        // px+2.
        p.fillRect(QRect(px - (w - 1) / 2, py - (w - 1) / 2, w, w), crayon(c));
    }
    CurrentX = x;
    CurrentY = y;
    changed();
}

long Surface::Point(double x, double y) const {
    const QPointF a = versPixels(x, y);
    const int px = pixel(a.x()), py = pixel(a.y());
    // The persistent image is read, never the transient copy; a point off the picture answers -1.
    if (!image_.valid(px, py)) return -1;
    return bgr(QColor(image_.pixel(px, py)));
}

std::optional<Surface::PoliceLogique> Surface::SelectionnePolice(std::optional<PoliceLogique> police) {
    // The previous font is handed back so the caller can restore it; an empty value returns Print
    // to police().
    std::optional<PoliceLogique> avant = std::move(police_);
    police_ = std::move(police);
    return avant;
}

namespace {
// The face of a logical font: its name, with a free face of the same metrics where the
// named one is missing (Liberation Sans stands for Arial).
QFont police_logique(const Surface::PoliceLogique& l) {
    // The substitution is installed once, on first use.
    static const bool substitutions = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substitutions;
    QFont f(l.Nom);
    if (l.Hauteur < 0) {
        f.setPixelSize(-l.Hauteur);
    } else if (l.Hauteur > 0) {
        // A positive height is the cell (ascent and descent): scale the em to fit it.
        f.setPixelSize(l.Hauteur);
        const QFontMetricsF m(f);
        // The em is scaled by the ratio of the wanted cell to the measured one: a height of 20
        // measuring 23 gives a pixel size of 17.
        if (m.height() > 0) f.setPixelSize(std::max(1, int(l.Hauteur * l.Hauteur / m.height())));
    }
    // A weight of 0 means normal, 400, and every weight is clamped to 100..900.
    f.setWeight(QFont::Weight(std::clamp(l.Graisse == 0 ? 400 : l.Graisse, 100, 900)));
    f.setItalic(l.Italique);
    f.setUnderline(l.Souligne);
    return f;
}
} // namespace

void Surface::Print(const QString& texte, bool suite) {
    const QPointF a = versPixels(CurrentX, CurrentY);
    const QFont f = police_ ? police_logique(*police_) : police();
    {
        QPainter p(&cible());
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(couleur(ForeColor));
        const QFontMetricsF m(f, &image_);
        // The position is the text's top left; an escapement turns the text about it.
        p.translate(pixel(a.x()), pixel(a.y()));
        if (police_ && police_->Echappement != 0) p.rotate(-police_->Echappement / 10.0);
        p.drawText(QPointF(0, m.ascent()), texte);
    }
    if (suite) {
        // With suite the pen stays on the same line after the text.
        CurrentX += TextWidth(texte);
    } else {
        CurrentX = left_;
        // Otherwise the pen goes to the left edge, one text height further along the y axis in the
        // direction the scale makes downward.
        CurrentY += TextHeight(texte) * (height_ < 0 ? -1 : 1);
    }
    changed();
}

double Surface::TextWidth(const QString& texte) const {
    const QFontMetricsF m(police(), &image_);
    // The pixel advance is divided by pixels per unit, giving a width in the scale's units.
    return m.horizontalAdvance(texte) / std::abs(pixelsParUniteX());
}

double Surface::TextHeight(const QString& texte) const {
    const QFontMetricsF m(police(), &image_);
    // Each newline adds one line of height.
    const int lignes = std::max<qsizetype>(1, texte.count(QLatin1Char('\n')) + 1);
    return m.height() * lignes / std::abs(pixelsParUniteY());
}

void Surface::restaurer(const QImage& copie) {
    transitoire_ = QImage();
    QPainter p(&image_);
    // Source composition replaces the pixels rather than blending; a copy smaller than the image
    // leaves the rest unchanged.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, copie);
    p.end();
    changed();
}

void Surface::charger(const QImage& picture) {
    transitoire_ = QImage();
    // A null picture leaves a single pixel in BackColor; any other is converted to RGB32.
    image_ = picture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : picture.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) image_.fill(couleur(BackColor));
    ScaleTwips();
    CurrentX = CurrentY = 0;
    changed();
}

void Surface::peindre(const QImage& source, QRectF dest, QRectF orig) {
    if (source.isNull() || dest.width() <= 0 || dest.height() <= 0 || orig.width() <= 0 || orig.height() <= 0) return;
    // kx and ky are the stretch from source to destination.
    const double kx = dest.width() / orig.width(), ky = dest.height() / orig.height();
    // The part of the source rectangle inside the picture, and where it lands.
    const QRectF dedans = orig.intersected(QRectF(source.rect()));
    if (dedans.isEmpty()) return;
    // Cropping the source moves the destination by the same amount scaled: a source of (-10, 0,
    // 20, 10) onto (0, 0, 40, 20) with kx 2 becomes (0, 0, 10, 10) onto (20, 0, 20, 20).
    dest = QRectF(dest.left() + (dedans.left() - orig.left()) * kx, dest.top() + (dedans.top() - orig.top()) * ky,
                  dedans.width() * kx, dedans.height() * ky);
    orig = dedans;
    // Then the part of that landing place on this surface, and the source it needs.
    QImage& ou = cible();
    const QRectF visible = dest.intersected(QRectF(ou.rect()));
    if (visible.isEmpty()) return;
    orig = QRectF(orig.left() + (visible.left() - dest.left()) / kx, orig.top() + (visible.top() - dest.top()) / ky,
                  visible.width() / kx, visible.height() / ky);
    QPainter p(&ou);
    // Smoothing is off, so each pixel is copied without filtering.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // peindre does not call changed(); both PaintPicture overloads call it after.
    p.drawImage(visible, source, orig);
}

void Surface::PaintPicture(const QImage& source, double x, double y, double w, double h, int sx, int sy, int sw,
                           int sh) {
    if (source.isNull()) return;
    const QPointF a = versPixels(x, y), b = versPixels(x + w, y + h);
    const int x1 = pixel(a.x()), y1 = pixel(a.y()), x2 = pixel(b.x()), y2 = pixel(b.y());
    // Corners given in either order make the same rectangle, so a negative w or h still paints.
    const QRect cible(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // A source width or height that is not positive takes the whole source picture.
    const QRect origine = sw > 0 && sh > 0 ? QRect(sx, sy, sw, sh) : source.rect();
    peindre(source, QRectF(cible), QRectF(origine));
    changed();
}

void Surface::PaintPicture(const Surface& source, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh) {
    const QPointF a = versPixels(x, y), b = versPixels(x + w, y + h);
    // The source rectangle is read in the source surface's own scale.
    const QPointF sa = source.versPixels(sx, sy), sb = source.versPixels(sx + sw, sy + sh);
    peindre(source.Image(), QRectF(a, b).normalized(), QRectF(sa, sb).normalized());
    changed();
}
