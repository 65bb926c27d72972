// Times of the statistics library's laws and tests, printed per call.
#include "bench/outils_bench.h"
#include "stats/loi_normale.h"
#include "stats/loi_student.h"
#include "stats/shapiro_wilk.h"
#include "stats/test_serie.h"
#include "stats/valeur_dominante.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Bench;

namespace {

// Fills indexes 1 to n and leaves index 0 at 0.0. Each value is the sum of two fractions in [0,
// 1), so it lies in [0, 2); for i = 1 it is 37/101 + 53/97, about 0.913. Only indexes 1 onward are
// sorted.
std::vector<double> echantillon(int n) {
    std::vector<double> x(std::size_t(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) x[std::size_t(i)] = double((i * 37) % 101) / 101 + double((i * 53) % 97) / 97;
    std::sort(x.begin() + 1, x.end());
    return x;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace Mstat;
    // Over the 200000 calls, x runs from -10 to 9.9999 in steps of 1e-4. The next p stays strictly
    // inside (0, 1), from 2.5e-6 to 1 - 2.5e-6.
    mesure("Repartition_Normale, x in [-10, 10]", 200000, [](int i) { return Repartition_Normale(-10 + i * 1e-4); });
    mesure("Normale_Inverse, p in (0, 1)", 200000, [](int i) { return Normale_Inverse((i + 0.5) / 200000); });
    for (double df : {0.5, 3.0, 30.0, 1e6})
        mesure(QByteArray("Repartition_Student, df = ").append(QByteArray::number(df)).constData(), 100000,
               [df](int i) { return Repartition_Student(-20 + i * 4e-4, df); });
    for (double df : {0.5, 3.0, 30.0, 1e6})
        mesure(QByteArray("Student_Inverse, df = ").append(QByteArray::number(df)).constData(), 20000,
               [df](int i) { return Student_Inverse((i + 0.5) / 20000, df); });
    // Since i % 7 - 3 lies in -3..3, x stays within 0.3/sqrt(a) of 0.5; for a = 1e4 it runs from
    // 0.497 to 0.503. The two largest a get 200 calls instead of 5000.
    for (double a : {10.0, 1e4, 1e6, 1e8})
        mesure(QByteArray("Beta_Incomplete near the mean, a = b = ").append(QByteArray::number(a)).constData(),
               a > 1e5 ? 200 : 5000, [a](int i) { return Beta_Incomplete(0.5 + (i % 7 - 3) / std::sqrt(a) / 10, a, a); });
    for (int n : {11, 256, 5000}) {
        const std::vector<double> x = echantillon(n);
        mesure(QByteArray("Test_Shapiro_Wilk, n = ").append(QByteArray::number(n)).constData(), n > 1000 ? 200 : 5000,
               [&x, n](int) {
                   // Each call gets a fresh init, coefficients and outputs, so every timed call
                   // starts as the check below does. nearbyint rounds halves to even, so n = 11
                   // gives 6.
                   bool init = false;
                   std::vector<double> a(std::size_t(n) + 1);
                   double W = 0, pw = 0;
                   short faute = 0;
                   Test_Shapiro_Wilk(init, x, n, n, int(std::nearbyint(n / 2.0)), a, W, pw, faute);
                   return pw;
               });
        bool init = false;
        std::vector<double> a(std::size_t(n) + 1);
        double W = 0, pw = 0;
        short faute = 0;
        Test_Shapiro_Wilk(init, x, n, n, int(std::nearbyint(n / 2.0)), a, W, pw, faute);
        // The negated form !(W > 0 && W <= 1) also fails a NaN W.
        if (faute != 0 || !(W > 0 && W <= 1)) return Echec("Test_Shapiro_Wilk gave no W");
    }
    // Evenly spaced values: every gap is the smallest, the stretch loses one value a pass.
    for (int n : {255, 10000, 32767}) {
        std::vector<double> x(std::size_t(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) x[std::size_t(i)] = i;
        mesure(QByteArray("Valeur_Dominante, evenly spaced, n = ").append(QByteArray::number(n)).constData(), 20,
               [&x](int) { return Valeur_Dominante(0, x); });
        // Computed again, untimed, for the check; the values are 1 to n, so a result outside that
        // range, or NaN, fails.
        const double v = Valeur_Dominante(0, x);
        if (!(v >= 1 && v <= n)) return Echec("Valeur_Dominante gave no value of the series");
    }
    QString serie;
    // Builds 256 values of (i * 37) % 101, each followed by ";": "37;" for i = 1, "10;" for i = 3.
    for (int i = 1; i <= 256; ++i) serie += QString::number((i * 37) % 101) + ';';
    mesure("Lance_Test homogeneity, 256 values", 2000, [&serie](int) {
        // The result's size is returned as a double so that mesure keeps the call from being
        // optimised away.
        return double(Lance_Test({Code_Homogeneite, serie, false, QStringLiteral("5")}).Resultat.size());
    });
    if (Lance_Test({Code_Homogeneite, serie, false, QStringLiteral("5")}).Resultat.isEmpty())
        return Echec("Lance_Test gave no result");
    // By symmetry, the normal law gives 0.5 at 0 and Student's inverse gives 0 at 0.5; 1e-9 is the
    // tolerance.
    if (std::fabs(Repartition_Normale(0) - 0.5) > 1e-9 || std::fabs(Student_Inverse(0.5, 3)) > 1e-9)
        return Echec("a law is off at its centre");
    return 0;
}
