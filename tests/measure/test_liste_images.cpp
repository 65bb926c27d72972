// The image list and its companions across the commands that rewrite them: the
// multilayer group's two lists and flags, "Effacer liste images", the width of the pasted
// picture that rows numbered 0 read with, and the image numbers a file's rows may name.
#include <functional>
#include <gtest/gtest.h>

#include "image/chargeur.h"
#include "image/services_image.h"
#include "platform/bytefile.h"
#include "platform/pressepapier.h"
#include "tests/measure/aide_calibrage.h"

namespace {

using namespace AideCalibrage;

class ListeImages : public CalibrageTest {
protected:
    // "Charger la trame" of `p`, with the messages expected.
    void Charge(const QString& p, const QStringList& messages = {}) {
        Prompts::Script s;
        if (EtapeMesure + NbLignesGrille > 2) s.message(QStringLiteral("La table actuelle"), Prompts::Yes);
        s.open(p);
        for (const QString& m : messages) s.message(m);
        tav.MnuFIC_Click(10);
        EXPECT_EQ(s.remaining(), 0);
    }
    void Sauve(const QString& p) {
        Prompts::Script s;
        s.save(p);
        tav.MnuFIC_Click(9);
    }
    void Colle(int largeur) {
        presse_.image = QImage(largeur, largeur, QImage::Format_RGB32);
        tav.MnuFIC_Click(4);
    }
    // The loader's entry `i` double-clicked.
    void Montre(int i) {
        ListIMGchar.setListIndex(i);
        tav.ListIMGchar_DblClick();
    }
    void Efface_liste() {
        Prompts::Script s;
        s.message(QStringLiteral("la liste d'images"), Prompts::Yes);
        tav.MnuCharg_Click(3);
    }
    PressePapier::Simule presse_;
};

// Three pictures (1, 0.25 and 2 microns a unit), the third alone in the group, group
// mode on: after a command that reads the list again or empties the group, the group's
// lists and flags name the same pictures, so ">" adds the third once, its entry shows
// it, and the calibration copy reaches it alone.
TEST_F(ListeImages, TheGroupKeepsItsListsAndFlagsTogether) {
    const QString rapport = chemin(QStringLiteral("rapport.csv"));
    ASSERT_TRUE(ByteFile::write(rapport, QByteArray("LISTE=\r\nN; L; img; c; \r\n1; 5,00; 1; ; \r\n; ; ; ; \r\n")));
    const std::pair<const char*, std::function<void(const QStringList&)>> commandes[] = {
        {"maj grille", [this](const QStringList&) { tav.Mntool_Click(4); }},
        {"Importer CSV",
         [&](const QStringList&) {
             Prompts::Script s;
             s.open(rapport);
             tav.MnuEDit_Click(8);
         }},
        {"Charger la trame",
         [this](const QStringList& p) {
             const QString f = chemin(QStringLiteral("trois.trm"));
             ASSERT_TRUE(ByteFile::write(f, ("NBIMAGES= 3\r\nCALIBRAGE= \r\n1\r\n0,25\r\n2\r\nIMAGES= \r\n" + p.join("\r\n") +
                                             "\r\nNBLIGNES= 0\r\nFONCTION= 1\r\nFIN\r\nTRAME= \r\n").toUtf8()));
             Charge(f);
         }},
    };
    for (const auto& [nom, commande] : commandes) {
        SCOPED_TRACE(nom);
        TearDown();
        SetUp();
        Reglages({QStringLiteral("CALIBRAGE = 0,25"), QStringLiteral("INDPRES= VRAI")});
        Image(800, 600);
        Reglages({QStringLiteral("CALIBRAGE = 2"), QStringLiteral("INDPRES= VRAI")});
        Image(1200, 900);
        const QStringList p = ListIMGchar.items();
        ASSERT_EQ(p.size(), 3);
        ListIMGchar.setSelected(2, true);
        tav.BoutMC_Click(0);
        tav.chkMC(0).Value = 1;
        tav.chkMC_Click(0);

        commande(p);
        EXPECT_EQ(Chargeur::Incoherence(), QString());
        for (int i = 0; i < 3; ++i) ListIMGchar.setSelected(i, i == 2);
        tav.BoutMC_Click(0);
        EXPECT_EQ(ListImgMC.items(), QStringList{p[2]});
        EXPECT_EQ(ListImgIdx.items(), QStringList{QStringLiteral("2")});
        EXPECT_EQ(ImageMC[1], 0);
        EXPECT_EQ(ImageMC[2], -1);
        ListImgMC.setListIndex(0);
        tav.ListImgMC_DblClick();
        EXPECT_EQ(NomImageActive, p[2]);
        Montre(0);
        {
            Prompts::Script s;
            s.message(QStringLiteral("continuer"), Prompts::Yes);
            tav.Mntool_Click(6);
        }
        EXPECT_EQ(CalibrageImage[3], 1.0);
        EXPECT_EQ(CalibrageImage[2], 0.25);
    }
}

// "Effacer liste images" takes away the picture on screen when it came from the list:
// no row is measured on it under number 0. A pasted picture stays, and its rows read back
// as shown.
TEST_F(ListeImages, ClearingTheListShowsNoPictureOfIt) {
    struct Cas {
        const char* nom;
        bool ouvre;           // a picture of the list opened after the paste
        const char* montree;  // the picture shown after the clearing: "" none, else the pasted one
        const char* ligne;    // what a drag across the view records, "" nothing
    };
    const Cas cas[] = {
        {"a picture of the list shown", true, "", ""},
        {"the pasted picture shown", false, "collee", "9000,00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Colle(500);
        if (c.ouvre) Image(1000, 750);
        Efface_liste();
        EXPECT_EQ(ListIMGchar.ListCount(), 0);
        EXPECT_EQ(NomImageActive, *c.montree ? Gen::Chemin_image_collee() : QString());
        Fonction(1);
        Glisse(0, 3000, 9000, 3000);
        EXPECT_EQ(cell(1, 1), c.ligne);
        tav.Mntool_Click(4);
        EXPECT_EQ(cell(1, 1), c.ligne);
    }
}

// Rows measured on a pasted picture read with its width when their file is loaded in
// another session, after a paste of another width there or in a session between.
TEST_F(ListeImages, RowsOfAPastedPictureKeepItsWidthInTheirFile) {
    const QString f = chemin(QStringLiteral("collee.trm"));
    for (const bool entre : {false, true}) {
        SCOPED_TRACE(entre ? "a paste in a session between" : "a paste in the session of the load");
        TearDown();
        SetUp();
        Colle(500);
        Fonction(1);
        Glisse(0, 3000, 9000, 3000);
        const std::string vu = cell(1, 1);
        QFile::remove(f);
        Sauve(f);
        TearDown();
        SetUp();
        Colle(800);
        if (entre) {
            TearDown();
            SetUp();
        }
        Charge(f);
        EXPECT_EQ(cell(1, 1), vu);
    }
}

// A row names a picture of its file or a blank place of the list, which keeps its last
// place for a picture opened afterwards: a row past it is reported as damaged and names
// none, and "Ouvrir Image" takes a sound picture.
TEST_F(ListeImages, ARowNeverFillsTheListsLastPlace) {
    struct Cas {
        int image;         // the picture the file's second row names
        int places;        // the list's places after the load
        const char* cellule;  // that row's "img" cell
        bool faute;        // the load reports the row
    };
    const Cas cas[] = {{49, 49, "49", false}, {50, 1, "0", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        TearDown();
        SetUp();
        const QString p = chemin(QStringLiteral("loin.trm"));
        const QString un = ListIMGchar.List(0);
        ASSERT_TRUE(ByteFile::write(p, QStringLiteral("NBIMAGES= 1\r\nCALIBRAGE= \r\n1\r\nIMAGES= \r\n%1\r\nNBLIGNES= 2\r\nFONCTION= 1\r\n"
                                                      "FIN\r\nTRAME= \r\n0;1;0;0;600;0;\r\n0;%2;0;0;600;0;\r\n")
                                          .arg(un)
                                          .arg(c.image)
                                          .toUtf8()));
        Charge(p, c.faute ? QStringList{QStringLiteral("loin.trm")} : QStringList{});
        EXPECT_EQ(ListIMGchar.ListCount(), c.places);
        EXPECT_EQ(cell(2, 2), c.cellule);
        Image(800, 600);
        EXPECT_EQ(IndexImageActive, c.places + 1);
    }
}

} // namespace
