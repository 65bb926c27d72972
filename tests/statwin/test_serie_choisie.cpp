// Whatever chooses the diagram's series (the column box, the tests' column box, a paste,
// "Calcul" of a typed series, "Exemple"), the summary shown is the summary of the series
// held, under the name of that series, and the column box names it.
#include "base/etat_demarrage.h"
#include "platform/pressepapier.h"
#include "platform/prompts.h"
#include "tests/statwin/aide_statwin.h"
#include "tests/statwin/test_tests_commun.h"

namespace {

// Each gesture picks the diagram's series by a different route, and jouer maps each one to the
// widget actions a user would take.
enum Geste { CollerH, CollerV, Tape, Mesures, Colonne, ColonneTest, Exemple };

// One user action: texte is what it pastes, types or writes into a column box, and is ignored by
// Mesures and Exemple.
struct Pas {
    Geste geste;
    const char* texte;
    const char* message = nullptr;  // the message the step shows
};

// A scenario: its steps are played in order, then the summary, the value count, the column box and
// the label are checked.
struct Cas {
    const char* nom;
    std::vector<Pas> pas;
    const char* entete;  // the summary's second line; "" for no summary
    int valeurs;
    const char* boite;   // the diagram's column box
    const char* etiquette;
};

class SerieChoisie : public FenetreActive {
protected:
    // Each step gets its own Prompts::Script, so an expected message belongs to that step alone
    // and ends with it.
    void jouer(FenHisto& f, const Pas& p) {
        Prompts::Script script;
        if (p.message) script.message(QString::fromUtf8(p.message));
        switch (p.geste) {
        case CollerH:
        case CollerV: {
            // Both the paste and the typed series first select MOption1(2); CollerH then clicks
            // Command2(0) and CollerV clicks Command2(1).
            f.MOption1(2).click();
            presse.texte = QString::fromUtf8(p.texte);
            f.Command2(p.geste == CollerH ? 0 : 1).click();
            break;
        }
        case Tape:
            f.MOption1(2).click();
            f.MText3->setText(QString::fromUtf8(p.texte));
            f.MCommand3(6).click();
            break;
        case Mesures:
            f.MOption1(0).click();
            break;
        case Colonne:
            f.MText4->setText(QString::fromUtf8(p.texte));
            break;
        case ColonneTest:
            // The test frame is opened before its column box is written, so the write acts on
            // frame 3.
            f.Mnstat3_Click(3);
            f.Ttxt1(3).setText(QString::fromUtf8(p.texte));
            break;
        case Exemple:
            f.Mnstat6(5).trigger();
            break;
        }
    }
    // The paste steps set its texte before clicking a paste button.
    PressePapier::Simule presse;
};

TEST_F(SerieChoisie, LeResumeEstCeluiDeLaSerieQuIlNomme) {
    const Cas cas[] = {
        {"an empty column, then a box that names no column",
         {{CollerH, "\n1\t2\t3\n"}, {Tape, "5;6;7;"}, {Mesures, ""}, {Colonne, "abc"}}, "", 0, "abc", "entrer les données et presser 'calcul"},
        {"the tests' column box computes the column it loads",
         {{CollerV, "625\r\n"}, {Tape, "1;2;3;4;5;6;"}, {ColonneTest, "3", "nb de mesures insuffisant"}}, "col 1 : A", 1, "1", "A"},
        {"a column box below 1 comes back to the first column",
         {{CollerV, "1\t2\t3\t4\t5\t6\t7\t8\n9\t8\t7\t6\t5\t4\t3\t2\n", " 6 lignes maxi seront chargées"}, {Mesures, ""}, {Colonne, "3"}, {Colonne, "0"}}, "col 1 : A", 2, "1", "A"},
        {"a typed series is named by its source",
         {{CollerH, "1\t2\t3\n"}, {Tape, "5;6;7;8;"}}, "Texte", 4, "1", "Texte"},
        {"a typed text without a value shows nothing",
         {{CollerH, "1\t2\t3\n"}, {Tape, "5;6;7;8;"}, {Tape, "42"}}, "", 0, "1", "Texte"},
        {"the example", {{CollerH, "1\t2\t3\n"}, {Exemple, ""}}, "Exemple", 17, "1", "Exemple"},
    };
    // Every case restarts from a reset state and unloads the window at the end, so no case sees
    // the grid or window of the one before.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatPropre::TearDown();
        EtatPropre::SetUp();
        ModeStatSeul = -1;
        FenHisto& f = activer(3);
        for (const Pas& p : c.pas) jouer(f, p);
        // value(1) yields an empty string when the summary has fewer than two lines, which is why
        // "" stands for no summary.
        const QStringList resume = f.Texte_MText1().split(SautLigne);
        EXPECT_EQ(s(resume.value(1)), c.entete);
        EXPECT_EQ(f.NbValeursDiag, c.valeurs);
        EXPECT_EQ(s(f.MText4->text()), c.boite);
        EXPECT_EQ(s(f.NmColonne->text()), c.etiquette);
        FenHisto::decharger();
    }
}

} // namespace
