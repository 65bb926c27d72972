// Calibration by pointing: a known length, graduations of the ocular micrometer, or the
// objective standard's two measures. The pointing is an ordinary measured segment; the
// recording hands it over here, the dialog asks for its size, and "OK" computes the
// coefficient and takes the pointing's value back out of the grid.
#include <algorithm>
#include <cmath>

#include "base/coefficients.h"
#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "base/grilles.h"
#include "base/messages.h"
#include "base/tav.h"
#include "base/vb.h"
#include "grid/effacement.h"
#include "grid/etat_grille.h"
#include "grid/fichier_trm.h"
#include "grid/fichier_trm_lignes.h"
#include "grid/grille_affichage.h"
#include "image/image_affichee.h"
#include "image/services_image.h"
#include "measure/calibrage.h"
#include "measure/etat_calibrage.h"
#include "measure/services_mesure.h"
#include "platform/bip.h"
#include "platform/prompts.h"

namespace {

constexpr long kJaune = 0xFFFF;
constexpr double kVert = 65280;
constexpr double kMaxi = 10000, kMini = 0.0001;

Tav& tav() { return *Tav::instance(); }

// The state the recording leaves right after writing (ligne, etape): the next value of
// that row, or the first of the next row.
bool Juste_apres(int ligne, int etape) {
    return (NbLignesGrille == ligne && EtapeMesure > etape) || (NbLignesGrille == ligne + 1 && EtapeMesure == 1);
}

// Takes the pending pointing's value out of the grid, and that value only: the undo when
// it is the last value recorded (of the grid, or of the row under way, whose later values
// an undo may have taken back), else its row (when it held nothing else) or its value.
void Retire_pointage() {
    const int ligne = LignePointage, etape = EtapePointage;
    LignePointage = 0;
    EtapePointage = 0;
    LongueurPointage = 0;
    ImagePointage = 0;
    if (ligne < 1 || etape < 1 || ligne >= GrilleRef.Rows() || etape >= GrilleRef.Cols()) return;
    Tav& t = tav();
    if (GrilleRef.TextMatrix(ligne, etape).isEmpty()) return;  // the user has already undone it
    const bool derniere = (ligne == LigneDerniereMesure && etape == EtapeDerniereMesure && Juste_apres(ligne, etape)) ||
                          (ligne == NbLignesGrille && etape == EtapeMesure - 1);
    if (derniere) {
        t.EffacE_1();
        return;
    }
    bool seule = true;
    for (int c = 1; c <= NbValeursLigne && c < GrilleRef.Cols() - 2; ++c)
        if (c != etape && !GrilleRef.TextMatrix(ligne, c).isEmpty()) seule = false;
    if (seule && ligne < NbLignesGrille) {
        short l = short(ligne);
        t.Efface_ligne(l);
        return;
    }
    // The values computed from it (a spore's ratio and volume) follow; the image number
    // and the comment stay.
    Gen::Retire_valeur(ligne, etape);
    Mstat::Recopie_Grille(NbLignesGrille);
    t.Calcul_stat();
}

// The decimals of measured values follow the coefficient in force: the fewer microns a
// picture spans, the more decimals.
void Decimales_auto() {
    const double w = Vb::Val(tav().lblWidth.Caption) * 0.001 / CalibrageActuel;
    if (w > 1) FormatDecimal = QStringLiteral("###0");
    if (w > 10) FormatDecimal = QStringLiteral("###0.0");
    if (w > 100) FormatDecimal = QStringLiteral("###0.00");
}

// The dialog asks for the size of the segment just pointed, whose place it keeps, with
// its length as its record gives it: the coefficient is made on the length the row reads.
void Ouvre_dialogue(const QString& invite, bool change_invite) {
    Tav& t = tav();
    t.Frame(8).Visible = true;
    t.TBox(5).BackColor = kJaune;
    t.TBox(5).Text = Vb::Format(PGr::Pixels_en_microns(LongueurPixels), FormatDecimal);
    if (change_invite) t.label(8).Caption = invite;
    LignePointage = LigneDerniereMesure;
    EtapePointage = EtapeDerniereMesure;
    const LigneTrame& trame = Trame(LigneDerniereMesure);
    const SegmentTrame& s = trame.Segments[std::clamp<int>(EtapeDerniereMesure, 0, 16)];
    LongueurPointage = std::hypot(double(s.x2) - double(s.x1), double(s.y2) - double(s.y1));
    ImagePointage = trame.Image;
}

void Erreur_calcul() { throw Vb::Erreur(Vb::ErrDivisionZero, "Division by zero"); }

// A length in picture units as units of measured length in the view as it stands, as a
// row on that picture counts it, so that the coefficient made on it reads the typed size
// from that row.
double Longueur_vue(double longueur, short image) {
    const std::optional<double> unites = Trm::Unites_mesure_image(image);
    const double L = unites ? longueur * *unites : 0;
    if (!(L > 0) || !std::isfinite(L)) Erreur_calcul();
    return L;
}

} // namespace

namespace Calibrage {

bool Pointage_possible() {
    if (NumFonction >= 1 && NumFonction <= 6) return true;
    Bip::sonner();
    return false;
}

void Debut_pointage(short methode) {
    ModeCalibrage = -1;
    TypeCalibrage = methode;
    NbMesuresCalibrage = 0;
    LignePointage = 0;
    EtapePointage = 0;
    LongueurPointage = 0;
    ImagePointage = 0;
    EtalonPremierFait = 0;
}

void Retient_pour_image() {
    Chargeur::Affiche_calibrage();
    Gen::Calibre_image(IndexImageActive, CalibrageActuel);
}

} // namespace Calibrage

void Tav::Etalonner() {
    if (!Calibrage::Pointage_possible()) return;
    StatusBar.Text = Lib_Langue[165];
    Calibrage::Debut_pointage(0);
    bout(10).BackColor = CouleursBouton::Rouge;
    TBox(5).Text = QString::number(LongueurPixels);
}

void Tav::PasCalibr(short) {
    if (NbMesuresCalibrage == 1 && !EtalonPremierFait) {
        switch (TypeCalibrage) {
        case 0:
        case 1: Ouvre_dialogue(Lib_Langue[171], true); break;
        case 3: Ouvre_dialogue(Lib_Langue[170] + Vb::CStr(Gen::Val_decimal(TBox(2).Text)), true); break;
        case 2: Ouvre_dialogue(QString(), false); break;
        default: break;
        }
    } else if (NbMesuresCalibrage == 2 && TypeCalibrage == 2 && EtalonPremierFait) {
        Ouvre_dialogue(Lib_Langue[173], true);
    }
    // Any other segment stays an ordinary grid row.
}

void Tav::Dialogue_calibrage_OK() {
    try {
        if (ModeCalibrage) {
            const double v = Gen::Val_decimal(TBox(5).Text);
            // No number is no size: the dialog and the pointing wait for a valid one.
            if (v == 0 || !std::isfinite(v)) {
                Flash(kVert, Lib_Menu[6], 2);
                Prompts::msgBox(QStringLiteral("Mini 0.0001"), Prompts::OkOnly);
                return;
            }
            if (v > kMaxi) {
                Prompts::msgBox(QStringLiteral("Maxi 10000"), Prompts::OkOnly);
                return;
            }
            if (v < kMini) {
                Prompts::msgBox(QStringLiteral("Mini 0.0001"), Prompts::OkOnly);
                return;
            }
            const double L = Longueur_vue(LongueurPointage, ImagePointage);
            double c = Gen::Coefficient_tenu(v / L);
            bool seconde_mesure = false;
            if (TypeCalibrage == 3) {
                const double objectif = Gen::Val_decimal(TBox(2).Text);
                if (!(objectif > 0)) Erreur_calcul();
                c = Gen::Coefficient_tenu(v * (100 / objectif) / L);
            } else if (TypeCalibrage == 2) {
                if (!EtalonPremierFait) {
                    EtalonLongueur = LongueurPointage;
                    EtalonImage = ImagePointage;
                    EtalonValeur = v;
                } else {
                    // The standard's measure is held in picture units: read in the view as it
                    // stands now, both pointings are in the same units whatever the window did.
                    const double L1 = Longueur_vue(EtalonLongueur, EtalonImage);
                    const double r = (L / L1) * EtalonValeur / v;
                    Prompts::msgBox(Lib_Langue[181] + QLatin1Char(' ') + Vb::Format(r, QStringLiteral("###0.000")),
                                    Prompts::OkOnly);
                    // The coefficient stays the standard's: microns, not divisions, per unit.
                    c = Gen::Coefficient_tenu(EtalonValeur / L1);
                    seconde_mesure = true;
                }
            }
            // The typed length is within its bounds; the coefficient it gives must be one
            // the program takes again from its files. The dialog waits for another length.
            if (!Gen::Coefficient_valable(c)) {
                Prompts::msgBox(Lib_Langue[208], Prompts::OkOnly);
                return;
            }
            CalibrageActuel = c;
            ModeCalibrage = 0;
            Retire_pointage();
            if (DecimalesAuto) Decimales_auto();
            if (TypeCalibrage == 2) {
                EtalonPremierFait = seconde_mesure ? 0 : -1;
                if (!seconde_mesure) {
                    // The next segment recorded is the second measure, whatever was
                    // measured while the dialog stood open.
                    StatusBar.Text = Lib_Langue[165];
                    ModeCalibrage = -1;
                    NbMesuresCalibrage = 1;
                }
            }
        }
        Calibrage::Retient_pour_image();
        Frame(8).Visible = false;
    } catch (const Vb::Erreur&) {
        // The pointing ends: its value leaves the grid as on "Annule".
        Frame(8).Visible = false;
        if (ModeCalibrage) {
            ModeCalibrage = 0;
            EtalonPremierFait = 0;
            Retire_pointage();
        }
        Prompts::msgBox(Lib_Langue[101] + QStringLiteral("99"), Prompts::OkOnly);
    }
}

void Tav::Dialogue_calibrage_Annule() {
    Frame(8).Visible = false;
    ModeCalibrage = 0;
    EtalonPremierFait = 0;
    Retire_pointage();
}
