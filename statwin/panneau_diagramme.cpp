// The diagram view's controls and its data sources: a grid column, the extract's
// rows, typed or pasted text; the series text and its parsing into sorted values.
#include "statwin/panneau_diagramme.h"

#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "base/etat_demarrage.h"
#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "base/gen.h"
#include "base/messages.h"
#include "base/vb.h"
#include "grid/etat_grille.h"
#include "base/grilles.h"
#include "stats/series.h"
#include "statwin/compteur.h"
#include "statwin/diagramme_calcul.h"
#include "statwin/fenhisto.h"
#include "platform/pressepapier.h"
#include "platform/prompts.h"

FenHisto& PanneauDiagramme::fen() { return static_cast<FenHisto&>(*this); }

namespace {
// A spinner beside a number box.
QScrollBar* spinner(QWidget* parent, int left, int top, int min, int max, int valeur) {
    return cree_compteur(parent, left, top, 195, 315, min, max, valeur);
}

// A whole number typed in a box, rounded half to even; any other text is the
// conversion error that the change handlers trap.
int entier(const QString& texte) {
    double v = 0;
    if (!Gen::Nombre_lu(texte, v)) throw Vb::Erreur(Vb::ErrTypeIncompatible, "type mismatch");
    return Vb::CLng(v);
}

// A bar takes a value within its range only, as the designer's bars refused others.
void regler(QScrollBar& b, int v) {
    if (v < b.minimum() || v > b.maximum()) throw Vb::Erreur(Vb::ErrArgument, "invalid property value");
    setValeur(b, v);
}

// The spinner of the grid columns runs from 1 to the result columns of the function.
void borne_colonnes(QScrollBar& b) { b.setRange(1, std::max<int>(1, NbColonnesStat)); }

// The current grid cell added to a series text. An empty cell is no value: a pasted
// series shorter than its neighbours ends at its last value, as the tests, the deciles
// and the scatter plot read it.
void Ajoute_cellule(QString& serie) {
    const QString cellule = GrilleRef.Text();
    if (!cellule.trimmed().isEmpty()) serie += cellule + QLatin1Char(';');
}

} // namespace

void PanneauDiagramme::construire_diagramme(FenHisto& f) {
    QGroupBox* cadre = &f.stcadre(2);
    static const char* titres[9] = {"entrée", "PDMS", "options graphique", "", "Mesure", "Fichier", "texte", "fichier", "Extrait"};
    for (int i = 0; i <= 8; ++i) {
        auto* g = new QGroupBox(QString::fromUtf8(titres[i]), cadre);
        MFrame1.ajouter(i, g);
    }
    MFrame1(3).setVisible(false);
    Twips::placer(MFrame1(0), 120, 240, 1215, 1300);
    // The source frames share one place: the view's layout shows "Mesure" while another
    // source's frame may still be shown there, so each frame paints its own background
    // and the upper one hides the controls of the one below.
    for (int i : {4, 6, 7, 8}) {
        Twips::placer(MFrame1(i), 1400, 240, 1215, 1300);
        MFrame1(i).setAutoFillBackground(true);
        MFrame1(i).setVisible(i == 4);
    }
    static const char* sources[4] = {"mesures", "fichier", "Texte", "Extrait"};
    for (int i = 0; i <= 3; ++i) {
        auto* o = cree<QRadioButton>(&MFrame1(0), 90, 240 + i * 255, 1050, 255, QString::fromUtf8(sources[i]));
        MOption1.ajouter(i, o);
        QObject::connect(o, &QRadioButton::toggled, &f, [this, i](bool on) { if (on) MOption1_Click(short(i)); });
    }
    // The extract is offered once an extraction has made one.
    MOption1(3).setEnabled(false);

    // "Mesure": the grid column.
    MLabel2 = cree<QLabel>(&MFrame1(4), 90, 240, 1000, 255, QStringLiteral("Colonne"));
    MText4 = cree<QLineEdit>(&MFrame1(4), 90, 510, 600, 315);
    MText4->setText(QStringLiteral("1"));
    MVScroll1 = spinner(&MFrame1(4), 720, 510, 1, 1, 1);
    MCommand3.ajouter(2, cree<QPushButton>(&MFrame1(4), 60, 900, 1095, 315, QStringLiteral("Copier")));
    // "texte": typed or pasted series.
    MCommand3.ajouter(4, cree<QPushButton>(&MFrame1(6), 60, 240, 1095, 315, QStringLiteral("Coller")));
    MCommand3.ajouter(6, cree<QPushButton>(&MFrame1(6), 60, 585, 1095, 315, QStringLiteral("Calcul")));
    Mommand3.ajouter(7, cree<QPushButton>(&MFrame1(6), 60, 930, 1095, 315, QStringLiteral("Raz")));
    // "fichier": a source with nothing behind it yet.
    MCommand3.ajouter(0, cree<QPushButton>(&MFrame1(7), 60, 240, 1095, 315, QStringLiteral("charger")));
    MCommand3.ajouter(1, cree<QPushButton>(&MFrame1(7), 60, 585, 1095, 315, QStringLiteral("Calcul")));
    MCommand3(0).setEnabled(false);
    MCommand3(1).setEnabled(false);
    // "Extrait": a column of the extract's rows.
    cree<QLabel>(&MFrame1(8), 90, 240, 1000, 255, QStringLiteral("Colonne"));
    MText4E = cree<QLineEdit>(&MFrame1(8), 90, 510, 600, 315);
    MText4E->setText(QStringLiteral("1"));
    EVScroll1 = spinner(&MFrame1(8), 720, 510, 1, 15, 1);
    MCommand3.ajouter(8, cree<QPushButton>(&MFrame1(8), 60, 900, 1095, 315, QStringLiteral("Copier")));

    for (int i : {0, 1, 2, 4, 6, 8})
        QObject::connect(&MCommand3(i), &QPushButton::clicked, &f, [this, i] { MCommand3_Click(short(i)); });
    QObject::connect(&Mommand3(7), &QPushButton::clicked, &f, [this] { Mommand3_Click(7); });
    QObject::connect(MText4, &QLineEdit::textChanged, &f, [this] { MText4_Change(); });
    QObject::connect(MVScroll1, &QScrollBar::valueChanged, &f, [this] { MVScroll1_Change(); });
    QObject::connect(MText4E, &QLineEdit::textChanged, &f, [this] { MText4E_Change(); });
    QObject::connect(EVScroll1, &QScrollBar::valueChanged, &f, [this] { EVScroll1_Change(); });

    // The picture, the column's title and the series.
    MHistPic = cree<VueSurface>(cadre, 2640, 240, 8200, 4080);
    MHistPic->MouseUp = [this](int b, int s, double x, double y) { MHistPic_MouseUp(b, s, x, y); };
    MLabel3 = cree<QLabel>(cadre, 2640, 4380, 1020, 285, QStringLiteral("Diagramme"));
    NmColonne = cree<QLabel>(cadre, 3660, 4380, 3180, 285);
    MText3 = cree<QLineEdit>(cadre, 120, 6930, 6720, 330);
    // A pasted column of thousands of values outgrows a line box's usual 32,767 characters.
    MText3->setMaxLength(std::numeric_limits<int>::max());
    MText1 = cree<QPlainTextEdit>(cadre, 6960, 4380, 3880, 2880);
    MText1->setReadOnly(true);
    MText1->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Clearing buttons "1" to "7", under the output frame.
    for (int i = 0; i <= 6; ++i) {
        auto* b = cree<QPushButton>(cadre, 120 + i * 345, 6510, 330, 315, QString::number(i + 1));
        MCommand1.ajouter(i, b);
        QObject::connect(b, &QPushButton::clicked, &f, [this, i] { MCommand1_Click(short(i)); });
    }

    construire_options(f);
    construire_pdm(f);
}

void PanneauDiagramme::M_init() {
    MstrData = QStringLiteral("5,8;5,8;6;6;6;6;6;6,2;6,2;6,2;6,2;6,2;6,5;6,5;6,5;6,5;6,8;7,5");
    MstrDataTout = MstrData;
    ValeursDiag.clear();
    NbValeursDiag = 0;
    PdmCourant = 0;
    for (double& t : TablePdm) t = 0;
    CompteurPdm = 0;
    ModeMarquagePdm = 0;
    LimiteSuivante = 0;
    EchelleXFixe = 9;
    EchelleYFixe = 50;
    NomVariable.clear();
    setMText1(QString());
    setTexte(*MText5, QStringLiteral("0"));
    MCheck1(3).setText(QStringLiteral("Ech. X fixe ") + Vb::CStr(EchelleXFixe));
    MCheck1(4).setText(QStringLiteral("Ech. Y fixe ") + Vb::CStr(EchelleYFixe));
}

void PanneauDiagramme::Cadres_source(short index) {
    FenHisto& f = fen();
    MFrame1(8).setVisible(false);
    f.Command2(0).setVisible(false);
    f.Command2(1).setVisible(false);
    // The source frames stack in one place; the output frame 5 is no source and stays.
    for (int i : {4, 6, 7, 8}) {
        Twips::setTop(MFrame1(i), Twips::Top(MFrame1(0)));
        Twips::setLeft(MFrame1(i), 1400);
        MFrame1(i).setVisible(false);
    }
    switch (index) {
    case 0:
        MFrame1(4).setVisible(true);
        break;
    case 1:
        MFrame1(7).setVisible(true);
        break;
    case 2:
        MFrame1(6).setVisible(true);
        NomVariable = QStringLiteral("X");
        f.Command2(0).setVisible(true);
        f.Command2(1).setVisible(true);
        break;
    case 3:
        MFrame1(8).setVisible(true);
        break;
    default:
        break;
    }
    borne_colonnes(*MVScroll1);
}

void PanneauDiagramme::MOption1_Click(short index) {
    Cadres_source(index);
    if (index == 0) {
        MText4_Change();
    } else if (index == 3) {
        try {
            affecte_extrait(ExtraitListe, 1);
        } catch (const std::exception&) {
            // A row the grid no longer holds leaves the series as far as it was read.
        }
        calcul_extrait();
    }
}

void PanneauDiagramme::MVScroll1_Change() { setTexte(*MText4, QString::number(MVScroll1->value())); }

void PanneauDiagramme::MText4_Change() {
    try {
        // A text that is no number names no column: what is shown stays, box aside.
        Choisit_colonne(entier(MText4->text()));
    } catch (const std::exception&) {
        // A column the grid refuses stops here silently.
    }
}

void PanneauDiagramme::Choisit_colonne(int colonne) {
    // The range first: a column typed before a paste brought it is loaded now.
    borne_colonnes(*MVScroll1);
    if (NbColonnesStat < 1) {
        // No result column: no series to show; the box keeps the number typed for the
        // table a paste will bring.
        Choisit_serie(0, QString(), Lib_Stat[16], colonne);
        return;
    }
    // The box never names a column the grid does not hold: beyond the last series it comes
    // back to it, below the first to the first.
    colonne = std::clamp(colonne, 1, MVScroll1->maximum());
    {
        const QSignalBlocker bloque(MText4);
        setTexte(*MText4, QString::number(colonne));
    }
    suitSaisie(*MVScroll1, colonne);
    QString titre;
    const QString serie = Serie_colonne(colonne, titre);
    // A column without a value asks for data; a grid without rows shows its title alone.
    const bool valeurs = serie.contains(QLatin1Char(';'));
    Choisit_serie(0, serie, valeurs || NbLignesGrille <= 1 ? titre : Lib_Stat[16], colonne);
}

QString PanneauDiagramme::Serie_colonne(int colonne, QString& titre) {
    GrilleRef.setCol(colonne);
    GrilleRef.setRow(0);
    titre = GrilleRef.Text();
    QString serie;
    for (int ligne = 1; ligne <= NbLignesGrille - 1; ++ligne) {
        GrilleRef.setRow(ligne);
        Ajoute_cellule(serie);
    }
    return serie;
}

void PanneauDiagramme::Choisit_serie(short source, const QString& serie, const QString& etiquette, int colonne) {
    // The dominant values found on the series before go with it.
    if (ModeMarquagePdm) MCommand2_Click();
    Efface_pdms();
    MFrame1(1).setTitle(QString());
    {
        // " S" kept a narrowed series of the one before; unticking it here recomputes nothing.
        const QSignalBlocker bloque(&MCheck1(6));
        MCheck1(6).setChecked(false);
    }
    if (!MOption1(source).isChecked()) {
        const QSignalBlocker bloque(&MOption1(source));
        MOption1(source).setChecked(true);
        Cadres_source(source);
    }
    MstrData = serie;
    MText3->setText(serie);
    NmColonne->setText(etiquette);
    serieChargee_ = serie;
    colonneChargee_ = colonne;
    sourceChargee_ = source;
    PremierTexte = -1;
    // Each value is followed by ";": without one the series holds none.
    if (!serie.contains(QLatin1Char(';'))) {
        Vide_diagramme();
        return;
    }
    Mcalcul0();
}

int PanneauDiagramme::Colonne_serie() const {
    return sourceChargee_ == 0 && MText3->text() == serieChargee_ ? colonneChargee_ : 0;
}

void PanneauDiagramme::Vide_diagramme() {
    MstrDataTout = MstrData;
    ValeursDiag.assign(1, 0.0);
    NbValeursDiag = 0;
    PdmCourant = 0;
    TablePdm[0] = 0;
    setMText1(QString());
    MHistPic->surface().Cls();
}

QString PanneauDiagramme::Entete_resume() const {
    switch (sourceChargee_) {
    case 2:
        return NmColonne->text();
    case 3:
        return MOption1(3).text() + QStringLiteral(" col ") + QString::number(colonneChargee_) + QStringLiteral(" : ") +
               NmColonne->text();
    default:
        return QStringLiteral("col ") + QString::number(colonneChargee_) + QStringLiteral(" : ") + NmColonne->text();
    }
}

void PanneauDiagramme::MText3_2_MstrData() { Choisit_colonne(entier(MText4->text())); }

void PanneauDiagramme::MText3_2_MstrData_test(short index) { Choisit_colonne(entier(fen().Ttxt1(index).text())); }

void PanneauDiagramme::Mcalcul0_vide() {
    if (MstrData == QLatin1String(";")) {
        MText3->clear();
        NmColonne->setText(Lib_Stat[16]);
    }
    Mcalcul0();
}

void PanneauDiagramme::EVScroll1_Change() { setTexte(*MText4E, QString::number(EVScroll1->value())); }

void PanneauDiagramme::MText4E_Change() {
    try {
        regler(*EVScroll1, entier(MText4E->text()));
        affecte_extrait(ExtraitListe, short(EVScroll1->value()));
        calcul_extrait();
    } catch (const std::exception&) {
        // A column the grid refuses stops here silently.
    }
}

void PanneauDiagramme::affecte_extrait(const QString& List_Extr, short num_col) {
    const QStringList morceaux = List_Extr.split(QLatin1Char(';'));
    std::vector<int> lignes;
    for (int i = 0; i + 1 < int(morceaux.size()); ++i) {
        // The extract holds at most 256 rows: a longer list is out of the table's bounds.
        if (i > 256) throw Vb::Erreur(Vb::ErrIndice, "subscript out of range");
        lignes.push_back(Vb::CInt(Vb::Val(morceaux[i])));
    }
    MText3->clear();
    GrilleRef.setCol(num_col);
    colonneExtrait_ = num_col;
    QString serie;
    for (int ligne : lignes) {
        GrilleRef.setRow(ligne);
        Ajoute_cellule(serie);
        MText3->setText(serie);
    }
}

void PanneauDiagramme::calcul_extrait() {
    if (Refus_depassement(MText3->text())) return;
    MHistPic->surface().Cls();
    Choisit_serie(3, MText3->text(), GrilleRef.TextMatrix(0, colonneExtrait_), colonneExtrait_);
}

void PanneauDiagramme::MText5_Change() {
    try {
        regler(MScroll1(5), Vb::CInt(10 * Gen::Val_decimal(MText5->text())));
        Mcalcul(MstrData, 0);
    } catch (const std::exception&) {
        // An origin out of the bar's range stops here silently.
    }
}

void PanneauDiagramme::MScroll1_Change(short index) {
    if (index == 5) setTexte(*MText5, Vb::CStr(MScroll1(5).value() * 0.1));
}

void PanneauDiagramme::MCommand3_Click(short index) {
    borne_colonnes(*MVScroll1);
    switch (index) {
    case 2:
        PressePapier::mettre_texte(MstrData);
        break;
    case 4: {
        QString serie = Diagramme::Texte_colle(PressePapier::texte());
        if (Diagramme::Limite_serie(serie)) Refus_longueur();
        MCheck1(3).setChecked(false);
        MText3->setText(serie);
        break;
    }
    case 6:
        ReCalcul(1);
        break;
    default:
        break;
    }
}

void PanneauDiagramme::Refus_longueur() {
    Prompts::msgBox(QString::number(Diagramme::ValeursMax) + QStringLiteral(" mesures au maximum)"), Prompts::OkOnly);
}

bool PanneauDiagramme::Refus_depassement(const QString& serie) {
    Diagramme::LectureSerie lu = Diagramme::Analyse_serie(serie);
    serieAcceptee_.reset();
    if (!lu.depassement) {
        if (lu.valeurs) serieAcceptee_ = SerieLue{serie, std::move(*lu.valeurs)};
        return false;
    }
    Prompts::msgBox(Lib_Stat[1] + Lib_Stat[2], Prompts::OkOnly);
    return true;
}

void PanneauDiagramme::Mommand3_Click(short index) {
    if (index == 7) MText3->clear();
}

void PanneauDiagramme::Mcharge_data(const QString& M1data) {
    // The text the refusal check has just read is not read again.
    std::optional<std::vector<double>> valeurs;
    if (serieAcceptee_ && serieAcceptee_->texte == M1data) valeurs = std::move(serieAcceptee_->valeurs);
    serieAcceptee_.reset();
    if (!valeurs) {
        Diagramme::LectureSerie lu = Diagramme::Analyse_serie(M1data);
        // The typed series and the extract's are refused before; a grid column may still
        // bring a number beyond the doubles: an overflow, which the callers trap.
        if (lu.depassement) throw Vb::Erreur(Vb::ErrDepassement, "Overflow");
        valeurs = std::move(lu.valeurs);
    }
    if (!valeurs) {
        // No value: none of the series before may be shown under this one.
        Vide_diagramme();
        return;
    }
    ValeursDiag = std::move(*valeurs);
    const int k = int(ValeursDiag.size()) - 1;
    Mstat::Tri_Rapide(ValeursDiag, 1, k);
    PdmCourant = MCalcul_Dominante(0, ValeursDiag);
}

double PanneauDiagramme::V(int i) const {
    if (i < 0 || i >= int(ValeursDiag.size())) throw Vb::Erreur(Vb::ErrIndice, "subscript out of range");
    return ValeursDiag[size_t(i)];
}

void PanneauDiagramme::setMText1(const QString& texte) {
    texteMText1_ = texte;
    QString affiche = texte;
    affiche.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MText1->setPlainText(affiche);
}

void PanneauDiagramme::Statut(const QString& texte) {
    if (fen().StatusBar2) fen().StatusBar2->setText(texte);
}
