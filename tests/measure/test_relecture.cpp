// A row's cells come from its record alone: after each of these sequences, where a value of
// a pointing taken out, of a cleared grid, of another function or of a deleted surface
// could outlive its row, the rows show what "maj grille" reads back from their records,
// and a measurement file written then loaded shows them too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/fichier_trm.h"
#include "tests/measure/aide_mesure.h"

namespace {

using namespace AideMesure;

// The title row and the complete rows, one line each.
std::string Grille_texte() {
    std::string s;
    for (const QStringList& l : Grille_remplie()) s += l.join(QLatin1Char('|')).toStdString() + '\n';
    return s;
}

class Relecture : public MesureTest {
public:
    // "Etalonner" and a bar of 2000 units (1000 microns); the dialog stays open. A drag,
    // Backspace, then the dialog's OK with 100.
    void Pointage_repris(short fonction, double x0, double y0, double x1, double y1) {
        Fonction(fonction);
        tav.Bout_Click(10);
        Glisse(1000, 4000, 3000, 4000);
        Glisse(x0, y0, x1, y1);
        Touche(8);
        tav.TBox(5).Text = QStringLiteral("100");
        tav.Bout_Click(31);
    }
    // a. Cystidia 5, then "<=".
    void Cystides() {
        Pointage_repris(6, 1000, 5000, 2000, 5000);
        tav.Bout_Click(2);
    }
    // a. Spores 2D, the drag a width that completes the row; then a spore of 600 by 200
    // units, 30 by 10 microns now.
    void Spores() {
        Pointage_repris(2, 2000, 3800, 2000, 4300);
        Glisse(1000, 2000, 1600, 2000);
        Glisse(1300, 1900, 1300, 2100);
    }
    // b. Spores 3D: a length, a thickness (E held), "Raz gril." Yes, a length, a width.
    void Raz() {
        Fonction(3);
        Glisse(3000, 3000, 4000, 3000);
        tav.Picture1_KeyDown(69, 0);
        Glisse(3500, 2800, 3500, 3100);
        tav.Picture1_KeyUp(69, 0);
        Prompts::Script s;
        s.message(QString(), Prompts::Yes);
        tav.Bout_Click(16);
        Glisse(3000, 4000, 4000, 4000);
        Glisse(3500, 3800, 3500, 4300);
    }
    // c. Cystidia 4: three lengths; spores 3D: a length and a width.
    void Changement() {
        Fonction(5);
        Glisse(1000, 1000, 2000, 1000);
        Glisse(1500, 900, 1500, 1300);
        Glisse(1700, 900, 1700, 1050);
        Fonction(3);
        Glisse(3000, 3000, 4000, 3000);
        Glisse(3500, 2800, 3500, 3300);
    }
    // The rows equal what "maj grille" reads back from their records, and what a file
    // written as the automatic save writes it, then loaded by "Charger la trame", shows.
    void Relectures_egales() {
        const std::string vue = Grille_texte();
        tav.Mntool_Click(4);
        EXPECT_EQ(Grille_texte(), vue);
        const QString p = chemin(QStringLiteral("relue.trm"));
        ASSERT_TRUE(Gen::Ecrit_trame(p));
        Prompts::Script s;
        if (NbLignesGrille > 1) s.message(QStringLiteral("La table actuelle"), Prompts::Yes);
        s.open(p);
        tav.MnuFIC_Click(10);
        EXPECT_EQ(Grille_texte(), vue);
    }
    // d. Density: a surface validated with no count; a second one; "Eff. ligne" of its
    // row; "<="; a count; the right click.
    void Densite() {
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

struct Cas {
    const char* nom;
    void (Relecture::*gestes)();
    short lignes;  // NbLignesGrille at the end, no row under way
    std::vector<std::pair<int, const char*>> ligne1;  // cells of row 1 by column
};

TEST_F(Relecture, UneLigneEstSaRelectureApresChaqueCas) {
    const Cas cas[] = {
        // The pointing was the row's only value: nothing is under way, "<=" records nothing.
        {"a cystides", &Relecture::Cystides, 1, {{1, ""}}},
        // The spore measured after it has its own ratio.
        {"a spores 2D", &Relecture::Spores, 2, {{1, "30,00"}, {2, "10,00"}, {3, "3,00"}}},
        // No thickness and no L/T: the cleared row's record gives none.
        {"b", &Relecture::Raz, 2, {{3, ""}, {4, "2,00"}, {5, ""}}},
        // No L/T from the cystidia's third length.
        {"c", &Relecture::Changement, 2, {{3, ""}, {4, "2,00"}, {5, ""}}},
        // The count over the surface the row keeps, not over the deleted one.
        {"d", &Relecture::Densite, 2, {{2, "1"}, {3, "0,00"}, {4, "0,00"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        (this->*c.gestes)();
        EXPECT_EQ(NbLignesGrille, c.lignes);
        EXPECT_EQ(EtapeMesure, 1);
        for (const auto& [colonne, texte] : c.ligne1) EXPECT_EQ(cell(1, colonne), texte) << colonne;
        Relectures_egales();
    }
}

// A 2000-unit bar of 100 microns gives a coefficient of 15 digits and more: every spore of
// 600 units by 150 to 260 reads back as it was recorded.
TEST_F(Relecture, ChaqueLargeurSeRelitCommeEnregistree) {
    tav.TgrilleMax_Click(1);
    Pointage_repris(2, 2000, 3800, 2000, 4300);
    for (int w = 150; w <= 260; ++w) {
        Glisse(1000, 2000, 1600, 2000);
        Glisse(1300, 2000 - w / 2, 1300, 2000 - w / 2 + w);
    }
    ASSERT_EQ(NbLignesGrille, 112);
    Relectures_egales();
}

} // namespace
