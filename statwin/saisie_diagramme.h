#pragma once
// What the diagram panel's handlers share on its bars: a value set within a bar's range
// only, and the range of the grid columns' spinner.
#include <QScrollBar>
#include <algorithm>

#include "base/vb.h"
#include "grid/etat_grille.h"
#include "statwin/controles_stat.h"

namespace SaisieDiagramme {
// A bar takes a value within its range only, as the designer's bars refused others.
inline void regler(QScrollBar& b, int v) {
    if (v < b.minimum() || v > b.maximum()) throw Vb::Erreur(Vb::ErrArgument, "invalid property value");
    setValeur(b, v);
}

// The spinner of the grid columns runs from 1 to the result columns of the function.
inline void borne_colonnes(QScrollBar& b) { b.setRange(1, std::max<int>(1, NbColonnesStat)); }
} // namespace SaisieDiagramme
