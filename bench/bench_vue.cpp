// Times of the picture view on camera-sized pictures, in a view of 1600 x 1000 pixels:
// opening a 24-megapixel JPEG up to the first painted view against a bare decode of the
// same file, a pan frame, a zoom frame, a magnifier update, and opening 100 megapixels.
// Run the Release build: build/release/bench_vue
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/outils_bench.h"
#include "app/etat.h"
#include "base/etat_partage.h"
#include "base/tav.h"
#include "image/services_image.h"

using namespace Bench;

int main(int argc, char** argv) {
    Bench::Environnement();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Bench::Demarre_vue_1600(dir.path());
    Tav& tav = *Tav::instance();

    const QString p24 = dir.filePath(QStringLiteral("24mp.jpg"));
    if (!Ecrit_jpeg(p24, 6000, 4000)) return Echec("the JPEG was not written");
    // The median of five decodes whose pictures are discarded, the floor that Charge_image_base is
    // compared with.
    const double decodage = chrono(5, [&](int) {
        QImageReader r(p24);
        QImage i;
        r.read(&i);
    });
    bool ouvert = true;
    // ouvert stays true only if every run opened the file; the 1.2 bound is printed, not enforced.
    const double ouverture = chrono(5, [&](int) { ouvert = BGr::Charge_image_base(p24) && ouvert; });
    if (!ouvert) return Echec("the 24 MP JPEG did not open");
    std::printf("24 MP JPEG: bare decode %.1f ms, Charge_image_base to the painted view %.1f ms, ratio %.3f "
                "(bound 1.2)\n",
                decodage, ouverture, ouverture / decodage);
    BGr::Efface_vue();

    // The shift alternates sign, -1500, -750 on even runs and +1500, +750 on odd ones, so the
    // shifts sum to zero over each pair of runs.
    const double pan = chrono(60, [&](int i) {
        const int d = (i % 2 ? 1 : -1) * 1500;
        BGr::Decale_vue(d, d / 2);
    });
    std::printf("pan frame %.2f ms (bound 8)\n", pan);
    const short niveau = NiveauZoom;
    bool zoome = false;
    // Buttons 0 and 1 alternate. zoome records whether any run left a level different from the one
    // before the runs, the only failure this case checks.
    const double zoom = chrono(60, [&](int i) {
        tav.Czoom_Click(i % 2 ? 1 : 0);
        zoome = zoome || NiveauZoom != niveau;
    });
    if (!zoome) return Echec("the zoom buttons changed no level");
    std::printf("zoom frame %.2f ms (bound 8)\n", zoom);
    tav.Czoom_Click(0);
    tav.Czoom_Click(0);
    const double loupe = chrono(200, [&](int i) {
        // No button is pressed; the position moves 37 by 23 each run, from 3000, 2000 to 10363,
        // 6577 over 200 runs.
        tav.Picture1_MouseMove(0, 0, float(3000 + 37 * i), float(2000 + 23 * i));
    });
    std::printf("magnifier update %.3f ms (bound 4)\n", loupe);

    const QString p100 = dir.filePath(QStringLiteral("100mp.jpg"));
    // 12000 x 8400 is 100.8 million pixels; the decode and the open each run once, and lu keeps
    // the open's result for the exit status.
    if (!Ecrit_jpeg(p100, 12000, 8400)) return Echec("the 100 MP JPEG was not written");
    const double decodage100 = chrono(1, [&](int) {
        QImageReader r(p100);
        QImage i;
        r.read(&i);
    });
    bool lu = false;
    const double ouverture100 = chrono(1, [&](int) { lu = BGr::Charge_image_base(p100); });
    std::printf("100 MP JPEG: opened %s in %.0f ms (bare decode %.0f ms)\n", lu ? "yes" : "NO", ouverture100,
                decodage100);
    return lu ? 0 : Echec("the 100 MP JPEG did not open");
}
