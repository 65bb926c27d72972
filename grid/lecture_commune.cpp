/*
 * Gathers what a file load and a CSV import both do before filling the grid: asking before
 * replacing a non-empty grid and returning a chosen file only if it exists, setting KZoomCal from
 * the base picture, and emptying every record. Vide_groupe and Groupe_apres_lecture both clear the
 * group through Sans_groupe, then rebuild the display list from the result.
 */
#include "grid/lecture_commune.h"

#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "base/messages.h"
#include "base/tav.h"
#include "base/etat_demarrage.h"
#include "grid/etat_grille.h"
#include "platform/prompts.h"

namespace Lecture {

std::optional<QString> Fichier_a_charger(const QString& titre, const QString& extension, const QString& absent) {
    // The grid counts as holding data once the sum passes 2: EtapeMesure 0 with NbLignesGrille 2
    // asks nothing, while 0 with 3 asks.
    if (EtapeMesure + NbLignesGrille > 2 &&
        Prompts::msgBox(Lib_Langue[185] + SautLigne + Lib_Langue[106],
                        Prompts::YesNo | Prompts::IconInformation, QStringLiteral("Attention !")) == Prompts::No)
        return std::nullopt;

    // The dialog comes first: the grid is cleared only once there is a file to replace it.
    const QString propose = (Tav::instance()->labNomFic.Caption.isEmpty() ? QStringLiteral("mesures.") : QStringLiteral(".")) + extension;
    const QString filtre = QStringLiteral("*.") + extension + QStringLiteral("|*.") + extension;
    const std::optional<QString> choix = Prompts::openFile(titre, RepData, filtre, propose);
    if (!choix || choix->isEmpty()) return std::nullopt;
    if (!Gen::Fichier_existe(*choix, absent, 1)) return std::nullopt;
    return choix;
}

void Echelle_calibrage_fichier() {
    if (IndResolution) return;
    // The base picture's width is held in twips, 15 to the pixel.
    const double pixels = Tav::instance()->picbase.Width / 15.0;
    // Example: a width of 9600 twips gives 640 pixels and a scale of 0.64.
    if (pixels > 0) KZoomCal = pixels * 0.001;
}

void Signale_faute(const QString& fichier, int ligne) {
    Prompts::msgBox(Lib_Langue[144] + QStringLiteral(" :  ") + fichier + SautLigne + Lib_Menu[13] +
                        QLatin1Char(' ') + QString::number(ligne),
                    Prompts::OkOnly);
}

void Vide_trames() {
    for (LigneTrame& t : TableMesures) t = LigneTrame();
}

namespace {

// The display list names the group's pictures in group mode, else the loader's.
void Liste_affichee() {
    ListImgAff.Clear();
    const Liste& source = Tav::instance()->chkMC(0).Value ? ListImgMC : ListIMGchar;
    for (const QString& chemin : source.items()) ListImgAff.AddItem(Gen::Nom_fichier(chemin));
}

void Sans_groupe() {
    ListImgMC.Clear();
    ListImgIdx.Clear();
    ImageMC.fill(0);
}

} // namespace

void Vide_groupe() {
    Sans_groupe();
    Liste_affichee();
}

void Groupe_apres_lecture(const QStringList& avant) {
    QList<int> restent;
    for (int k = 0; k < ListImgMC.ListCount() && k < ListImgIdx.ListCount(); ++k) {
        bool ok = false;
        const int i = ListImgIdx.List(k).trimmed().toInt(&ok);
        // An entry stays only if its index parses, lies within both lists, names the same path
        // before and after the read, and is not already kept, so a repeated index keeps one entry.
        if (ok && i >= 0 && i < avant.size() && i < ListIMGchar.ListCount() && ListImgMC.List(k) == avant[i] &&
            ListIMGchar.List(i) == avant[i] && !restent.contains(i))
            restent << i;
    }
    // Cleared only after the kept indices are gathered, since the loop reads these lists.
    Sans_groupe();
    for (const int i : restent) {
        ListImgMC.AddItem(ListIMGchar.List(i));
        ListImgIdx.AddItem(QString::number(i));
        ImageMC[i] = -1;
    }
    Liste_affichee();
}

} // namespace Lecture
