#pragma once
// What the diagram view's tests share: a window opened on the diagram view, a series
// computed as the user computes typed text, and the summary's lines.
#include <QStringList>
#include <string>
#include <vector>

#include "base/etat_programme.h"
#include "grid/etat_grille.h"
#include "base/grilles.h"
#include "platform/pressepapier.h"
#include "platform/prompts.h"
#include "statwin/fenhisto.h"
#include "tests/statwin/aide_statwin.h"
#include "tests/common/fixture.h"
#include "base/etat_partage.h"
#include "image/etat_image.h"
#include "measure/etat_mesure.h"
#include "colour/etat_couleur.h"

class DiagrammeTest : public EtatPropre {
protected:
    void TearDown() override {
        FenHisto::decharger();
        EtatPropre::TearDown();
    }
    // The window loaded and activated on the diagram view.
    FenHisto& ouvrir() {
        StatDef = 3;
        FenHisto& f = *FenHisto::instance();
        f.Form_Activate();
        return f;
    }
    // Types a series and presses "Calcul" of the "texte" frame.
    static void calculer(FenHisto& f, const QString& serie) {
        f.MText3->setText(serie);
        f.MCommand3_Click(6);
    }
    // The summary's lines, without the date line.
    static QStringList resume(const FenHisto& f) {
        QStringList l = f.Texte_MText1().split(QStringLiteral("\r\n"));
        if (!l.isEmpty()) l.removeFirst();
        return l;
    }
    // The grid's rows cleared as a copy without line end pasted by "table(V)=>grille"
    // leaves it: the titles of its one line, no row.
    static void Grille_sans_ligne(FenHisto& f) {
        PressePapier::Simule presse;
        presse.texte = QStringLiteral("A");
        Prompts::Script script;
        script.message(QString(), Prompts::Yes);  // "effacer la grille ?"
        f.MOption1(2).click();
        f.Command2(1).click();
    }
};

// The built-in example series, and its 17 values once the one after the last ";" is dropped.
inline const QString Exemple = QStringLiteral("5,8;5,8;6;6;6;6;6;6,2;6,2;6,2;6,2;6,2;6,5;6,5;6,5;6,5;6,8;7,5");

// Texts as standard strings, so that a failure shows them readably.
inline std::string S(const QString& q) { return Vu_en_francais(q).toStdString(); }
inline std::vector<std::string> S(const QStringList& l) {
    std::vector<std::string> v;
    for (const QString& q : l) v.push_back(S(q));
    return v;
}
