#pragma once
// Shared set-up of the statistics window's tests: a grid filled with known columns and
// the window loaded and activated on it.
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "base/etat_programme.h"
#include "grid/etat_grille.h"
#include "base/grilles.h"
#include "base/tav.h"
#include "grid/effacement.h"
#include "platform/pressepapier.h"
#include "platform/prompts.h"
#include "statwin/fenhisto.h"
#include "tests/common/fixture.h"
#include "base/etat_partage.h"
#include "image/etat_image.h"
#include "measure/etat_mesure.h"
#include "colour/etat_couleur.h"

// Columns of cell texts, one vector per grid column 1, 2, ...; "" is an empty cell.
// They reach the grid as the user brings a table: the spreadsheet's copy on the
// clipboard, one series a line, pasted by "table(H) =>grille" of the "Texte" source.
// The grid gets the pasted-table layout: titles "A", "B"..., then "img" and "comment".
// A window the paste had to load is closed after it, so the next showing is a new one.
inline void Remplir_grille(const std::vector<std::vector<QString>>& colonnes) {
    PressePapier::Simule presse;
    for (const auto& c : colonnes) presse.texte += QStringList(c.begin(), c.end()).join(QLatin1Char('\t')) + "\r\n";
    const bool chargee = FenHisto::charge();
    FenHisto& f = *FenHisto::instance();
    Prompts::Script script;
    if (Gen::Grille_tient_donnees()) script.message(QString(), Prompts::Yes);  // "effacer la grille ?"
    f.MOption1(2).click();
    f.Command2(0).click();
    if (!chargee) FenHisto::decharger();
}

// The segment function chosen from the functions menu, then one row recorded per drag of
// `longueurs` view units on the view, pressed, moved and released as the user does.
inline void Segments_mesures(std::initializer_list<short> longueurs) {
    Tav& tav = *Tav::instance();
    tav.MnuFonc_Click(1);
    float y = 500;
    for (short l : longueurs) {
        tav.Picture1_MouseDown(1, 0, 500, y);
        tav.Picture1_MouseMove(1, 0, 500 + l, y);
        tav.Picture1_MouseUp(1, 0, 500 + l, y);
        y += 300;
    }
}

// What `w` and its parents up to the window leave in view of `r`, a rectangle of `w`.
inline QRect Partie_visible(const QWidget& w, QRect r) {
    const QWidget* p = &w;
    for (; !p->isWindow(); p = p->parentWidget()) r = (r & p->rect()).translated(p->pos());
    return (r & p->rect()).translated(-w.mapTo(p, QPoint(0, 0)));
}

// The window as the start-up loop shows it: loaded, then activated.
class FenetreActive : public EtatPropre {
protected:
    void TearDown() override {
        FenHisto::setModalHook({});
        FenHisto::decharger();
        EtatPropre::TearDown();
    }
    FenHisto& activer(short statDef = 1) {
        StatDef = statDef;
        FenHisto* f = FenHisto::instance();
        f->placer(1000, 500);
        f->Form_Activate();
        return *f;
    }
};
