// What the benchmark programs share: medians of timed runs, a per-call timer, a photograph-like
// JPEG, the program started with its view laid out at 1600 x 1000 pixels, a picture opened
// as the file menu opens it, and the short mode.
//
// Short mode (TAVIREL_BENCH_COURT=1 in the environment): every case runs once or twice, only
// to check that its work is done; the figures it prints mean nothing. Every benchmark exits
// non-zero when its work did not happen, in either mode.
#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <vector>

#include "app/etat.h"
#include "base/etat_partage.h"
#include "base/tav.h"
#include "image/vue.h"
#include "platform/prompts.h"
#include "platform/waits.h"

namespace Bench {

// A prompt that no case answers ends the benchmark as failed, where a dialog would wait
// for a hand that never comes; a case's own script answers the prompts it expects.
inline void Invites_gardees() {
    Prompts::Script::setFailureHook([](const QString& invite) {
        std::fprintf(stderr, "FAILED: unexpected prompt: %s\n", qPrintable(invite));
        std::exit(1);
    });
    static Prompts::Script garde;
}

// Every benchmark runs offscreen, without the platform plugin's chatter.
inline void Environnement() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    Invites_gardees();
}

// True in the short mode.
inline bool Court() { return qEnvironmentVariableIsSet("TAVIREL_BENCH_COURT"); }

// The runs of a case: `n`, or at most two in the short mode.
inline int Fois(int n) { return Court() ? std::min(n, 2) : n; }

// Says what did not happen and gives the exit status of a failed benchmark.
inline int Echec(const char* quoi) {
    std::fprintf(stderr, "FAILED: %s\n", quoi);
    return 1;
}

inline double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Milliseconds of `n` runs of `f` (each after `avant`, untimed), the median; `f` gets the run's number.
inline double chrono(int n, const std::function<void(int)>& f, const std::function<void()>& avant = {}) {
    std::vector<double> t;
    n = Fois(n);
    for (int i = 0; i < n; ++i) {
        if (avant) avant();
        QElapsedTimer e;
        e.start();
        f(i);
        t.push_back(double(e.nsecsElapsed()) / 1e6);
    }
    return mediane(t);
}

inline double chrono(int n, const std::function<void()>& f, const std::function<void()>& avant = {}) {
    return chrono(n, std::function<void(int)>([&](int) { f(); }), avant);
}

// Prints the mean microseconds of `fois` calls of `f(i)`; a returned number is kept from the optimiser.
template <typename F>
void mesure(const char* nom, int fois, F f) {
    static volatile double puits = 0;
    fois = Fois(fois);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < fois; ++i) {
        if constexpr (std::is_void_v<decltype(f(i))>) f(i);
        else puits = puits + double(f(i));
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(t1 - t0).count() / fois;
    std::printf("%-64s %12.3f us/call\n", nom, us);
}

// A picture with gradients, edges and grain, so that it compresses as a photograph does.
inline QImage Photographie(int w, int h) {
    QImage i(w, h, QImage::Format_RGB32);
    std::uint32_t graine = 12345;
    for (int y = 0; y < h; ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
        for (int x = 0; x < w; ++x) {
            graine = graine * 1664525u + 1013904223u;
            const int bruit = int(graine >> 28);
            const int disque = ((x / 97 + y / 89) & 1) * 60;
            ligne[x] = qRgb((x * 255 / w + bruit) & 255, (y * 255 / h + disque) & 255, (disque + bruit * 3) & 255);
        }
    }
    return i;
}

// That picture written as a JPEG of quality 90.
inline bool Ecrit_jpeg(const QString& chemin, int w, int h) {
    QImageWriter writer(chemin, "JPEG");
    writer.setQuality(90);
    return writer.write(Photographie(w, h));
}

// A picture with a gradient (and, with `ellipses`, outlines), so that a view of it is not flat.
inline QImage Image_test(int w, int h, bool ellipses = true) {
    QImage i(w, h, QImage::Format_RGB32);
    QPainter p(&i);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 60, 90));
    g.setColorAt(1, QColor(200, 180, 120));
    p.fillRect(i.rect(), g);
    if (ellipses)
        for (int k = 0; k < 400; ++k) p.drawEllipse((k * 997) % w, (k * 571) % h, 40, 30);
    return i;
}

// The program as it starts, its window laid out for a view of 24000 x 15000 twips inside
// (1600 x 1000 pixels).
inline void Demarre_vue_1600(const QString& dossier) {
    Etat::Demarrage_test(dossier);
    Tav& tav = *Tav::instance();
    tav.Fenetre.Width = 27180;
    tav.Fenetre.ScaleWidth = 27060;
    tav.Fenetre.Height = 17060;
    tav.Fenetre.ScaleHeight = 16060;
    tav.WindowState = 0;
    tav.Form_Resize();
    std::printf("view %d x %d pixels\n", tav.Picture1.surface().largeurPx(), tav.Picture1.surface().hauteurPx());
}

// A 4000 x 3000 test picture written in `dossier` and opened through the file menu's
// "Ouvrir Image" as a user opens it: the loader's first picture, shown and selected, what
// the measuring benchmarks draw over. The open's pause runs on a clock that does not wait.
inline bool Ouvre_image_test(const QString& dossier, bool ellipses = true) {
    const QString chemin = dossier + QStringLiteral("/image.png");
    if (!Image_test(4000, 3000, ellipses).save(chemin)) return false;
    Waits::FakeClock horloge;
    Prompts::Script script;
    script.open(chemin, QStringLiteral("Ouvrir Image"));
    Tav::instance()->MnuFIC_Click(1);
    return script.remaining() == 0 && NomImageActive == chemin && IndexImageActive == 1;
}

} // namespace Bench
