/*
 * Reads a grid column cell by cell through setCol, setRow and Text, so each helper leaves the
 * grid's current cell moved. Min_Colonne and Max_Colonne share one scan, which stops at the count
 * of column 1 rather than at the column's own length. Puissance10 and Arrondi_Un_Chiffre share the
 * magnitude loop ordre, and Format_resultat chooses between the pattern and the plain form.
 */
#include "stats/fenstat.h"

#include "base/gen.h"
#include "base/vb.h"
#include "base/grille.h"

#include <cmath>

namespace Fenstat {

int Nb_Valeurs_Colonne(Grille& grille, int colonne) {
    grille.setCol(colonne);
    const int m = grille.Rows() - 1;
    int n = 0;
    for (int r = 1; r <= m; ++r) {
        grille.setRow(r);
        // Counted rows need not be contiguous, so a 0 in the middle lowers the bound that extreme
        // uses.
        if (Gen::Val_decimal(grille.Text()) != 0) ++n;
    }
    return n;
}

namespace {
// Scans rows 1..N of a column, N from column 1, keeping the value `garder` prefers.
template <typename Garder>
double extreme(Grille& grille, int colonne, double depart, Garder garder) {
    // The bound always comes from column 1, so later rows of this column are never read.
    const int n = Nb_Valeurs_Colonne(grille, 1);
    double v = depart;
    grille.setCol(colonne);
    for (int r = 1; r <= n; ++r) {
        grille.setRow(r);
        const QString texte = grille.Text();
        // Only empty text is skipped; a non-numeric text reads as 0 and can become the minimum.
        if (texte.isEmpty()) continue;
        const double x = Gen::Val_decimal(texte);
        if (garder(x, v)) v = x;
    }
    return v;
}

// k such that x / 10^k is no longer above 10, and x / 10^k; nothing for a non-finite x.
bool ordre(double& x, int& k) {
    if (!std::isfinite(x)) return false;
    k = 0;
    // For x = 3456, k = 3 and x = 3.456; a value of 10 or less keeps k = 0.
    while (x > 10) {
        x /= 10;
        ++k;
    }
    return true;
}
} // namespace

double Min_Colonne(Grille& grille, int colonne) {
    return extreme(grille, colonne, 999999999.0, [](double x, double v) { return x < v; });
}

double Max_Colonne(Grille& grille, int colonne) {
    return extreme(grille, colonne, 0.0, [](double x, double v) { return x > v; });
}

short Puissance10(double x) {
    int k;
    // A k above 4 would give 10^5, beyond a short.
    if (!ordre(x, k) || k > 4) return 0;
    return short(std::pow(10.0, k));
}

short Arrondi_Un_Chiffre(double x) {
    int k;
    if (!ordre(x, k) || k > 4) return 0;
    // For x = 3456, Int(3.456) = 3, so v = 3000.
    const double v = Vb::Int(x) * std::pow(10.0, k);
    if (v < -32768 || v > 32767) return 0;
    return short(v);
}

QString Format_resultat(long double valeur, const QString& motif) {
    if (!std::isfinite(valeur)) throw Vb::Erreur(Vb::ErrDepassement, "Overflow");
    if (motif.isEmpty()) return Vb::CStr_etendu(valeur);
    // The pattern's decimals, each a digit it may show after the integer part.
    int decimales = 0;
    const qsizetype point = motif.indexOf(QLatin1Char('.'));
    if (point >= 0)
        for (qsizetype i = point + 1; i < motif.size(); ++i)
            if (motif[i] == QLatin1Char('0') || motif[i] == QLatin1Char('#')) ++decimales;
    // With "0.##" the two decimals turn 1e13 into 1e15, so the plain form is used.
    if (std::fabs(valeur) * std::pow(10.0L, decimales) >= 1e15L) return Vb::CStr_etendu(valeur);
    return Vb::Format(double(valeur), motif);
}

double Valeur_simple(double valeur) {
    const float f = float(valeur);
    // A float that overflows to infinity or falls below the normal range is not normal, so the
    // double is kept.
    return std::isnormal(f) || valeur == 0 ? double(f) : valeur;
}

} // namespace Fenstat
