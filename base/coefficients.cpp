#include "base/coefficients.h"

#include <QLocale>
#include <QString>
#include <cmath>

#include "base/etat_partage.h"
#include "base/tav.h"

namespace Gen {

namespace {
// The view's width over the start's; 1 when either is unknown.
double Rapport_vue() {
    const double maintenant = Largeur_vue_calibree();
    const double k = maintenant / LargeurVueDepart;
    return LargeurVueDepart > 0 && maintenant > 0 && std::isfinite(k) ? k : 1.0;
}
} // namespace

double Largeur_vue_calibree() { return Tav::instance()->Picture1.ScaleWidth / DiviseurEchelle; }

void Retient_vue_depart() {
    const double largeur = Largeur_vue_calibree();
    if (!(LargeurVueDepart > 0) && largeur > 0 && std::isfinite(largeur)) LargeurVueDepart = largeur;
}

double Coefficient_stocke(double en_vigueur) { return en_vigueur * Rapport_vue(); }

double Coefficient_en_vigueur(double stocke) { return Coefficient_tenu(stocke / Rapport_vue()); }

double Coefficient_tenu(double coefficient) {
    if (!std::isfinite(coefficient) || coefficient == 0) return coefficient;
    // The 15 digits always read back as themselves: what they read is written as them.
    bool lu = false;
    const double relu = QLocale::c().toDouble(QString::number(coefficient, 'g', 15), &lu);
    return lu && std::isfinite(relu) ? relu : coefficient;
}

} // namespace Gen
