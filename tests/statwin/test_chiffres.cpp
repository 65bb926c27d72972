// Every figure the statistics window writes has at most 15 significant digits, whatever the
// values' size. References exact in fractions: (1, 2, 3e200) with (1, 2, 3) gives 1e+200 and 0.866,
//   python3 -c "from fractions import Fraction as F; import math; x=[F(1),F(2),F(3*10**200)];
//     y=[F(1),F(2),F(3)]; mx=sum(x)/3; my=sum(y)/3; s=sum((a-mx)*(b-my) for a,b in zip(x,y));
//     print(float(s/3), math.sqrt(s*s/sum((a-mx)**2 for a in x)/sum((b-my)**2 for b in y)))"
// and by hand, (1, 2, 3e200) with itself 6e400 / 3 = 2E+400, (1, 1e39) with (1, 2) 2.5E+38 and 1.
#include <QClipboard>
#include <QGuiApplication>

#include "tests/statwin/aide_statwin.h"

namespace {

// A table pasted by rows (A, B), a series typed for the diagram, and in French: the scatter plot's
// figures (X = A, Y = B), A's histogram legend, the summary's dominant value and last notation
// line, the limits' labels and the dominant value between them; then the regression line's height
// mid-way (a fraction of the picture from its top) and two clicks around the largest value.
struct Cas {
    const char *table, *serie, *nuage, *legende, *pdm, *notation, *limites, *pdms;
    double droite, bas, haut;
};

const Cas Tableau[] = {
    {"1\t2\t3e200\r\n1\t2\t3\r\n", "1;2;3e200;", " Covariance = 1E+200\nCorrélation Ro= 0,87",
     "A :   5  classes de largeur 6E+199\r\n                  Min (1)= 1,00   Max(3)= 3E+200", " PDM  = 1,",
     "X : N=3; (1)-1,-(3E+200)", "1E+200 |4E+200 ", "3E+200", 0.381, 1e200, 4e200},
    {"1\t2\t3e200\r\n1\t2\t3e200\r\n", "1.5;1E+300;3.5;", " Covariance = 2E+400\nCorrélation Ro= 1,00",
     "A :   5  classes de largeur 6E+199\r\n                  Min (1)= 1,00   Max(3)= 3E+200", " PDM  = 1,5",
     "X : N=3; (1,5)-1,5-(1E+300)", "1E+299 |2E+300 ", "1E+300", 0.475, 1e299, 2e300},
    {"1e-250\t2e-220\r\n1e-250\t2e-220\r\n", "1e-250;2e-220;", " Covariance = 0,00\nCorrélation Ro= 1,00",
     "A :   5  classes de largeur 0,00\r\n                  Min (1)= 0,00   Max(2)= 0,00", " PDM  = ,",
     "X : N=2; (1E-250)-,-(2E-220)", ", |, ", ",", 0.475, 1e-220, 3e-220},
    {"1\t1e39\r\n1\t2\r\n", "1;1e39;", " Covariance = 2,5E+38\nCorrélation Ro= 1,00",
     "A :   5  classes de largeur 2E+38\r\n                  Min (1)= 1,00   Max(2)= 1E+39", " PDM  = 5E+38",
     "X : N=2; (1)-5E+38-(1E+39)", "5E+38 |2E+39 ", "1E+39", 0.475, 5e38, 2e39},
};

// A French expectation as the current locale writes it, printable in a failure.
std::string Attendu(const char* francais) { return Nombre_local(QString::fromUtf8(francais)).toStdString(); }

// Pixels of the colour c (-1: any but white) within fractions x1..x2 and y1..y2 (from the top) of a picture.
int Encre(const Surface& s, double x1, double x2, double y1, double y2, long c) {
    const QImage& im = s.Image();
    int n = 0;
    for (int px = int(x1 * im.width()); px < int(x2 * im.width()); ++px)
        for (int py = int(y1 * im.height()); py < int(y2 * im.height()); ++py) {
            const long p = Surface::bgr(QColor(im.pixel(px, py)));
            n += c == -1 ? p != 0xFFFFFF : p == c;
        }
    return n;
}

class Chiffres : public FenetreActive, public ::testing::WithParamInterface<std::tuple<Cas, QLocale::Language>> {};

TEST_P(Chiffres, QuinzeChiffresAuPlusEtJamaisInf) {
    const auto& [c, langue] = GetParam();
    LocaleScope locale(langue, langue == QLocale::French ? QLocale::France : QLocale::UnitedStates);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.table));
    ASSERT_TRUE(activer(1).Excel_Coller_H());
    FenHisto::decharger();
    FenHisto& f = activer(1);
    EXPECT_EQ(f.Label8->text().toStdString(), Attendu(c.nuage));
    // The X axis's largest value is written within the plot, under its axis.
    EXPECT_EQ(Encre(f.HistPicHist->surface(), 0.95, 1, 0.935, 1, -1), 0);
    f.Check2->click();  // the regression line, at its height mid-way
    EXPECT_GT(Encre(f.HistPicHist->surface(), 0.52, 0.53, c.droite - 0.01, c.droite + 0.01, 0x0000FF), 0);
    f.CmdHist1_Click(0);
    f.ChkH(0).click();
    EXPECT_EQ(f.LabelHisto->text().toStdString(), Attendu(c.legende));
    f.Mnstat_Click(2);
    f.MText3->setText(QString::fromLatin1(c.serie));
    f.MCommand3_Click(6);
    const std::string resume = f.Texte_MText1().toStdString();
    EXPECT_NE(resume.find(Attendu(c.pdm) + "\r\n"), std::string::npos) << resume;
    EXPECT_NE(resume.find(Attendu(c.notation) + "\r\n"), std::string::npos) << resume;
    // The extremes' labels keep to the diagram's ends (the dominant value's tick stands mid-way).
    EXPECT_EQ(Encre(f.MHistPic->surface(), 0.6, 0.85, 0.96, 1, -1), 0);
    f.MCommand2_Click();
    f.MHistPic_MouseUp(1, 0, c.bas, 0);
    f.MHistPic_MouseUp(1, 0, c.haut, 0);
    const QStringList limites = QString::fromUtf8(c.limites).split(QLatin1Char('|'));
    EXPECT_EQ(f.MLabel5(1).text().toStdString(), Attendu(qPrintable(limites[0])));
    EXPECT_EQ(f.MLabel5(2).text().toStdString(), Attendu(qPrintable(limites[1])));
    f.MCommand5_Click(3);
    EXPECT_EQ(f.MFrame1(1).title().toStdString(), "PDMS = " + Attendu(c.pdms));
    f.MCommand5_Click(4);
    EXPECT_NE(f.Texte_MText1().toStdString().find(" PDMS 1 = " + Attendu(c.pdms) + "\r\n"), std::string::npos);
    // The stored value's green tick, under the largest value.
    EXPECT_GT(Encre(f.MHistPic->surface(), 0.88, 0.95, 0.96, 1, 0x00FF00), 0);
}

INSTANTIATE_TEST_SUITE_P(FrancaisEtAnglais, Chiffres,
                         ::testing::Combine(::testing::ValuesIn(Tableau),
                                            ::testing::Values(QLocale::French, QLocale::English)));

} // namespace
