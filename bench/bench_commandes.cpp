// Times of the measuring window's menus on a full grid of 255 rows, in a view of
// 1600 x 1000 pixels showing a 4000 x 3000 picture: a change of function from the menu
// (question answered Yes, grid cleared, view repainted and redrawn), and "maj grille"
// (the grid written to a file and read back from it). The picture is opened from the file
// menu and the rows are measured on it by mouse, as a user records them.
// Run the Release build: build/release/bench_commandes
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/outils_bench.h"
#include "app/etat.h"
#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "base/grilles.h"
#include "base/tav.h"
#include "grid/etat_grille.h"
#include "image/vue.h"
#include "platform/prompts.h"

using namespace Bench;

namespace {

// The segment function from its menu, then 255 segments drawn on the picture, a row each.
bool Grille_pleine(Tav& tav) {
    tav.MnuFonc_Click(1);
    for (int ligne = 1; ligne <= 255; ++ligne) {
        const float x0 = float(1500 + (ligne % 40) * 500), y0 = float(1500 + (ligne % 20) * 600);
        tav.Picture1_MouseDown(1, 0, x0, y0);
        tav.Picture1_MouseMove(1, 0, x0 + 600, y0 + 200);
        tav.Picture1_MouseUp(1, 0, x0 + 100 + ligne * 4, y0 + 400);
    }
    return NbLignesGrille == 256 && Gen::Val_decimal(GrilleRef.TextMatrix(255, 1)) > 0;
}

} // namespace

int main(int argc, char** argv) {
    Bench::Environnement();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Bench::Demarre_vue_1600(dir.path());
    Tav& tav = *Tav::instance();
    if (!Ouvre_image_test(dir.path())) return Echec("the picture did not open");
    SauveAuto = 0;

    const int kFois = Fois(10);
    std::vector<double> changements, rafraichissements;
    for (int k = 0; k < kFois; ++k) {
        if (!Grille_pleine(tav)) return Echec("the grid was not filled with 255 measured rows");
        QElapsedTimer e;
        e.start();
        tav.Mntool_Click(4);
        rafraichissements.push_back(e.nsecsElapsed() / 1e6);
        if (NbLignesGrille != 256 || Gen::Val_decimal(GrilleRef.TextMatrix(255, 1)) <= 0)
            return Echec("\"maj grille\" lost rows");
        Prompts::Script script;
        script.message(QStringLiteral("effacer"), Prompts::Yes);
        e.start();
        tav.MnDens_Click(1);
        changements.push_back(e.nsecsElapsed() / 1e6);
        if (script.remaining() != 0 || NbLignesGrille != 1 || NumFonction != 13)
            return Echec("the function did not change");
    }
    std::printf("function change from the menu on 255 rows, median of %d: %.3f ms (max %.3f ms)\n", kFois,
                mediane(changements), maximum(changements));
    std::printf("\"maj grille\" on 255 rows, median of %d: %.3f ms (max %.3f ms)\n", kFois, mediane(rafraichissements),
                maximum(rafraichissements));
    return 0;
}
