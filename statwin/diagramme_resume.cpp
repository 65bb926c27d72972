// The summary of the diagram's series: date, column, count, extremes, dominant
// values, deciles, median, mean, standard deviations and the two notation lines.
#include <QDateTime>
#include <cmath>

#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/vb.h"
#include "stats/fenstat.h"
#include "statwin/diagramme_calcul.h"
#include "statwin/fenhisto.h"

// V(1) and V(n) are shown as the minimum and maximum, and the median and deciles are taken by
// position, so the values are read in ascending order.
void PanneauDiagramme::Msto_texte() {
    // No value held: there is nothing to sum up.
    if (NbValeursDiag <= 0) {
        setMText1(QString());
        return;
    }
    QString texte;
    try {
        const QDateTime maintenant = QDateTime::currentDateTime();
        texte = Vb::Date_courte(maintenant.date()) + QStringLiteral(" - ") +
                Vb::Heure(maintenant.time()) + SautLigne;
        texte += Entete_resume() + SautLigne;
        const int n = NbValeursDiag;
        texte += Vb::CStr(n) + QStringLiteral(" données") + SautLigne;
        texte += QStringLiteral(" Minimum = ") + Fenstat::Format_resultat(V(1)) + SautLigne;
        texte += QStringLiteral(" Maximum = ") + Fenstat::Format_resultat(V(n)) + SautLigne;
        // On the first summary after PremierTexte was set to -1, the part so far is kept without
        // the dominant values, because Aperçu global puts Liste_pdms between the two kept parts.
        if (PremierTexte == -1) TexteResume[1] = texte;
        // A TablePdm[1] above 0 marks a stored range: the list then replaces the single value
        // TablePdm[0].
        if (TablePdm[1] > 0)
            texte += Liste_pdms();
        else
            texte += QStringLiteral(" PDM ") + QStringLiteral(" = ") +
                     Fenstat::Format_resultat(TablePdm[0], QStringLiteral("###.##")) + SautLigne;

        Mcalcul_moy_ET();
        // Zeroed so that no earlier series' deciles survive when SCdecile finds fewer than 11
        // values.
        Decile1Diag = Decile9Diag = 0;
        SCdecile();
        // Below 11 values there are no deciles to show: their places stay blank.
        const QString d1 = decilesDiag_ ? Fenstat::Format_resultat(Decile1Diag, QStringLiteral("0.##")) : QString();
        const QString d9 = decilesDiag_ ? Fenstat::Format_resultat(Decile9Diag, QStringLiteral("0.##")) : QString();
        QString fin;
        fin += QStringLiteral(" D1 = ") + d1 + SautLigne;
        fin += QStringLiteral(" D9 = ") + d9 + SautLigne;
        fin += QStringLiteral(" Médiane = ") + Fenstat::Format_resultat(MedianeDiag, QStringLiteral("0.##")) + SautLigne;
        fin += QStringLiteral(" Moyenne = ") + Fenstat::Format_resultat(MoyenneDiag, QStringLiteral("0.##")) + SautLigne;
        fin += QStringLiteral(" Ecart-type vrai = ") + Fenstat::Format_resultat(EcartTypeDiag, QStringLiteral("0.####")) +
               SautLigne;
        // Wider than a double: the estimate of a deviation near the largest doubles passes them.
        if (n >= 2)
            fin += QStringLiteral(" Ecart-type estimé = ") +
                   Fenstat::Format_resultat(std::sqrt(static_cast<long double>(n) / (n - 1)) * EcartTypeDiag,
                                            QStringLiteral("0.####")) +
                   SautLigne;
        // Shape of each notation line: name, N, then (minimum)D1-D9(maximum); the second form puts
        // the dominant value, followed by "-", between D1- and D9.
        const QString tete = NomVariable + QStringLiteral(" : ") + QStringLiteral("N=") + Vb::CStr(n) +
                             QStringLiteral("; (") + Fenstat::Format_resultat(V(1)) + QStringLiteral(")") + d1 +
                             QStringLiteral("-");
        const QString queue = d9 + QStringLiteral("(") + Fenstat::Format_resultat(V(n)) + QStringLiteral(")") + SautLigne;
        fin += QStringLiteral("Notation D1,D9 ") + SautLigne + tete + queue;
        fin += QStringLiteral("Notation D1,PDM,D9 ") + SautLigne + tete +
               Fenstat::Format_resultat(TablePdm[0], QStringLiteral("###.##")) + QStringLiteral("-") + queue;
        // The second part is kept once; PremierTexte 0 then holds both kept parts until it is set
        // to -1 again.
        if (PremierTexte == -1) {
            TexteResume[2] = fin;
            PremierTexte = 0;
        }
        texte += fin;
    } catch (const std::exception&) {
        // The summary stops where the fault arose.
    }
    setMText1(texte);
}

void PanneauDiagramme::Mcalcul_moy_ET() { Diagramme::Moyenne_ecart(ValeursDiag, MoyenneDiag, EcartTypeDiag); }

// MedianeDiag keeps its previous value when there are no values; decilesDiag_ tells Msto_texte
// whether D1 and D9 hold.
void PanneauDiagramme::SCdecile() {
    const Diagramme::Quantiles q = Diagramme::Calcul_quantiles(ValeursDiag);
    if (q.mediane_ok) MedianeDiag = q.mediane;
    decilesDiag_ = q.deciles_ok;
    if (q.deciles_ok) {
        Decile1Diag = q.d1;
        Decile9Diag = q.d9;
    }
}

// The list of dominant values is taken as it stands now, while both surrounding parts are the ones
// kept from the first summary.
void PanneauDiagramme::cmdResumeTout_Click() {
    QString texte = TexteResume[1];
    texte += Liste_pdms();
    texte += TexteResume[2];
    setMText1(texte);
    Statut(QStringLiteral("résultats relatif à l'ensemble des données"));
}
