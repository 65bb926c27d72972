/*
 * Reads the settings file into the shared state and the measuring window's controls, and writes
 * both back. Lit_parametres fixes the start's view first, then hands each parsed setting to
 * Applique, which sets a global, ticks a control or runs a control's click handler. Toggles kept
 * only in controls are read back from those controls by Sauve_parametres. The calibration comes in
 * through Coefficient_en_vigueur and goes out through Coefficient_stocke, and CalibrageParametres
 * tracks the coefficient the file holds.
 */
#include "app/parametres.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

#include "base/coefficients.h"
#include "base/etat_demarrage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "app/langue.h"
#include "base/messages.h"
#include "base/parametres_analyse.h"
#include "base/tav.h"
#include "base/vb.h"
#include "colour/etat_couleur.h"
#include "grid/etat_grille.h"
#include "measure/etat_mesure.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "base/etat_partage.h"
#include "image/etat_image.h"

namespace {

// The other option is cleared before the chosen one is set to -1, the true value here, so
// Optn_Click never sees both chosen.
void Choisit_option(Tav& tav, int choisie, int autre) {
    tav.Optn(autre).Value = 0;
    tav.Optn(choisie).Value = -1;
    tav.Optn_Click(short(choisie));
}

using FichierParametres::Cle;
using FichierParametres::OuiNon;

short Drapeau(bool vrai) { return vrai ? -1 : 0; }

// One setting read from the file, applied with what follows from it.
void Applique(const FichierParametres::Reglage& r) {
    Tav& tav = *Tav::instance();
    switch (r.cle) {
    case Cle::Utilisateur: NomUtilisateur = r.texte; break;
    case Cle::Langue: CodeLangue = r.texte; break;
    // The file's coefficient counts for the start's view; this turns it into the one for the view
    // now, held to 15 significant digits.
    case Cle::Calibrage: CalibrageActuel = Gen::Coefficient_en_vigueur(r.nombre); break;
    case Cle::FonctionDemarrage:
        FonctionDemarrage = r.entier;
        NumFonction = r.entier;
        break;
    case Cle::RepImage: RepImage = r.texte; break;
    case Cle::RepData: RepData = r.texte; break;
    case Cle::Indpres:
        // Only an explicit Faux gives 0 and option 1; any other answer gives -1 and option 2.
        IndResolution = Drapeau(r.oui_non != OuiNon::Faux);
        if (IndResolution) Choisit_option(tav, 2, 1);
        else Choisit_option(tav, 1, 2);
        break;
    case Cle::FDecimal: FormatDecimal = r.texte; break;
    case Cle::DecimAuto: DecimalesAuto = Drapeau(r.oui_non == OuiNon::Vrai); break;
    case Cle::Avert:
        // Any answer but Faux ticks the box; Faux then shows frame 9, Vrai hides it, and another
        // answer leaves the frame as it was.
        tav.Check(4).Value = r.oui_non == OuiNon::Faux ? 0 : 1;
        if (tav.Check(4).Value == 0) tav.Frame(9).Visible = true;
        if (r.oui_non == OuiNon::Vrai) tav.Frame(9).Visible = false;
        break;
    case Cle::AutoRetrace:
        AutoRetraceParam = Drapeau(r.oui_non == OuiNon::Vrai);
        // The window's activation ticks the box from the setting; the window may stay
        // hidden for the whole run, and the box is what the writer saves.
        tav.Check(2).Value = AutoRetraceParam ? 1 : 0;
        break;
    case Cle::Palmer:
        // Both answers restore their measuring style; the view setting is separate.
        if (r.oui_non == OuiNon::Vrai) Choisit_option(tav, 5, 6);
        else Choisit_option(tav, 6, 5);
        break;
    case Cle::StatDef: StatDef = r.entier; break;
    case Cle::Clic: TolClic = r.entier; break;
    case Cle::TGrille: TailleGrille = r.entier; break;
    case Cle::SavAuto:
        SauveAuto = r.entier;
        for (int i = 0; i <= 2; ++i) tav.MNSav(i).Checked = false;
        // One menu entry per ten, all three unticked first: 20 gives entry 2, and 25 gives 2.5,
        // which CInt rounds half to even, to 2.
        tav.MNSav(Vb::CInt(SauveAuto / 10.0)).Checked = true;
        break;
    case Cle::ExtImg:
        FormatImage = r.entier;
        tav.F_Img_Click(FormatImage);
        break;
    case Cle::CoulRef: FicCoulRef = r.texte; break;
    case Cle::RefNuancier: FicNuancier = r.texte; break;
    case Cle::ZoneCouleur:
        IndexZoneCouleur = r.entier;
        tav.Lrg_Click(IndexZoneCouleur);
        break;
    case Cle::FicEtalon: FicEtalon = r.texte; break;
    case Cle::FEtalonCouleur: EtalonCouleur = Drapeau(r.oui_non == OuiNon::Vrai); break;
    case Cle::FicScanner:
        FicScanner = r.texte;
        tav.Label6(1).Caption = QStringLiteral("Scanner : ") + FicScanner;
        break;
    }
}

} // namespace

namespace Gen {

// 0 is FAUX and any other value VRAI, so a true comparison, passed as 1, writes VRAI just as -1
// does.
QString Texte_booleen(short flag) { return flag == 0 ? QStringLiteral("FAUX") : QStringLiteral("VRAI"); }

QString Fichier_parametres() { return Chemin_programme(QStringLiteral("Tavl.dat")); }

void Lit_parametres() {
    // The start's view, which the coefficient of the settings and the calibration file counts per.
    Retient_vue_depart();
    const QString chemin = Fichier_parametres();
    if (!QFileInfo::exists(chemin)) {
        Prompts::msgBox(Lib_Langue[114] + QStringLiteral(" Tavl.dat"), Prompts::OkOnly);
        // With no file, the data folder falls back to the application's folder and a file is
        // written from the start-up values.
        RepData = Dossier_application();
        Sauve_parametres(0);
    } else {
        QStringList lignes;
        if (!TextFile::readLines(chemin, lignes)) {
            // A file that is there but unreadable is the user's: keep it, run on the defaults.
            Prompts::msgBox(Lib_Langue[144] + QStringLiteral(" : ") + chemin, Prompts::OkOnly);
        }
        // A value outside its setting's domain is passed over in silence: the start-up
        // value stands.
        for (const FichierParametres::Reglage& r : FichierParametres::Analyse_parametres(lignes).reglages) Applique(r);
    }
    // This runs after every setting is applied, so the language loaded is the one the file named;
    // "fr" loads nothing.
    if (CodeLangue != QLatin1String("fr")) Messages::Charge_Langue();
    CalibrageImage[0] = CalibrageActuel;
    CalibrageParametres = Coefficient_stocke(CalibrageActuel);
}

// A text value never breaks its line: a line break in it would start a setting of its own.
bool Sauve_parametres(short) {
    // The argument is not read; the header line comes from Lib_Langue[139], then one key per line
    // in a fixed order.
    Tav& tav = *Tav::instance();
    QStringList l;
    l << Lib_Langue[139];
    l << QStringLiteral("  Ne pas modifier ! ");
    l << QStringLiteral("UTILISATEUR = ") + TextFile::uneLigne(NomUtilisateur);
    l << QStringLiteral("LANGUE = ") + TextFile::uneLigne(CodeLangue);
    l << QStringLiteral("INDPRES= ") + Texte_booleen(IndResolution);
    l << QStringLiteral("REPIMAGE= ") + TextFile::uneLigne(RepImage);
    l << QStringLiteral("REPDATA= ") + TextFile::uneLigne(RepData);
    l << QStringLiteral("REPPROG= ") + TextFile::uneLigne(RepProg);
    const double calibrage = Coefficient_stocke(CalibrageActuel);
    l << QStringLiteral("CALIBRAGE = ") + Vb::CStr_fichier(calibrage);
    l << QStringLiteral("AVERT =") + Texte_booleen(tav.Check(4).Value == 1);
    l << QStringLiteral("FONCTION_DEMARRAGE= ") + Vb::CStr_fichier(FonctionDemarrage);
    l << QStringLiteral("FDECIMAL= ") + TextFile::uneLigne(FormatDecimal);
    l << QStringLiteral("DECIMAUTO= ") + Texte_booleen(DecimalesAuto);
    l << QStringLiteral("AUTORETRACE=") + Texte_booleen(tav.Check(2).Value == 1);
    l << QStringLiteral("PALMER=") + Texte_booleen(tav.Optn(5).Value != 0);
    l << QStringLiteral("STATDEF=") + Vb::CStr_fichier(StatDef);
    l << QStringLiteral("CLIC=") + Vb::CStr_fichier(TolClic / 10.0);
    l << QStringLiteral("TGRILLE=") + Vb::CStr_fichier(TailleGrille);
    l << QStringLiteral("SAVAUTO=") + Vb::CStr_fichier(SauveAuto);
    l << QStringLiteral("EXT_IMG=") + Vb::CStr_fichier(FormatImage);
    l << QStringLiteral("REFNUANCIER= ") + TextFile::uneLigne(FicNuancier.trimmed());
    l << QStringLiteral("ZONECOULEUR= ") + Vb::CStr_fichier(IndexZoneCouleur);
    l << QStringLiteral("FICETALON= ") + TextFile::uneLigne(FicEtalon.trimmed());
    l << QStringLiteral("FETALONCOULEUR= ") + Texte_booleen(EtalonCouleur);
    l << QStringLiteral("FICSCANNER= ") + TextFile::uneLigne(FicScanner.trimmed());
    const QString chemin = Fichier_parametres();
    if (TextFile::writeLines(chemin, l)) {
        // CalibrageParametres follows only a successful write, so it keeps the file's coefficient;
        // a failed write tells the user and returns false.
        CalibrageParametres = calibrage;
        return true;
    }
    Prompts::msgBox(Lib_Langue[144] + QStringLiteral(" : ") + chemin, Prompts::OkOnly);
    return false;
}

} // namespace Gen
