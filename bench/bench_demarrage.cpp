// Prints the time from process start to the statistics window shown, beside the start time
// of a bare Qt Widgets dialog built the same way, and the time of the grid statistics on a
// full grid of 255 rows measured by mouse. The driver starts each case as a child process
// and both read the system's monotonic clock, so the time includes loading the program and
// its libraries.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/outils_bench.h"
#include "app/etat.h"
#include "base/etat_demarrage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "platform/programme.h"
#include "base/tav.h"
#include "base/vb.h"
#include "grid/etat_grille.h"
#include "base/grilles.h"
#include "platform/prompts.h"
#include "statwin/fenhisto.h"
#include "base/etat_partage.h"
#include "image/etat_image.h"
#include "measure/etat_mesure.h"
#include "colour/etat_couleur.h"

using Bench::mediane;

namespace {

double monotoneMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Child: prints the monotonic time at which its window is on screen.
int montrer(bool bare) {
    if (bare) {
        QDialog d;
        d.resize(780, 640);
        QTimer::singleShot(0, &d, [&] {
            std::printf("%s\n", qPrintable(Vb::Str(monotoneMs())));
            d.accept();
        });
        d.exec();
        return 0;
    }
    QTemporaryDir dir;
    DossierApplication = dir.path();
    Prompts::Script script;
    script.message(QStringLiteral("Quitter"), Prompts::Yes);
    FenHisto::setModalHook([](FenHisto& f) {
        f.show();
        QApplication::processEvents();
        std::printf("%s\n", qPrintable(Vb::Str(monotoneMs())));
        f.Ferme_Histo();
    });
    Tav::instance()->Form_Load();
    return 0;
}

double lancer(const QString& programme, const QString& mode) {
    QProcess p;
    const double debut = monotoneMs();
    p.start(programme, {mode});
    p.waitForFinished(60000);
    return Vb::Val(QString::fromLatin1(p.readAllStandardOutput())) - debut;
}

// A full grid of 255 rows of spores 2D (length, width, their ratio and volume), measured
// by mouse as a user measures them on a picture opened from the file menu; false unless
// every row holds its four values.
bool Grille_pleine(const QString& dossier) {
    Bench::Demarre_vue_1600(dossier);
    Tav& tav = *Tav::instance();
    if (!Bench::Ouvre_image_test(dossier)) return false;
    SauveAuto = 0;
    tav.MnuFonc_Click(2);
    const auto glisse = [&tav](float x0, float y0, float x1, float y1) {
        tav.Picture1_MouseDown(1, 0, x0, y0);
        tav.Picture1_MouseMove(1, 0, (x0 + x1) / 2, (y0 + y1) / 2);
        tav.Picture1_MouseUp(1, 0, x1, y1);
    };
    for (int r = 1; r <= 255; ++r) {
        const float x = float(1500 + (r % 40) * 500), y = float(1500 + (r % 20) * 600);
        const float longueur = float(600 + (r * 37) % 97 * 6), largeur = float(200 + (r * 53) % 89 * 3);
        glisse(x, y, x + longueur, y);
        glisse(x + longueur / 2, y - largeur / 2, x + longueur / 2, y + largeur / 2);
    }
    if (NumFonction != 2 || NbLignesGrille != 256) return false;
    for (int c = 1; c <= 4; ++c)
        if (Gen::Val_decimal(GrilleRef.TextMatrix(255, c)) <= 0) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--window") return montrer(false);
    if (mode == "--bare") return montrer(true);

    const int essais = Bench::Fois(7);
    std::vector<double> fen, nu;
    for (int i = 0; i < essais; ++i) {
        fen.push_back(lancer(QCoreApplication::applicationFilePath(), QStringLiteral("--window")));
        nu.push_back(lancer(QCoreApplication::applicationFilePath(), QStringLiteral("--bare")));
        // A child that never showed its window printed no time.
        if (fen.back() <= 0 || nu.back() <= 0) return Bench::Echec("a started program showed no window");
    }
    std::printf("process start to statistics window shown: %.1f ms (median of %d)\n", mediane(fen), essais);
    std::printf("process start to bare Qt Widgets dialog shown: %.1f ms (median of %d)\n", mediane(nu), essais);

    Bench::Invites_gardees();
    QTemporaryDir dossier;
    if (!Grille_pleine(dossier.path())) return Bench::Echec("the grid was not filled with 255 measured rows");
    Tav& tav = *Tav::instance();
    const int tours = Bench::Fois(500);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < tours; ++i) tav.Calcul_stat();
    std::printf("grid statistics, 255 rows x 4 columns: %.3f ms per call (%d calls)\n",
                double(t.nsecsElapsed()) / 1e6 / tours, tours);
    if (GrilleRefP.TextMatrix(1, 4).isEmpty()) return Bench::Echec("the grid statistics were not written");
    return 0;
}
