// The diagram's choice of series: the source options and their frames, a grid column
// by number, the extract's rows, and the one door through which the series shown changes.
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "base/gen.h"
#include "base/grilles.h"
#include "base/messages.h"
#include "base/vb.h"
#include "grid/etat_grille.h"
#include "statwin/fenhisto.h"
#include "statwin/panneau_diagramme.h"
#include "statwin/saisie_diagramme.h"

using SaisieDiagramme::borne_colonnes;
using SaisieDiagramme::regler;

namespace {
// A whole number typed in a box, rounded half to even; any other text is the
// conversion error that the change handlers trap.
int entier(const QString& texte) {
    double v = 0;
    if (!Gen::Nombre_lu(texte, v)) throw Vb::Erreur(Vb::ErrTypeIncompatible, "type mismatch");
    return Vb::CLng(v);
}

// The current grid cell added to a series text. An empty cell is no value: a pasted
// series shorter than its neighbours ends at its last value, as the tests, the deciles
// and the scatter plot read it.
void Ajoute_cellule(QString& serie) {
    const QString cellule = GrilleRef.Text();
    if (!cellule.trimmed().isEmpty()) serie += cellule + QLatin1Char(';');
}
} // namespace

void PanneauDiagramme::Cadres_source(short index) {
    FenHisto& f = fen();
    MFrame1(8).setVisible(false);
    f.Command2(0).setVisible(false);
    f.Command2(1).setVisible(false);
    // The source frames stack in one place; the output frame 5 is no source and stays.
    for (int i : {4, 6, 7, 8}) {
        Twips::setTop(MFrame1(i), Twips::Top(MFrame1(0)));
        Twips::setLeft(MFrame1(i), 1400);
        MFrame1(i).setVisible(false);
    }
    switch (index) {
    case 0:
        MFrame1(4).setVisible(true);
        break;
    case 1:
        MFrame1(7).setVisible(true);
        break;
    case 2:
        MFrame1(6).setVisible(true);
        NomVariable = QStringLiteral("X");
        f.Command2(0).setVisible(true);
        f.Command2(1).setVisible(true);
        break;
    case 3:
        MFrame1(8).setVisible(true);
        break;
    default:
        break;
    }
    borne_colonnes(*MVScroll1);
}

void PanneauDiagramme::MOption1_Click(short index) {
    Cadres_source(index);
    if (index == 0) {
        MText4_Change();
    } else if (index == 3) {
        try {
            affecte_extrait(ExtraitListe, 1);
        } catch (const std::exception&) {
            // A row the grid no longer holds leaves the series as far as it was read.
        }
        calcul_extrait();
    }
}

void PanneauDiagramme::MVScroll1_Change() { setTexte(*MText4, QString::number(MVScroll1->value())); }

void PanneauDiagramme::MText4_Change() {
    try {
        // A text that is no number names no column: what is shown stays, box aside.
        Choisit_colonne(entier(MText4->text()));
    } catch (const std::exception&) {
        // A column the grid refuses stops here silently.
    }
}

void PanneauDiagramme::Choisit_colonne(int colonne) {
    // The range first: a column typed before a paste brought it is loaded now.
    borne_colonnes(*MVScroll1);
    if (NbColonnesStat < 1) {
        // No result column: no series to show; the box keeps the number typed for the
        // table a paste will bring.
        Choisit_serie(0, QString(), Lib_Stat[16], colonne);
        return;
    }
    // The box never names a column the grid does not hold: beyond the last series it comes
    // back to it, below the first to the first.
    colonne = std::clamp(colonne, 1, MVScroll1->maximum());
    {
        const QSignalBlocker bloque(MText4);
        setTexte(*MText4, QString::number(colonne));
    }
    suitSaisie(*MVScroll1, colonne);
    QString titre;
    const QString serie = Serie_colonne(colonne, titre);
    // A column without a value asks for data; a grid without rows shows its title alone.
    const bool valeurs = serie.contains(QLatin1Char(';'));
    Choisit_serie(0, serie, valeurs || NbLignesGrille <= 1 ? titre : Lib_Stat[16], colonne);
}

QString PanneauDiagramme::Serie_colonne(int colonne, QString& titre) {
    GrilleRef.setCol(colonne);
    GrilleRef.setRow(0);
    titre = GrilleRef.Text();
    QString serie;
    for (int ligne = 1; ligne <= NbLignesGrille - 1; ++ligne) {
        GrilleRef.setRow(ligne);
        Ajoute_cellule(serie);
    }
    return serie;
}

void PanneauDiagramme::Choisit_serie(short source, const QString& serie, const QString& etiquette, int colonne) {
    // The dominant values found on the series before go with it.
    if (ModeMarquagePdm) MCommand2_Click();
    Efface_pdms();
    MFrame1(1).setTitle(QString());
    {
        // " S" kept a narrowed series of the one before; unticking it here recomputes nothing.
        const QSignalBlocker bloque(&MCheck1(6));
        MCheck1(6).setChecked(false);
    }
    if (!MOption1(source).isChecked()) {
        const QSignalBlocker bloque(&MOption1(source));
        MOption1(source).setChecked(true);
        Cadres_source(source);
    }
    MstrData = serie;
    MText3->setText(serie);
    NmColonne->setText(etiquette);
    serieChargee_ = serie;
    colonneChargee_ = colonne;
    sourceChargee_ = source;
    PremierTexte = -1;
    // Each value is followed by ";": without one the series holds none.
    if (!serie.contains(QLatin1Char(';'))) {
        Vide_diagramme();
        return;
    }
    Mcalcul0();
}

int PanneauDiagramme::Colonne_serie() const {
    return sourceChargee_ == 0 && MText3->text() == serieChargee_ ? colonneChargee_ : 0;
}

void PanneauDiagramme::Vide_diagramme() {
    MstrDataTout = MstrData;
    ValeursDiag.assign(1, 0.0);
    NbValeursDiag = 0;
    PdmCourant = 0;
    TablePdm[0] = 0;
    setMText1(QString());
    MHistPic->surface().Cls();
}

QString PanneauDiagramme::Entete_resume() const {
    switch (sourceChargee_) {
    case 2:
        return NmColonne->text();
    case 3:
        return MOption1(3).text() + QStringLiteral(" col ") + QString::number(colonneChargee_) + QStringLiteral(" : ") +
               NmColonne->text();
    default:
        return QStringLiteral("col ") + QString::number(colonneChargee_) + QStringLiteral(" : ") + NmColonne->text();
    }
}

void PanneauDiagramme::MText3_2_MstrData() { Choisit_colonne(entier(MText4->text())); }

void PanneauDiagramme::MText3_2_MstrData_test(short index) { Choisit_colonne(entier(fen().Ttxt1(index).text())); }

void PanneauDiagramme::Mcalcul0_vide() {
    if (MstrData == QLatin1String(";")) {
        MText3->clear();
        NmColonne->setText(Lib_Stat[16]);
    }
    Mcalcul0();
}

void PanneauDiagramme::EVScroll1_Change() { setTexte(*MText4E, QString::number(EVScroll1->value())); }

void PanneauDiagramme::MText4E_Change() {
    try {
        regler(*EVScroll1, entier(MText4E->text()));
        affecte_extrait(ExtraitListe, short(EVScroll1->value()));
        calcul_extrait();
    } catch (const std::exception&) {
        // A column the grid refuses stops here silently.
    }
}

void PanneauDiagramme::affecte_extrait(const QString& List_Extr, short num_col) {
    const QStringList morceaux = List_Extr.split(QLatin1Char(';'));
    std::vector<int> lignes;
    for (int i = 0; i + 1 < int(morceaux.size()); ++i) {
        // The extract holds at most 256 rows: a longer list is out of the table's bounds.
        if (i > 256) throw Vb::Erreur(Vb::ErrIndice, "subscript out of range");
        lignes.push_back(Vb::CInt(Vb::Val(morceaux[i])));
    }
    MText3->clear();
    GrilleRef.setCol(num_col);
    colonneExtrait_ = num_col;
    QString serie;
    for (int ligne : lignes) {
        GrilleRef.setRow(ligne);
        Ajoute_cellule(serie);
        MText3->setText(serie);
    }
}

void PanneauDiagramme::calcul_extrait() {
    if (Refus_depassement(MText3->text())) return;
    MHistPic->surface().Cls();
    Choisit_serie(3, MText3->text(), GrilleRef.TextMatrix(0, colonneExtrait_), colonneExtrait_);
}
