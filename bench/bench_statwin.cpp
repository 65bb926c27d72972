// Times of the statistics window on its largest inputs, started as the program starts it
// (statistics only, offscreen): "Calcul" of a typed series of the diagram's 32,767 values
// up to the drawn diagram and summary, the diagram's drawing alone, and a 256 x 6 table
// pasted by rows through the clipboard and its button; beside them, a bare parse of the
// same series text, the least any reading of it costs.
#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/etat_demarrage.h"
#include "base/tav.h"
#include "grid/etat_grille.h"
#include "bench/outils_bench.h"
#include "platform/pressepapier.h"
#include "platform/prompts.h"
#include "statwin/diagramme_calcul.h"
#include "statwin/fenhisto.h"

using namespace Bench;

namespace {

// Runs of each case, the median printed; a profiler's run asks for fewer (first argument).
int Essais = 15;
// Whether "Calcul" and the paste did their work.
bool Reussi = false;

// Spore lengths in hundredths of a micron, from four species of a collection mixed:
// small (9 um), middling (22 um), long (45 um) and very long spores (70 um), each spread
// as lengths are.
class Longueurs {
public:
    int suivante() {
        const double u = uniforme();
        const double g = gauss();
        const double x = u < 0.3 ? 9 + 1.5 * g : (u < 0.6 ? 22 + 4 * g : (u < 0.85 ? 45 + 8 * g : 70 + 10 * g));
        return std::max(100, int(x * 100));
    }

private:
    std::uint64_t graine_ = 20240611;
    double uniforme() {
        graine_ = graine_ * 6364136223846793005ull + 1442695040888963407ull;
        return double(graine_ >> 11) / double(1ull << 53);
    }
    double gauss() {
        const double a = std::max(uniforme(), 1e-300), b = uniforme();
        return std::sqrt(-2 * std::log(a)) * std::cos(2 * M_PI * b);
    }
};

// Hundredths written in French decimal notation: 1237 is "12,37".
QString en_francais(int centiemes) {
    return QString::number(centiemes / 100) + QLatin1Char(',') +
           QStringLiteral("%1").arg(centiemes % 100, 2, 10, QLatin1Char('0'));
}

// The series text as a user pastes it into the series box: a value and a ";" each.
QString Serie(int n) {
    Longueurs l;
    QString s;
    for (int i = 0; i < n; ++i) s += en_francais(l.suivante()) + QLatin1Char(';');
    return s;
}

// A spreadsheet's copy of 6 rows of 256 lengths: cells parted by tabs, rows ended by CR LF.
QString Table_h() {
    Longueurs l;
    QString t;
    for (int r = 0; r < 6; ++r) {
        QStringList cellules;
        for (int c = 0; c < 256; ++c) cellules << en_francais(l.suivante());
        t += cellules.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return t;
}

// The least a reading of the series costs: split at ";", each piece read with Qt's
// locale-free conversion once its comma is a point.
double Lecture_nue(const QString& serie) {
    QString t = serie;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    double somme = 0;
    for (QStringView m : QStringView(t).split(QLatin1Char(';'), Qt::SkipEmptyParts)) somme += m.toDouble();
    return somme;
}

void Mesures(FenHisto& f) {
    f.show();
    QApplication::processEvents();
    f.Mnstat(2).trigger();
    f.MOption1(2).setChecked(true);
    QApplication::processEvents();

    const QString serie = Serie(Diagramme::ValeursMax);
    std::printf("series: %d values, %lld characters\n", int(Diagramme::ValeursMax), (long long)serie.size());

    static volatile double puits = 0;
    const double nue = chrono(Essais, [&] { puits = puits + Lecture_nue(serie); });

    // The series typed in its box, then "Calcul" up to the picture and summary on screen.
    f.MText3->setText(serie);
    QApplication::processEvents();
    const double calcul = chrono(Essais, [&] {
        f.MCommand3(6).click();
        QApplication::processEvents();
    });
    const bool calcul_ok = f.NbValeursDiag == Diagramme::ValeursMax &&
                           f.Texte_MText1().contains(QString::number(Diagramme::ValeursMax) + QStringLiteral(" données"));

    // The sticks at the resolution "pixel": values within two twips' worth of a stick's first.
    const Diagramme::Fenetre fenetre = Diagramme::Fenetre_donnees(f.ValeursDiag[1], f.ValeursDiag.back());
    const double r = (fenetre.xmax - fenetre.xmin) / Twips::Width(*f.MHistPic);
    const size_t batons = Diagramme::Batons(f.ValeursDiag, 2 * r).size();
    const double lecture = chrono(Essais, [&] { puits = puits + double(Diagramme::Analyse_serie(serie).problemes.size()); });
    const double trace = chrono(Essais, [&] {
        float y0 = 0;
        f.Trace_diagramme(y0, 0);
    });

    // The table by rows, through the clipboard and the "table(H) =>grille" button: once
    // into the empty grid, then timed over the table before, cleared with the user's consent.
    PressePapier::Simule presse;
    presse.texte = Table_h();
    Prompts::Script script;
    f.Command2(0).click();
    const double collage = chrono(
        Essais,
        [&] {
            f.Command2(0).click();
            QApplication::processEvents();
        },
        [&] { script.message(QStringLiteral(" ? "), Prompts::Yes); });
    const bool collage_ok = NbColonnesStat == 6 && NbLignesGrille == 257;
    Reussi = calcul_ok && collage_ok;

    std::printf("\n%-58s %10s\n", qPrintable(QStringLiteral("statistics window, median of %1").arg(Essais)), "ms");
    std::printf("%-58s %10.2f\n", "bare parse of the 32,767-value series text", nue);
    std::printf("%-58s %10.2f%s\n", "\"Calcul\" of it, click to diagram and summary drawn", calcul,
                calcul_ok ? "" : "  (FAILED)");
    std::printf("%-58s %10.2f\n", "  of which the series read (Diagramme::Analyse_serie)", lecture);
    std::printf("%-58s %10.2f\n", "  of which the diagram's drawing (Trace_diagramme)", trace);
    std::printf("%-58s %10.2f%s\n", "256 x 6 table pasted by rows, click to window drawn", collage,
                collage_ok ? "" : "  (FAILED)");
    std::printf("(%zu sticks in the diagram)\n", batons);
}

} // namespace

int main(int argc, char** argv) {
    Environnement();
    QApplication app(argc, argv);
    if (argc > 1) Essais = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    Essais = Fois(Essais);
    QTemporaryDir dossier;
    DossierApplication = dossier.path();
    // A first start: no settings file yet, which the user is told of.
    Prompts::Script demarrage;
    demarrage.message(QStringLiteral("Tavl.dat"), Prompts::Ok);
    FenHisto::setModalHook([](FenHisto& f) {
        Mesures(f);
        Prompts::Script quitter;
        quitter.message(QStringLiteral("Quitter"), Prompts::Yes);
        f.Ferme_Histo();
    });
    Tav::instance()->Form_Load();
    return Reussi ? 0 : Echec("\"Calcul\" or the paste did not do its work");
}
