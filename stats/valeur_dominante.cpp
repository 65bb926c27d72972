#include "stats/valeur_dominante.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mstat {

namespace {

constexpr double Eps = std::numeric_limits<double>::epsilon();

// The gaps of one series, with what every pass asks of them in a time that grows with the
// logarithm of the stretch: its first smallest gap, and the first and last gaps equal to
// it. Rescanning each stretch took a time growing with the square of the values (seconds
// for 30,000 of them), and a shortcut that kept the stretch's start from pass to pass was
// wrong once a far-off value's rounding made every gap "equal" in the first pass.
class Ecarts {
public:
    explicit Ecarts(const std::vector<double>& x) : x_(x), n_(long(x.size()) - 1) {
        ecart_.assign(std::size_t(n_ + 1), 0.0);
        for (long k = 1; k < n_; ++k) ecart_[std::size_t(k)] = x[std::size_t(k + 1)] - x[std::size_t(k)];
        taille_ = 1;
        while (taille_ < n_) taille_ *= 2;
        plancher_.assign(std::size_t(2 * taille_), std::numeric_limits<double>::infinity());
        indice_.assign(std::size_t(2 * taille_), 0);
        for (long k = 1; k < n_; ++k) {
            plancher_[std::size_t(taille_ + k)] = Plancher(k);
            indice_[std::size_t(taille_ + k)] = k;
        }
        for (long i = taille_ - 1; i >= 1; --i) {
            plancher_[std::size_t(i)] = std::min(plancher_[std::size_t(2 * i)], plancher_[std::size_t(2 * i + 1)]);
            indice_[std::size_t(i)] = Plus_petit(indice_[std::size_t(2 * i)], indice_[std::size_t(2 * i + 1)]);
        }
    }

    // Two gaps are equal when they differ by no more than the rounding of the values they
    // are taken from (0.3 - 0.2 against 0.2 - 0.1): a few units of those values' last place.
    // A bound drawn from the series' range would make every ordinary gap "equal" as soon as
    // one value lies far off.
    bool Egal(long k, long j) const { return ecart_[std::size_t(k)] <= ecart_[std::size_t(j)] + Bruit(k) + Bruit(j); }

    // The first smallest gap among gaps a to b.
    long Minimum(long a, long b) const { return Minimum(1, 0, taille_ - 1, a, b); }

    // The first (or last) gap among a to b equal to gap j.
    long Premier_egal(long a, long b, long j) const { return Cherche(1, 0, taille_ - 1, a, b, j, Borne(j), false); }
    long Dernier_egal(long a, long b, long j) const { return Cherche(1, 0, taille_ - 1, a, b, j, Borne(j), true); }

private:
    double Bruit(long k) const {
        const double a = std::fabs(x_[std::size_t(k)]), b = std::fabs(x_[std::size_t(k + 1)]);
        return 2 * Eps * std::max(a, b);
    }
    // A gap less its rounding, less the rounding of that difference itself: no gap equal to
    // another lies above the other's bound, so a part of the series whose lowest such value
    // is above it holds no gap to look at.
    double Plancher(long k) const {
        const double e = ecart_[std::size_t(k)], b = Bruit(k);
        if (std::isinf(e)) return e;
        return e - b - 8 * Eps * (e + b);
    }
    double Borne(long j) const { return (ecart_[std::size_t(j)] + Bruit(j)) * (1 + 8 * Eps); }
    long Plus_petit(long a, long b) const {
        if (a == 0) return b;
        if (b == 0) return a;
        return ecart_[std::size_t(b)] < ecart_[std::size_t(a)] ? b : a;
    }
    long Minimum(long noeud, long g, long d, long a, long b) const {
        if (b < g || d < a) return 0;
        if (a <= g && d <= b) return indice_[std::size_t(noeud)];
        const long m = (g + d) / 2;
        return Plus_petit(Minimum(2 * noeud, g, m, a, b), Minimum(2 * noeud + 1, m + 1, d, a, b));
    }
    long Cherche(long noeud, long g, long d, long a, long b, long j, double borne, bool dernier) const {
        if (b < g || d < a || !(plancher_[std::size_t(noeud)] <= borne)) return 0;
        if (g == d) return Egal(g, j) ? g : 0;
        const long m = (g + d) / 2;
        const long premier = dernier ? 2 * noeud + 1 : 2 * noeud;
        const long r = dernier ? Cherche(premier, m + 1, d, a, b, j, borne, dernier) : Cherche(premier, g, m, a, b, j, borne, dernier);
        if (r) return r;
        return dernier ? Cherche(2 * noeud, g, m, a, b, j, borne, dernier) : Cherche(2 * noeud + 1, m + 1, d, a, b, j, borne, dernier);
    }

    const std::vector<double>& x_;
    long n_;
    long taille_ = 1;
    std::vector<double> ecart_;
    std::vector<double> plancher_;
    std::vector<long> indice_;
};

} // namespace

double Valeur_Dominante(short /*drapeau*/, const std::vector<double>& x) {
    if (x.size() < 2) return 0;
    long debut = 1;
    long n = long(x.size()) - 1;
    const Ecarts ecarts(x);
    // Each pass keeps the values from the first to the last position where a gap equal to
    // the smallest one starts; the value after the last such gap is not kept.
    long j = 0;
    while (n >= 3) {
        const long dernier = debut + n - 1;
        // A smallest gap still in the stretch is still its first smallest, and the stretch
        // starts with a gap equal to it; an evenly spaced series, which loses one value a
        // pass, then costs a comparison a pass.
        long premier = debut;
        if (j < debut || j > dernier - 1) {
            j = ecarts.Minimum(debut, dernier - 1);
            premier = ecarts.Premier_egal(debut, dernier - 1, j);
        }
        const long fin = ecarts.Egal(dernier - 1, j) ? dernier - 1 : ecarts.Dernier_egal(debut, dernier - 1, j);
        debut = premier;
        n = fin - premier + 1;
    }
    if (n < 1) return 0;
    double s = 0;
    for (long k = debut; k < debut + n; ++k) s += x[std::size_t(k)];
    if (std::isfinite(s)) return s / double(n);
    // Values near the largest doubles: their sum passes the doubles, the sum of their shares
    // does not.
    s = 0;
    for (long k = debut; k < debut + n; ++k) s += x[std::size_t(k)] / double(n);
    return s;
}

} // namespace Mstat
