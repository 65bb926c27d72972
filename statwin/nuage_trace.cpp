// The plot view's scatter plot: one grid column against another, each point a cross,
// with the covariance, the correlation and the least-squares line.
#include <QApplication>
#include <QTimer>
#include <cmath>
#include <exception>

#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "base/vb.h"
#include "grid/etat_grille.h"
#include "base/grilles.h"
#include "platform/prompts.h"
#include "statwin/fenhisto.h"
#include "statwin/nuage_echelle.h"
#include "statwin/series_grille.h"
#include "stats/fenstat.h"
#include "stats/series.h"

void PanneauNuage::Refus_calcul(const QString& texte) {
    // One box per user action: the plot is redrawn several times by one action, and
    // the label keeps the refusal in view anyway.
    if (refusAnnonce_) return;
    refusAnnonce_ = true;
    Prompts::msgBox(texte, Prompts::OkOnly);
    QTimer::singleShot(0, &fen(), [this] { refusAnnonce_ = false; });
}

double PanneauNuage::Min_list2(short ncol) {
    // Starts above any plotted value, so an empty list keeps 999999999, which Echelle_nuage reads
    // as an axis with no value.
    double m = 999999999;
    for (const QString& t : List2(ncol).items()) {
        const double v = Gen::Val_decimal(t);
        if (v < m) m = v;
    }
    return m;
}

double PanneauNuage::Max_list2(short ncol) {
    // Starts at 0, so a list of only negative values ends its axis at 0: -5 and -2 give an axis
    // from -5 to 0.
    double m = 0;
    for (const QString& t : List2(ncol).items()) {
        const double v = Gen::Val_decimal(t);
        if (v > m) m = v;
    }
    return m;
}

void PanneauNuage::Trace_Nuage() {
    Surface& pic = HistPicHist->surface();
    Label8->clear();
    // A 1000 by 1000 plot whose y grows upward, which holds the Echelle's span of 150 to 900.
    pic.Scale(0, 1000, 1000, 0);
    pic.ForeColor = 0;
    pic.BackColor = 0xFFFFFF;
    pic.Cls();
    pic.FontSize = 8;

    const auto points = SeriesGrille::Points(int(ColonnesAxes[0]), int(ColonnesAxes[1]));
    List2(0).Clear();
    List2(1).Clear();
    for (const auto& p : points) {
        // The lists are read back for the scale: near the largest double, 15 digits
        // would read beyond it.
        List2(0).AddItem(Vb::CStr_relisible(p.x));
        List2(1).AddItem(Vb::CStr_relisible(p.y));
    }
    // With no point, the picture stays blank after the clearing above.
    if (points.empty()) return;
    std::vector<double> X, Y;
    for (const auto& p : points) {
        X.push_back(p.x);
        Y.push_back(p.y);
    }

    // The scale comes from the lists as read back, not from X and Y.
    const auto echelle = Nuage::Echelle_nuage(Min_list2(0), Max_list2(0), Min_list2(1), Max_list2(1));
    if (!echelle) return;
    echelle_ = *echelle;
    EchelleX = echelle_.EchelleX;
    EchelleY = echelle_.EchelleY;

    try {
        for (size_t i = 0; i < X.size(); ++i) {
            // A cross of size 20 is drawn at each point's rounded plot position; the row numbers
            // count from 1 in point order.
            Trace_Croix(Vb::CInt(echelle_.X(X[i])), Vb::CInt(echelle_.Y(Y[i])), 20);
            if (CheckLgn->isChecked()) pic.Print(QString::number(i + 1));
        }
        pic.ForeColor = 0xFF;
        pic.Line(70, 70, 1050, 70);
        pic.Line(70, 70, 70, 1050);
        const QString motif = QStringLiteral("###0.0");
        auto imprime = [&pic](double x, double y, const QString& t) {
            pic.CurrentX = x;
            pic.CurrentY = y;
            pic.Print(t);
        };
        // The extremes are printed at the axes' ends, and the ticks mark 150 and 900, where the
        // smallest and largest values land.
        imprime(70, 70, Fenstat::Format_resultat(echelle_.minX, motif));
        imprime(830, 70, Fenstat::Format_resultat(echelle_.maxX, motif));
        imprime(0, 150, Fenstat::Format_resultat(echelle_.minY, motif));
        imprime(0, 900, Fenstat::Format_resultat(echelle_.maxY, motif));
        const long violet = Surface::QBColor(5);
        pic.Line(150, 70, 150, 50, violet);
        pic.Line(900, 70, 900, 50, violet);
        pic.Line(50, 150, 70, 150, violet);
        pic.Line(50, 900, 70, 900, violet);
    } catch (const std::exception&) {
        // The figures below are still given when a part of the drawing fails.
    }

    try {
        // Function 1 skips the covariance. Otherwise the covariance is shown even when the
        // correlation is refused.
        if (NumFonction != 1) {
            // The plot shows a refusal once per action itself, so the library stays silent.
            const Mstat::Resultat_Deux_Series c = Mstat::Covariance_Correlation(X, Y, false);
            const QString cov = Fenstat::Format_resultat(c.Element[1], FormatDecimal);
            if (!c.Refuse()) {
                const QString ro = Fenstat::Format_resultat(c.Element[2], FormatDecimal);
                Label8->setText(QStringLiteral(" Covariance = ") + cov + QLatin1Char('\n') +
                                QStringLiteral("Corrélation Ro= ") + ro);
            } else {
                Label8->setText(QStringLiteral(" Covariance = ") + cov + QLatin1Char('\n') + c.Refus);
                Refus_calcul(c.Refus);
            }
        }
        if (Check2->isChecked()) {
            const Mstat::Resultat_Deux_Series d = Mstat::Droite_Regression(X, Y, false);
            // A refused line ends the drawing, and the covariance label is already filled by then.
            if (d.Refuse()) {
                Refus_calcul(d.Refus);
                return;
            }
            // Element[1] is taken as the slope and Element[2] as the intercept.
            const Nuage::Segment droite = Nuage::Droite(echelle_, double(d.Element[1]), double(d.Element[2]));
            pic.Line(droite.x1, droite.y1, droite.x2, droite.y2);
        }
    } catch (const std::exception&) {
    }
}

void PanneauNuage::Check2_Click() { Trace_Nuage(); }
void PanneauNuage::CheckLgn_Click() { Trace_Nuage(); }

void PanneauNuage::cmdH_Click(short index) {
    // With no selected row, currentRow gives -1, so the axis gets column 0 and the box gets an
    // empty text.
    ColonnesAxes[index] = List1->currentRow() + 1;
    const int i = int(ColonnesAxes[index]) - 1;
    setTexte(Text2Hist(index), i >= 0 && i < List1->count() ? List1->item(i)->text() : QString());
}

// A change in any axis box redraws through Exec_Hist(1).
void PanneauNuage::Text2Hist_Change(short) { Exec_Hist(1); }
