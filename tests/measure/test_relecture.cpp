// A row's cells come from its record alone: after each of these sequences of the user's,
// where a value of a removed pointing, of a cleared grid, of another function or of a
// deleted surface could have outlived its row, the rows show what "maj grille" reads back
// from their records, and a measurement file written then loaded shows them too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gen.h"
#include "grid/fichier_trm.h"
#include "tests/measure/aide_mesure.h"

namespace {

using namespace AideMesure;

class Relecture : public MesureTest {
protected:
    // "Etalonner", then a bar of 2000 units (1000 microns): its dialog stays open.
    void Barre() {
        tav.Bout_Click(10);
        Glisse(1000, 4000, 3000, 4000);
    }
    // The dialog's size typed, then OK.
    void OK(const QString& valeur) {
        tav.TBox(5).Text = valeur;
        tav.TBox_Change(5);
        tav.Bout_Click(31);
    }
    void Avec_E(double x0, double y0, double x1, double y1) {
        tav.Picture1_KeyDown(69, 0);
        Glisse(x0, y0, x1, y1);
        tav.Picture1_KeyUp(69, 0);
    }
    void Raz_grille() {
        Prompts::Script s;
        s.message(QString(), Prompts::Yes);
        tav.Bout_Click(16);
    }
    // Written as the automatic save writes it, then "Charger la trame" of the file menu.
    void Aller_retour() {
        const QString p = chemin(QStringLiteral("relue.trm"));
        ASSERT_TRUE(Gen::Ecrit_trame(p));
        Prompts::Script s;
        if (EtapeMesure + NbLignesGrille > 2) s.message(QStringLiteral("La table actuelle"), Prompts::Yes);
        s.open(p);
        tav.MnuFIC_Click(10);
    }

public:
    // a. Cystidia 5: the pointing, a drag, Backspace, OK with 100, "<=".
    void Pointage_cystides() {
        Fonction(6);
        Barre();
        Glisse(1000, 5000, 2000, 5000);
        Touche(8);
        OK(QStringLiteral("100"));
        tav.Bout_Click(2);
    }
    // a. Spores 2D: the pointing, a width that completes its row, Backspace, OK with 100;
    // then a spore of 600 by 200 units (30 by 10 microns now).
    void Pointage_spores() {
        Fonction(2);
        Barre();
        Glisse(2000, 3800, 2000, 4300);
        Touche(8);
        OK(QStringLiteral("100"));
        Glisse(1000, 2000, 1600, 2000);
        Glisse(1300, 1900, 1300, 2100);
    }
    // b. Spores 3D: a length, a thickness (E held), "Raz gril." Yes, a length, a width.
    void Raz_apres_epaisseur() {
        Fonction(3);
        Glisse(3000, 3000, 4000, 3000);
        Avec_E(3500, 2800, 3500, 3100);
        Raz_grille();
        Glisse(3000, 4000, 4000, 4000);
        Glisse(3500, 3800, 3500, 4300);
    }
    // c. Cystidia 4: three lengths; spores 3D: a length and a width.
    void Fonction_apres_cystides() {
        Fonction(5);
        Glisse(1000, 1000, 2000, 1000);
        Glisse(1500, 900, 1500, 1300);
        Glisse(1700, 900, 1700, 1050);
        Fonction(3);
        Glisse(3000, 3000, 4000, 3000);
        Glisse(3500, 2800, 3500, 3300);
    }
    // d. Density: a surface validated with no count; a second one; "Eff. ligne" of its row;
    // "<="; a count; the right click.
    void Densite_apres_effacement() {
        tav.MnDens_Click(2);
        Glisse(3000, 3000, 5000, 4500);
        Clic(5000, 3000, 2);
        Glisse(6000, 1000, 6040, 1040);
        GrilleRef.setRow(2);
        tav.Bout_Click(15);
        tav.Bout_Click(2);
        Clic(7000, 5000);
        Clic(7000, 5500, 2);
    }
};

// The title row and the complete rows, one line each, cells between "|".
std::string Grille_texte() {
    std::string s;
    for (const QStringList& l : Grille_remplie()) s += l.join(QLatin1Char('|')).toStdString() + '\n';
    return s;
}

struct Cellule {
    int colonne;
    const char* texte;
};

struct Cas {
    const char* nom;
    void (Relecture::*gestes)();
    short lignes;  // NbLignesGrille at the end: no row under way is left
    std::vector<Cellule> row1;
};

TEST_F(Relecture, UneLigneEstSaRelectureApresChaqueCas) {
    const Cas cas[] = {
        // No value is left: the row is not under way, "<=" records nothing.
        {"a cystides", &Relecture::Pointage_cystides, 1, {{1, ""}, {2, ""}}},
        // The spore measured after the pointing has its own ratio.
        {"a spores 2D", &Relecture::Pointage_spores, 2, {{1, "30,00"}, {2, "10,00"}, {3, "3,00"}}},
        // No thickness, no L/T from the cleared row's record.
        {"b", &Relecture::Raz_apres_epaisseur, 2, {{3, ""}, {4, "2,00"}, {5, ""}}},
        // No L/T from the cystidia's third length.
        {"c", &Relecture::Fonction_apres_cystides, 2, {{3, ""}, {4, "2,00"}, {5, ""}}},
        // The count over the first surface, the one its row keeps.
        {"d", &Relecture::Densite_apres_effacement, 2, {{2, "1"}, {3, "0,00"}, {4, "0,00"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        (this->*c.gestes)();
        EXPECT_EQ(NbLignesGrille, c.lignes);
        EXPECT_EQ(EtapeMesure, 1);
        for (const Cellule& k : c.row1) EXPECT_EQ(cell(1, k.colonne), k.texte) << k.colonne;
        const std::string vue = Grille_texte();
        tav.Mntool_Click(4);
        EXPECT_EQ(Grille_texte(), vue);
        Aller_retour();
        EXPECT_EQ(Grille_texte(), vue);
    }
}

} // namespace
