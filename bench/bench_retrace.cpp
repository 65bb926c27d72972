// Times of the redraw in a view of 1600 x 1000 pixels with a full grid of 255 rows, each
// measured by mouse on the picture opened from the file menu: the
// drawing of the rows alone, after the view is repainted, for spores 2D (row numbers, then
// lengths along the segments with "insère dim"), counts and polygons; and the whole redraw
// beside it (thumbnail and view repainted, then the rows drawn).
// Run the Release build: build/release/bench_retrace
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/outils_bench.h"
#include "app/etat.h"
#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/tav.h"
#include "grid/etat_grille.h"
#include "grid/fonction.h"
#include "image/etat_image.h"
#include "image/vue.h"
#include "measure/retrace.h"
#include "platform/prompts.h"

using namespace Bench;

namespace {

// Where the row `r` is measured on the view: spread over it, 40 columns by 20 lines.
float X(int r) { return float(1500 + (r % 40) * 500); }
float Y(int r) { return float(1500 + (r % 20) * 600); }

void Clic(Tav& tav, float x, float y, short bouton = 1) {
    tav.Picture1_MouseDown(bouton, 0, x, y);
    tav.Picture1_MouseUp(bouton, 0, x, y);
}

void Glisse(Tav& tav, float x0, float y0, float x1, float y1) {
    tav.Picture1_MouseDown(1, 0, x0, y0);
    tav.Picture1_MouseMove(1, 0, (x0 + x1) / 2, (y0 + y1) / 2);
    tav.Picture1_MouseUp(1, 0, x1, y1);
}

// A function chosen from its menu (the question before clearing the grid answered Yes),
// then 255 rows measured by mouse as a user measures them; false unless the grid holds them.
bool Mesure_255(const std::function<void()>& menu, const std::function<void(int)>& ligne) {
    {
        Prompts::Script script;
        if (NbLignesGrille > 1) script.message(QString(), Prompts::Yes);
        menu();
        if (script.remaining() != 0) return false;
    }
    for (int r = 1; r <= 255; ++r) ligne(r);
    return NbLignesGrille == 256;
}

} // namespace

int main(int argc, char** argv) {
    Bench::Environnement();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Bench::Demarre_vue_1600(dir.path());
    Tav& tav = *Tav::instance();
    if (!Ouvre_image_test(dir.path(), false)) return Echec("the picture did not open");
    SauveAuto = 0;

    const auto repeint = [] {
        FacteurZoom = std::pow(RapportZoom, NiveauZoom);
        BGr::Retrace_vue(0, 0);
    };
    // Spores 2D: a length, then a width across it. Counts: one point counted, the count
    // closed by a right click. Polygons ("auto"): three corners, closed by a right click.
    const auto spores = [&tav](int r) {
        Glisse(tav, X(r), Y(r), X(r) + 1200, Y(r) + 400);
        Glisse(tav, X(r) + 600, Y(r) - 300, X(r) + 500, Y(r) + 600);
    };
    const auto comptes = [&tav](int r) {
        Clic(tav, X(r), Y(r));
        Clic(tav, X(r), Y(r), 2);
    };
    const auto polygones = [&tav](int r) {
        Clic(tav, X(r), Y(r));
        Clic(tav, X(r) - 200, Y(r) - 200);
        Clic(tav, X(r) + 200, Y(r) - 200);
        Clic(tav, X(r) + 200, Y(r) + 200, 2);
    };
    struct Famille {
        const char* nom;
        std::function<void()> menu;
        std::function<void(int)> ligne;
        bool dimensions;
        std::function<short(int)> trace;
    };
    const Famille familles[] = {
        {"spores 2D, row numbers", [&tav] { tav.MnuFonc_Click(2); }, spores, false, Retrace::Trace_mesures},
        {"spores 2D, \"insère dim\"", {}, {}, true, Retrace::Trace_mesures},
        {"counts", [&tav] { tav.Mncp_Click(1); }, comptes, false, Retrace::Trace_comptage},
        {"polygons", [&tav] { tav.Mnusurf_Click(2); }, polygones, false, Retrace::Trace_surface},
    };
    for (const Famille& f : familles) {
        // A family without a menu draws the rows of the one before it.
        if (f.menu && !Mesure_255(f.menu, f.ligne)) return Echec(f.nom);
        tav.Affmesure.Value = f.dimensions ? 1 : 0;
        const double lignes = chrono(
            21, [&f] {
                for (int r = 1; r <= 255; ++r) f.trace(r);
            },
            repeint);
        const double tout = chrono(21, [&tav] { tav.Retrace(0); });
        // The rows drawn over the repainted view change it.
        repeint();
        const QImage vue = tav.Picture1.surface().ImageAffichee();
        for (int r = 1; r <= 255; ++r) f.trace(r);
        if (tav.Picture1.surface().ImageAffichee() == vue) return Echec(f.nom);
        std::printf("%-26s 255 rows drawn: %.3f ms (target <= 2 ms); whole redraw: %.3f ms\n", f.nom, lignes, tout);
    }
    return 0;
}
