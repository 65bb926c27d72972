// Applying a measurement file read by Trm::Analyse_trame: the header keys, the images
// and their calibrations, the comments, and every row rebuilt from its record
// (Trm::Etape_ligne).
#include <QStringList>
#include <functional>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/coefficients.h"
#include "base/declarations.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "base/messages.h"
#include "base/tav.h"
#include "base/vb.h"
#include "base/rappels.h"
#include "grid/effacement.h"
#include "grid/enregistrement.h"
#include "grid/etat_grille.h"
#include "grid/fichier_trm.h"
#include "grid/fichier_trm_analyse.h"
#include "grid/fichier_trm_lignes.h"
#include "grid/fonction.h"
#include "base/grilles.h"
#include "grid/lecture_commune.h"
#include "base/etat_partage.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

static_assert(Trm::LignesMax == TableMesuresMax - 1, "the parser's rows are the records' rows");

namespace {
void Ecrit_cellule(int ligne, int colonne, const QString& texte) {
    if (ligne >= 0 && ligne < GrilleRef.Rows() && colonne >= 0 && colonne < GrilleRef.Cols())
        GrilleRef.setTextMatrix(ligne, colonne, texte);
}
} // namespace

namespace Gen {

void Lit_trame(const QString& chemin, short& statut, const std::function<void()>& avant, bool signaleLargeur) {
    const QString fichier = chemin.isEmpty() ? Chemin_donnees(QStringLiteral("mesure.trm")) : chemin;
    // A missing file leaves the grid as it is: nothing is there to replace it.
    if (!Fichier_existe(fichier, QStringLiteral("fichier trame absent "), 1)) return;
    QStringList lignes;
    if (!TextFile::readLines(fichier, lignes)) return;
    Lecture::Echelle_calibrage_fichier();
    FichierSource = Nom_fichier(fichier);

    const Trm::Lecture lu = Trm::Analyse_trame(lignes, {GrilleRef.Rows(), TailleGrille});
    // A file of the other resolution mode is refused before anything of it is applied.
    for (const Trm::Element& e : lu.elements)
        if (e.cle == Trm::Cle::Indpres && (e.entier != 0) != (IndResolution != 0)) {
            Prompts::msgBox(Lib_Langue[176], Prompts::OkOnly);
            statut = 1;
            return;
        }
    if (avant) avant();
    int premiereFaute = Analyse::Premiere_ligne(lu.problemes);
    const auto Faute = [&premiereFaute](int ligne) {
        if (premiereFaute == 0 || ligne < premiereFaute) premiereFaute = ligne;
    };
    Tav& tav = *Tav::instance();
    int lues = 0;  // rows of the last row block
    Trm::SuiteLignes suite;
    const short fermeAvant = PolygoneCercles;
    // A file that is not refused replaces the images and their calibrations whole, as it
    // replaces the rows: an image whose coefficient the file refuses or does not hold is
    // never calibrated (0), and no row reads a coefficient of the file read before.
    bool imagesRemplacees = false;
    const QStringList listeAvant = ListIMGchar.items();
    // The coefficients count per the view width "PCTSW" gives, wherever the key stands;
    // without it, per the view of the start, as the other files keep a coefficient.
    const Trm::Element* pctsw = nullptr;
    bool largeur0 = false;
    for (const Trm::Element& e : lu.elements) {
        if (e.cle == Trm::Cle::Pctsw) pctsw = &e;
        if (e.cle == Trm::Cle::Largeur0) largeur0 = true;
    }
    const double vue = Gen::Largeur_vue_calibree();
    const bool autreVue = pctsw && vue > 0 && float(pctsw->reel) != float(vue) &&
                          Vb::CStr_simple(float(pctsw->reel)) != Vb::CStr_simple(float(vue));
    // A coefficient of the file as it is in force here; none when it is no coefficient. A
    // number that is no coefficient leaves its image never calibrated (0), as the writer
    // finds such an image.
    const auto Coefficient_lu = [&](double x) -> std::optional<double> {
        if (x == 0) return 0.0;
        if (!Gen::Coefficient_valable(x)) return std::nullopt;
        const double c = !pctsw ? Gen::Coefficient_en_vigueur(x)
                                 : Gen::Coefficient_tenu(autreVue ? float(pctsw->reel) * x / vue : x);
        if (!Gen::Coefficient_valable(c)) return std::nullopt;
        return c;
    };
    // The screen's correction is told only when it changes a coefficient.
    bool corrige = false;
    for (const Trm::Element& e : lu.elements) {
        std::vector<double> lus = e.reels;  // the calibration block's
        if (e.cle == Trm::Cle::Calibrage0) lus.push_back(e.reel);
        for (const double x : lus) {
            const std::optional<double> c = Coefficient_lu(x);
            corrige = corrige || (autreVue && c && *c != x);
        }
    }
    // Rows of picture 0 read with the file's coefficient for it; a file that cannot give
    // it reads them with the one a new session starts with, the settings', never with the
    // file read before. A file with no such row leaves picture 0 (a pasted one) its own.
    bool calibrage0 = false, surImage0 = false;
    for (const Trm::Element& e : lu.elements) {
        if (e.cle == Trm::Cle::Calibrage0 && Coefficient_lu(e.reel)) calibrage0 = true;
        for (const Trm::LigneLue& l : e.lignes)
            surImage0 = surImage0 || (l.image == 0 && std::any_of(l.points.begin(), l.points.end(),
                                                                 [](const auto& v) { return v.value_or(0) != 0; }));
    }
    const auto Remplace_images = [&imagesRemplacees, surImage0, calibrage0] {
        if (imagesRemplacees) return;
        imagesRemplacees = true;
        ListIMGchar.Clear();
        std::fill(CalibrageImage.begin() + 1, CalibrageImage.end(), 0.0);
        if (surImage0 && !calibrage0) CalibrageImage[0] = Gen::Coefficient_en_vigueur(CalibrageParametres);
    };
    // Every key of the head applies before the rows, wherever the file places it, so that
    // the load reads the rows as a refresh and a reload do.
    std::vector<const Trm::Element*> ordre;
    for (const Trm::Element& e : lu.elements) ordre.push_back(&e);
    std::stable_partition(ordre.begin(), ordre.end(), [](const Trm::Element* e) { return e->cle != Trm::Cle::Lignes; });

    // A row names one of the file's pictures, or a place the list keeps blank for it; those
    // places stop short of the list's last one, which stays free for a picture opened
    // afterwards. A number past both is as damaged as one past the list's places.
    int nommees = 0;
    for (const Trm::Element& e : lu.elements)
        if (e.cle == Trm::Cle::Images) nommees = int(e.textes.size());
    const int imageMax = std::max(nommees, 50 - 1);

    // Every value was checked before the grid was cleared; a step that fails all the same
    // is a damaged field like any other, and the rest of the file loads.
    bool recalcule = false;
    for (const Trm::Element* element : ordre) try {
        const Trm::Element& e = *element;
        Remplace_images();
        switch (e.cle) {
        case Trm::Cle::Indpres:
            RAZ_grille(statut);
            break;
        case Trm::Cle::NbLgMax:
            TailleGrille = short(e.entier);
            GrilleRef.setRows(TailleGrille + 1);
            for (int k = 0; k <= 2; ++k) tav.TgrilleMax(k).Checked = (64 << k) == e.entier;
            break;
        case Trm::Cle::Fonction:
            NumFonction = short(e.entier);
            // The colour function is laid out too, so its rows land in its own columns.
            PGr::Choix_fonction();
            break;
        case Trm::Cle::Calibrage:
            for (size_t i = 0; i < e.reels.size(); ++i) {
                const std::optional<double> c = Coefficient_lu(e.reels[i]);
                if (c) CalibrageImage[i + 1] = *c;
                else Faute(e.ligne + int(i) + 1);
            }
            break;
        case Trm::Cle::Calibrage0:
            // The rows numbered 0 read with the coefficient they were saved with, not the
            // one a new session starts with.
            if (const std::optional<double> c = Coefficient_lu(e.reel)) CalibrageImage[0] = *c;
            else Faute(e.ligne);
            break;
        case Trm::Cle::Pctsw:
            if (corrige) Prompts::msgBox(Lib_Langue[210], Prompts::OkOnly);
            break;
        case Trm::Cle::Largeur0:
            // The rows numbered 0 read with the width of the picture they were measured on:
            // a load shows the file's pictures, not one pasted here, and a refresh reads
            // back the width it wrote.
            PixelsImage0 = long(e.entier);
            break;
        case Trm::Cle::Images:
            // A blank name keeps its place: the images after it keep their numbers, which
            // their rows and their calibrations go by.
            ListIMGchar.Clear();
            for (QString l : e.textes) ListIMGchar.AddItem(l.trimmed().isEmpty() ? QString() : Rappels::Cherche_image(l));
            break;
        case Trm::Cle::Commentaires:
            for (const Trm::Commentaire& c : e.commentaires) Ecrit_cellule(c.rang, GrilleRef.Cols() - 1, c.texte);
            break;
        case Trm::Cle::Lignes: {
            recalcule = NumFonction != 0 && Declarations::NombreColonnes(NumFonction) > 0;
            lues = int(e.lignes.size());
            for (Trm::LigneLue l : e.lignes) try {
                if (l.image && *l.image > imageMax) l.image.reset();
                if (!Trm::Etape_ligne(l, recalcule, suite)) Faute(l.ligne);
            } catch (const Vb::Erreur&) {
                Faute(l.ligne);
            }
            break;
        }
        }
    } catch (const Vb::Erreur&) {
        Faute(element->ligne);
    }

    Remplace_images();  // a file that holds no key at all
    NbLignesGrille = short(lues + 1);
    // Every image a row names has its place in the list, a blank one when the file gives
    // no name, so that a picture opened later takes a number of its own.
    int derniere = 0;
    for (int r = 1; r <= lues && r <= TableMesuresMax; ++r) derniere = std::max<int>(derniere, Trame(r).Image);
    while (ListIMGchar.ListCount() < std::min(derniere, 50)) ListIMGchar.AddItem(QString());
    // The polygons go on closing as the file's last flag says, else as the user chose.
    PolygoneCercles = suite.polygoneFerme ? (*suite.polygoneFerme ? -1 : 0) : fermeAvant;
    EtapeMesure = 1;
    PointEnCours = 0;
    // Rows past those read hold nothing, not even a comment of a row that never came.
    for (int r = NbLignesGrille; r < GrilleRef.Rows(); ++r)
        for (int c = 1; c < GrilleRef.Cols(); ++c) GrilleRef.setTextMatrix(r, c, QString());

    Lecture::Groupe_apres_lecture(listeAvant);
    if (NumFonction == 20) Rappels::Init_Couleur();

    // Rows on picture 0 from a file that does not say its width or its coefficient read
    // with those at hand, which may not be the ones they were saved with (a row of no
    // point reads 0): one box says what is unknown.
    if (signaleLargeur && recalcule && surImage0 && (!largeur0 || !calibrage0)) {
        QStringList inconnus;
        if (!largeur0) inconnus << Lib_Langue[250];
        if (!calibrage0) inconnus << Lib_Langue[251];
        Prompts::msgBox(inconnus.join(SautLigne), Prompts::OkOnly);
    }

    if (premiereFaute) Lecture::Signale_faute(fichier, premiereFaute);
}

} // namespace Gen
