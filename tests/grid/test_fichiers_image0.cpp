// "Charger la trame" of hostile screen and picture keys, and rows on a pasted picture
// carried to another session: no load loses a row or changes one without a word.
#include <gtest/gtest.h>

#include <QLocale>

#include "base/etat_programme.h"
#include "base/messages.h"
#include "platform/bytefile.h"
#include "platform/pressepapier.h"
#include "tests/grid/aide_fichiers.h"
#include "tests/measure/aide_mesure.h"

namespace {

using namespace AideMesure;

class FichiersImage0 : public AideMesure::MesureTest {
protected:
    QString calibrage_ = QStringLiteral("0,5");
    QStringList Reglages_depart() const override {
        return {QStringLiteral("CALIBRAGE = ") + calibrage_, QStringLiteral("INDPRES= VRAI")};
    }
    PressePapier::Simule presse_;
    // A fresh start of the program, with the settings' calibration given.
    void Redemarre(const char* calibrage) {
        TearDown();
        calibrage_ = QString::fromLatin1(calibrage);
        SetUp();
    }
    void Charge(const QString& p, const QStringList& messages) {
        Prompts::Script s;
        if (NbLignesGrille > 1) s.message(QStringLiteral("La table actuelle"), Prompts::Yes);
        s.open(p);
        for (const QString& m : messages) s.message(m);
        tav.MnuFIC_Click(10);
        EXPECT_EQ(s.remaining(), 0);
    }
};

// The view is 9000 units over a picture of 1000 pixels: a row of 1000 picture units reads
// 1000 x 9000 / 26458 (the picture's extent in HIMETRIC) x 0,5 = 170,08, and twice that
// when the file's view is 18000 units wide; a pasted picture of 500 pixels reads as much.
TEST_F(FichiersImage0, HostileScreenAndPictureKeysAreDamagedFieldsOrRefused) {
    const QString image = QStringLiteral("IMAGES=\r\n") + chemin(QStringLiteral("image1000.png")) + QStringLiteral("\r\n");
    struct Cas {
        const char* nom;
        QString mode, entete, cles;  // the keys before CALIBRAGE, and those after RESH
        const char* ligne;
        QStringList messages;
        const char* valeur;
        long largeur0;
    };
    const QString inconnue = Lib_Langue[250];
    const Cas cas[] = {
        {"a width the program cannot hold", "True", "", "PCTSW = 9000\r\nLARGEUR0= 81164737\r\n", "0;0;0;0;1000;0;", {inconnue, "ligne 10"}, "170,08", 0},
        {"PCTSW twice", "True", "", "PCTSW = 18000\r\nPCTSW = 18000\r\n", "0;1;0;0;1000;0;", {"résolution écran corrigée", "ligne 10"}, "340,16", 0},
        {"PCTSW before CALIBRAGE", "True", "PCTSW = 18000\r\n", "", "0;1;0;0;1000;0;", {"résolution écran corrigée"}, "340,16", 0},
        {"PCTSW 1E+300", "True", "", "PCTSW = 1E+300\r\n", "0;1;0;0;1000;0;", {"ligne 9"}, "170,08", 0},
        {"PCTSW 1E+30", "True", "", "PCTSW = 1E+30\r\n", "0;1;0;0;1000;0;", {"ligne 9"}, "170,08", 0},
        {"PCTSW 1E-300", "True", "", "PCTSW = 1E-300\r\n", "0;1;0;0;1000;0;", {"ligne 9"}, "170,08", 0},
        {"LARGEUR0 twice", "True", "", "LARGEUR0= 500\r\nLARGEUR0= 800\r\n", "0;0;0;0;1000;0;", {Lib_Langue[251], "ligne 10"}, "340,16", 500},
        {"the other resolution mode", "False", "", "", "0;1;0;0;1000;0;", {"mode de resolution incompatible"}, nullptr, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Redemarre("0,5");
        Fonction(1);
        Glisse(0, 1000, 4500, 1000);
        const QString avant = GrilleRef.TextMatrix(1, 1);
        const QString p = chemin(QStringLiteral("hostile.trm"));
        ASSERT_TRUE(ByteFile::write(p, (QStringLiteral("INDPRES=") + c.mode + "\r\nNBIMAGES= 1\r\nNBLIGNES= 1\r\nNBLGMAX =64\r\nFONCTION= 1\r\n" + c.entete +
                                        "CALIBRAGE=\r\n 0,5 \r\nRESH = 1280\r\n" + c.cles + image +
                                        "COMMENT=\r\n1;c1\r\nFIN\r\nTRAME=\r\n" + c.ligne + "\r\n").toLatin1()));
        Charge(p, c.messages);
        EXPECT_EQ(NbLignesGrille, 2);
        EXPECT_EQ(Vu_en_francais(GrilleRef.TextMatrix(1, 1)), c.valeur ? QString::fromUtf8(c.valeur) : Vu_en_francais(avant));
        EXPECT_EQ(PixelsImage0, c.largeur0);
    }
}

// Rows on a pasted picture saved with 0,25 in force, loaded after a start with 0,5: the
// file keeps the picture's width and coefficient; one written before it kept them loads
// its rows and says once that their picture's width is unknown.
TEST_F(FichiersImage0, RowsOnAPastedPictureComeBackInAnotherSession) {
    Redemarre("0,25");
    presse_.image = QImage(500, 500, QImage::Format_RGB32);
    tav.MnuFIC_Click(4);
    Fonction(1);
    Glisse(0, 1000, 4500, 1000);
    const QString valeur = GrilleRef.TextMatrix(1, 1);
    const QString p = chemin(QStringLiteral("collee.trm"));
    {
        Prompts::Script s;
        s.save(p);
        tav.MnuFIC_Click(9);
    }
    QByteArray ancien = Octets(p);
    // Written with the locale's decimal separator, as the calibration lines.
    const QByteArray separateur = QLocale().decimalPoint().toLatin1();
    EXPECT_TRUE(ancien.contains("\r\nLARGEUR0= 500\r\nCALIBRAGE0=  0" + separateur + "25 \r\nIMAGES="));
    const qsizetype debut = ancien.indexOf("LARGEUR0=");
    ancien.remove(debut, ancien.indexOf("\r\nIMAGES=") + 2 - debut);
    const QString q = chemin(QStringLiteral("ancien.trm"));
    ASSERT_TRUE(ByteFile::write(q, ancien));

    Redemarre("0,5");
    Charge(p, {});
    EXPECT_EQ(GrilleRef.TextMatrix(1, 1), valeur);
    Redemarre("0,5");
    Charge(q, {Lib_Langue[250] + SautLigne + Lib_Langue[251]});
    EXPECT_EQ(NbLignesGrille, 2);
    // Read with the settings' 0,5 (twice 0,25) and the 1000-pixel picture at hand (twice
    // the pasted 500): the two cancel, and the row reads as saved.
    EXPECT_EQ(GrilleRef.TextMatrix(1, 1), valeur);
}

// Files that cannot give picture 0's coefficient, or hold a head key after their rows, each
// loaded after a file whose picture 0 had 0,15: the rows read with the settings' 0,5 (a
// 1000-unit row, 170,08; twice that on a picture of 500 pixels) and the load says so, or
// with what the whole head gives; a second calibration block is a damaged field.
TEST_F(FichiersImage0, APictureZeroCoefficientComesFromTheFileOrIsSaidUnknown) {
    const QString tete = QStringLiteral("INDPRES=True\r\nNBIMAGES= 1\r\nNBLIGNES= 1\r\nNBLGMAX =64\r\nFONCTION= 1\r\n");
    const QString calibrage = QStringLiteral("CALIBRAGE=\r\n 0,5 \r\n");
    const QString image = QStringLiteral("IMAGES=\r\n") + chemin(QStringLiteral("image1000.png")) + QStringLiteral("\r\n");
    const QString zero = QStringLiteral("0;0;0;0;1000;0;\r\n");
    const QString un = QStringLiteral("0;1;0;0;1000;0;\r\n");
    const QString inconnu = Lib_Langue[251];
    struct Cas {
        const char* nom;
        QString avant, ligne, apres;  // the head after CALIBRAGE, the row, and what follows the rows
        QStringList messages;
        const char* valeur;
    };
    const Cas cas[] = {
        {"LARGEUR0 without CALIBRAGE0", calibrage + "LARGEUR0= 1000\r\n", zero, "", {inconnu}, "170,08"},
        {"a CALIBRAGE0 refused", calibrage + "LARGEUR0= 1000\r\nCALIBRAGE0= abc\r\n", zero, "", {inconnu, "ligne 9"}, "170,08"},
        {"neither key", calibrage, zero, "", {Lib_Langue[250] + SautLigne + inconnu}, "170,08"},
        {"LARGEUR0 and CALIBRAGE0 after the rows", calibrage, zero, "LARGEUR0= 500\r\nCALIBRAGE0= 0,5\r\n", {}, "340,16"},
        {"CALIBRAGE after the rows", "", un, calibrage, {}, "170,08"},
        {"CALIBRAGE twice", calibrage + "CALIBRAGE=\r\n 0,25 \r\n", un, "", {"ligne 8"}, "170,08"},
    };
    const QString p = chemin(QStringLiteral("image0.trm"));
    const auto Ecrit = [&](const QString& entete, const QString& ligne, const QString& apres) {
        ASSERT_TRUE(ByteFile::write(p, (tete + entete + image + "COMMENT=\r\n1;c1\r\nFIN\r\nTRAME=\r\n" + ligne + apres).toLatin1()));
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Redemarre("0,5");
        Ecrit(calibrage + "LARGEUR0= 1000\r\nCALIBRAGE0= 0,15\r\n", zero, "");
        Charge(p, {});
        EXPECT_EQ(Vu_en_francais(GrilleRef.TextMatrix(1, 1)), QStringLiteral("51,02"));
        Ecrit(c.avant, c.ligne, c.apres);
        Charge(p, c.messages);
        EXPECT_EQ(Vu_en_francais(GrilleRef.TextMatrix(1, 1)), QString::fromUtf8(c.valeur));
    }
}

// A pasted picture given its own coefficient keeps it across "maj grille" of a grid with no
// row on it yet: its first row reads the same after the next one.
TEST_F(FichiersImage0, APastedPictureKeepsItsCoefficientAcrossARefresh) {
    Fonction(1);
    Glisse(0, 1000, 4500, 1000);
    presse_.image = QImage(500, 500, QImage::Format_RGB32);
    tav.MnuFIC_Click(4);
    tav.MnuEDit_Click(4);
    tav.Bout_Click(44);
    tav.TBox(1).Text = QStringLiteral("2");
    tav.Command1_Click(0);
    tav.Mntool_Click(4);
    Glisse(0, 2000, 4500, 2000);
    const QString valeur = GrilleRef.TextMatrix(2, 1);
    tav.Mntool_Click(4);
    EXPECT_EQ(GrilleRef.TextMatrix(2, 1), valeur);
}

} // namespace
