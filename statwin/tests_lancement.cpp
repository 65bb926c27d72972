// Runs a test of the statistics library on the diagram's series box and shows its lines.
#include <algorithm>

#include "grid/etat_grille.h"
#include "stats/test_serie.h"
#include "statwin/fenhisto.h"

void PanneauTests::Lance_Test(short code) {
    if (Ttxt1.existe(code)) Nomme_colonne(code);
    Mstat::Entree_Test entree;
    entree.Code = code;
    entree.Serie = fen().MText3->text();
    entree.Log_Normale = Option3(1).isChecked();
    entree.Risque = Ttxt2(3).text();
    const Mstat::Sortie_Test sortie = Mstat::Lance_Test(entree);
    // The column box and its spinner wait for a grid that holds rows.
    const bool colonne_active = NbLignesGrille != 1;
    if (Ttxt1.existe(code)) {
        Ttxt1(code).setEnabled(colonne_active);
        TVScroll1(code).setEnabled(colonne_active);
    }
    // A refused series leaves no result of the series tested before beside it: the label
    // says why instead.
    if (!Tlabel1.existe(code)) return;
    if (sortie.Resultat_Change) Tlabel1(code).setText(sortie.Resultat);
    else if (!sortie.Refus.isEmpty()) Tlabel1(code).setText(sortie.Refus);
}

void PanneauTests::Nomme_colonne(short code) {
    // The box names the grid column whose values are tested, and no column when the series
    // box holds typed values or the extract's: the result beside it is that series'.
    const int colonne = fen().Colonne_serie();
    {
        const QSignalBlocker bloque(&Ttxt1(code));
        setTexte(Ttxt1(code), colonne > 0 ? QString::number(colonne) : QString());
    }
    if (colonne < 1) return;
    TVScroll1(code).setMaximum(std::max(TVScroll1(code).maximum(), colonne));
    suitSaisie(TVScroll1(code), colonne);
}
