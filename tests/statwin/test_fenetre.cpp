// The statistics window's frame: the start-up loop, the views each setting opens, the
// menus that switch them, the example data and the close routine.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "base/etat_demarrage.h"
#include "platform/programme.h"
#include "base/tav.h"
#include "platform/prompts.h"
#include "tests/statwin/aide_statwin.h"
#include "base/etat_partage.h"
#include "image/etat_image.h"
#include "measure/etat_mesure.h"
#include "colour/etat_couleur.h"

namespace {

using Fenetre = FenetreActive;

// Reads the frame's own hidden flag rather than isVisible(), so a frame counts as shown even when
// the window itself was never put on screen.
bool visible(FenHisto& f, int i) { return !f.stcadre(i).isHidden(); }

// Form_Load runs the start-up loop and FenHisto::setModalHook stands in for each modal showing of
// the window. The script's answers fix the run: the first close is answered No, so the loop shows
// a fresh window; the second is answered Yes, which ends the program with code 0.
TEST_F(Fenetre, LaBouclePresenteLaFenetreNeuveJusquaOui) {
    int presentations = 0;
    Prompts::Script script;
    script.message(QStringLiteral("Tavl.dat"))  // the settings file is created on the first run
          .message(QStringLiteral("Quitter Quenlor?"), Prompts::No)
          .message(QStringLiteral("Quitter Quenlor?"), Prompts::Yes);
    FenHisto::setModalHook([&](FenHisto& f) {
        ++presentations;
        // Every presentation starts from the same position (3500, 2000 twips) and 5 classes,
        // whatever the one before changed.
        EXPECT_EQ(f.leftTwips(), 3500);
        EXPECT_EQ(f.topTwips(), 2000);
        EXPECT_EQ(f.Text1histo->text(), QStringLiteral("5"));
        EXPECT_EQ(f.NbClasses, 5);
        if (presentations == 1) {
            // The object name marks this window instance, so the next presentation can tell
            // whether it got a newly loaded window.
            f.setObjectName(QStringLiteral("premiere"));
            // The grid and extract are set while the first window is open; the second
            // presentation's List1 count of 2 and enabled MOption1(3) show that it reads them at
            // its own activation.
            Remplir_grille({{"4,5", "5"}, {"1", "2"}});
            f.Check2->setChecked(true);
            ExtraitListe = QStringLiteral("1;");
            f.Mnstat(15).trigger();
        } else {
            // Check2 was set on the first window, so finding it unchecked is a second sign that
            // the window was loaded afresh.
            EXPECT_TRUE(f.objectName().isEmpty()) << "the window must be loaded afresh";
            EXPECT_FALSE(f.Check2->isChecked());
            EXPECT_EQ(f.VueCourante(), 2);  // the default setting opens the diagram
            EXPECT_EQ(f.List1->count(), 2);
            EXPECT_TRUE(f.MOption1(3).isEnabled());
            f.close();
        }
    });
    // Form_Load returns only once the loop has ended, so every check below runs after both
    // presentations.
    Tav::instance()->Form_Load();
    EXPECT_EQ(presentations, 2);
    EXPECT_TRUE(Programme::Termine());
    EXPECT_EQ(Programme::CodeSortie(), 0);
    EXPECT_EQ(script.remaining(), 0);
    // The grids and the extract come through the close unchanged.
    EXPECT_EQ(Vu_en_francais(GrilleRef.TextMatrix(1, 1)), QStringLiteral("4,5"));
    EXPECT_EQ(GrilleRef.TextMatrix(2, 2), QStringLiteral("2"));
    EXPECT_EQ(ExtraitListe, QStringLiteral("1;"));
}

// After a No, Ferme_Histo is called again. The script still holds exactly one question, so a close
// already asked is not asked a second time.
TEST_F(Fenetre, ChaqueFermetureDemandeUneFois) {
    FenHisto& f = activer();
    Prompts::Script script;
    script.message(QStringLiteral("Quitter Quenlor?"), Prompts::No);
    f.close();
    EXPECT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].style, Prompts::YesNo | Prompts::IconQuestion);
    EXPECT_EQ(script.seen()[0].title, f.windowTitle());
    EXPECT_FALSE(Programme::Termine());
    f.Ferme_Histo();  // a second road into the close routine asks nothing more
    EXPECT_EQ(script.seen().size(), 1u);
}

TEST_F(Fenetre, EchapFermeParLaRoutineDeFermeture) {
    FenHisto& f = activer();
    f.show();
    Prompts::Script script;
    script.message(QStringLiteral("Quitter Quenlor?"), Prompts::Yes);
    // The Escape key is sent straight to the window. The Yes answer ending the program shows that
    // Escape goes through the same quit question as the menu.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &echap);
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_TRUE(Programme::Termine());
}

TEST_F(Fenetre, HorsModeStatistiqueLaFermetureNeDemandeRien) {
    FenHisto& f = activer();
    // Setting ModeStatSeul to 0 leaves statistics-only mode. There the close menu neither asks nor
    // ends the program.
    ModeStatSeul = 0;
    Prompts::Script script;
    f.Mnstat(15).trigger();
    EXPECT_TRUE(script.seen().empty());
    EXPECT_FALSE(Programme::Termine());
}

TEST_F(Fenetre, StatDefOuvreSaVue) {
    Remplir_grille({{"1", "2", "3"}, {"2", "4", "5"}});
    // StatDef 1 and 2 both open view 1 and differ only in ModeHisto (0 against -1); 3 opens view 2
    // and 4 opens view 3.
    struct Cas { short statDef, vue, modeHisto; };
    for (Cas c : {Cas{1, 1, 0}, Cas{2, 1, -1}, Cas{3, 2, 0}, Cas{4, 3, 0}}) {
        SCOPED_TRACE(c.statDef);
        FenHisto& f = activer(c.statDef);
        EXPECT_EQ(f.VueCourante(), c.vue);
        EXPECT_TRUE(visible(f, c.vue));
        for (int i = 1; i <= 6; ++i) {
            if (i != c.vue) {
                EXPECT_FALSE(visible(f, i)) << i;
            }
        }
        if (c.vue == 1) {
            EXPECT_EQ(f.ModeHisto, c.modeHisto);
            // The view-1 window is its content (11412 by 8700) plus the 200 and 900 twips that the
            // frame sizes in other views also add.
            EXPECT_EQ(f.Width(), 11412 + 200);
            EXPECT_EQ(f.Height(), 8700 + 900);
        }
        if (c.vue == 2) {
            EXPECT_EQ(f.Width(), 11700);
            EXPECT_EQ(f.Height(), 8600);
        }
        if (c.vue == 3) {
            EXPECT_TRUE(visible(f, 7));  // the comparison of a mean, not a test frame
        }
        // Each case is unloaded so that the next activer starts from a newly loaded window.
        FenHisto::decharger();
    }
}

TEST_F(Fenetre, StatDefHorsLimitesNOuvreAucuneVue) {
    for (short statDef : {short(0), short(5), short(-1)}) {
        SCOPED_TRACE(statDef);
        FenHisto& f = activer(statDef);
        EXPECT_EQ(f.VueCourante(), 0);
        for (int i = 1; i <= 7; ++i) EXPECT_FALSE(visible(f, i)) << i;
        // With no view chosen, the width stays 11612, the same figure as view 1's 11412 + 200.
        EXPECT_EQ(f.Width(), 11612);  // the designed size
        EXPECT_EQ(f.leftTwips(), 3500);
        FenHisto::decharger();
    }
}

TEST_F(Fenetre, LesMenusBasculentLesVues) {
    FenHisto& f = activer(1);
    f.Mnstat(2).trigger();
    EXPECT_EQ(f.VueCourante(), 2);
    EXPECT_TRUE(visible(f, 2));
    EXPECT_FALSE(visible(f, 1));
    // Mnstat6(1) is enabled in view 2 and disabled again on the way back to view 1.
    EXPECT_TRUE(f.Mnstat6(1).isEnabled());
    f.Mnstat(1).trigger();
    EXPECT_EQ(f.VueCourante(), 1);
    EXPECT_FALSE(visible(f, 2));
    EXPECT_FALSE(f.Mnstat6(1).isEnabled());

    // The normal-law table opens view 5 together with the shared frame 7. Its window is 4575 by
    // 2800 plus the same margins.
    f.Mnstat4(1).trigger();
    EXPECT_EQ(f.VueCourante(), 5);
    EXPECT_TRUE(visible(f, 5));
    EXPECT_TRUE(visible(f, 7));
    EXPECT_EQ(Vu_en_francais(f.LNTxt(3).text()), QStringLiteral("0,1"));
    EXPECT_EQ(f.Width(), 4575 + 200);
    EXPECT_EQ(f.Height(), 2800 + 900);

    // Opening a sub-menu only hides the shared panel.
    for (int i : {3, 4, 6, 7}) {
        SCOPED_TRACE(i);
        // Frame 7 is shown again before each sub-menu, so each aboutToShow is checked on its own
        // for hiding it.
        f.stcadre(7).setVisible(true);
        emit f.Mnstat(i).menu()->aboutToShow();
        EXPECT_FALSE(visible(f, 7));
        EXPECT_TRUE(visible(f, 5));
        EXPECT_EQ(f.VueCourante(), 5);
    }

    f.Mnstat4(2).trigger();
    EXPECT_EQ(f.VueCourante(), 6);
    EXPECT_TRUE(visible(f, 6));
    EXPECT_FALSE(visible(f, 5));
    EXPECT_EQ(Vu_en_francais(f.StText(1).text()), QStringLiteral("0,1"));
    EXPECT_TRUE(f.StOptTInv(0).isChecked());
    // The Student table (view 6) is shorter, 2175 twips of content plus 900.
    EXPECT_EQ(f.Height(), 2175 + 900);

    // The menu bar shows seven captioned entries; the captions of the first ones follow
    // the message tables, the last two are the design's.
    QStringList titres;
    // Only visible actions are counted; the captions of the first five come from the message
    // tables, so only their being non-empty is checked.
    for (QAction* a : f.barreMenus()->actions())
        if (a->isVisible()) titres << a->text();
    ASSERT_EQ(titres.size(), 7);
    for (const QString& t : titres) EXPECT_FALSE(t.isEmpty());
    EXPECT_EQ(titres[5], QStringLiteral("Options"));
    EXPECT_EQ(titres[6], QStringLiteral("Fermer Quenlor"));
}

TEST_F(Fenetre, ExempleRemplitLaVueVisible) {
    FenHisto& f = activer(3);
    // In view 2 the example series goes both into MstrData and into the typed-text box, and the
    // fixed X scale stays off.
    f.Mnstat6(5).trigger();
    EXPECT_EQ(f.MstrData, QStringLiteral("1,532;1,538;1,544;1,638;1,667;1,667;1,692;1,692;1,694;1,694;1,724;"
                                         "1,774;1,833;1,855;1,867;1,867;1,923;2"));
    EXPECT_EQ(f.MText3->text(), f.MstrData);
    EXPECT_FALSE(f.MCheck1(3).isChecked());
    FenHisto::decharger();

    FenHisto& g = activer(4);
    g.Mnstat6(5).trigger();
    // In view 3 the example fills the mean-comparison boxes instead of a series.
    EXPECT_EQ(g.Ctxt(0).text(), QStringLiteral("11,1"));
    EXPECT_EQ(g.Ctxt(1).text(), QStringLiteral("0,2464"));
    EXPECT_EQ(g.Ctxt(5).text(), QStringLiteral("11,5"));
    EXPECT_EQ(g.Ctxt(6).text(), QStringLiteral("1,25"));
    FenHisto::decharger();

    FenHisto& h = activer(1);
    const QString serie = h.MstrData, moyenne = h.Ctxt(0).text();
    // In view 1 the example menu leaves both the series and the mean as they were.
    h.Mnstat6(5).trigger();
    EXPECT_EQ(h.MstrData, serie);
    EXPECT_EQ(h.Ctxt(0).text(), moyenne);
}

TEST_F(Fenetre, ActivationOffreLesColonnesDeLaGrille) {
    Remplir_grille({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    FenHisto& f = activer(1);
    EXPECT_EQ(f.List1->count(), 3);
    // Buttons take the column letters in order; Histcmd(3) lies past the three columns and stays
    // blank.
    EXPECT_EQ(f.Histcmd(2).text(), QStringLiteral("C"));
    EXPECT_EQ(f.ChkH(1).text(), QStringLiteral("B"));
    // ChkH(1) is drawn in the same QBColor(2) used for the second column's bars.
    EXPECT_EQ(f.ChkH(1).palette().color(QPalette::WindowText), Surface::couleur(Surface::QBColor(2)));
    EXPECT_EQ(f.Histcmd(3).text(), QString());
    EXPECT_EQ(Twips::Width(f.Histcmd(2)), 750);
    EXPECT_EQ(f.ColonnesAxes[0], 1);
    EXPECT_EQ(f.ColonnesAxes[1], 2);
    EXPECT_EQ(f.Text2Hist(1).text(), QStringLiteral("B"));
    // In statistics-only mode the typed-text source is chosen and both Command2 buttons are
    // hidden.
    EXPECT_TRUE(f.MOption1(2).isChecked());  // statistics-only mode: typed text
    EXPECT_TRUE(f.Command2(0).isHidden());
    EXPECT_TRUE(f.Command2(1).isHidden());
}

TEST_F(Fenetre, SegmentsLesDeuxAxesSontLaColonneUn) {
    // For segment measures, both axes point at column 1, titled "Longueur".
    Segments_mesures({100, 200});
    FenHisto& f = activer(1);
    EXPECT_EQ(f.ColonnesAxes[0], 1);
    EXPECT_EQ(f.ColonnesAxes[1], 1);
    EXPECT_EQ(f.Text2Hist(0).text(), QStringLiteral("Longueur"));
    EXPECT_EQ(f.Text2Hist(1).text(), QStringLiteral("Longueur"));
}

TEST_F(Fenetre, LaFenetreMontreSesTraces) {
    Remplir_grille({{"1,2", "2,5", "3,1", "2,8", "2,2", "3,9", "4,1", "2,7", "3,3", "3,0", "2,9", "1,8"},
                    {"10", "14", "17", "15", "12", "22", "25", "16", "18", "17", "15", "11"}});
    FenHisto& f = activer(2);
    f.ChkH(0).setChecked(true);
    f.ChkH_Click(0);
    f.ChkH(1).setChecked(true);
    f.ChkH_Click(0);
    // The window's own rendering shows the bars of both columns.
    auto compte = [&f](long couleur) {
        const QImage vue = f.grab().toImage();
        int n = 0;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x)
                if (Surface::bgr(QColor(vue.pixel(x, y))) == couleur) ++n;
        return n;
    };
    // Over 500 pixels of each column's colour shows that both histograms are drawn, not just one.
    EXPECT_GT(compte(Surface::QBColor(1)), 500);
    EXPECT_GT(compte(Surface::QBColor(2)), 500);
    EXPECT_TRUE(f.grab().save(chemin(QStringLiteral("histogramme.png"))));
    // After switching to the scatter plot with Check2 set, red pixels appear and no first-column
    // bar colour is left.
    f.CmdHist1_Click(1);
    f.Check2->setChecked(true);
    f.Check2_Click();
    EXPECT_GT(compte(0x0000FF), 300);  // red axes and regression line
    EXPECT_EQ(compte(Surface::QBColor(1)), 0);
}

} // namespace
