/*
 * The statistics window's life cycle and view layout. A single window is created on demand by
 * instance(), which runs Form_Load once. montrer_modal then runs Form_Activate before the modal
 * loop, or before a test hook that takes its place. Views are the numbered frames in stcadre:
 * Init_cadrage_frames hides them all, places and shows the one asked for, records it in vue_ and
 * resizes the window to it through dimensionner. fermeture_ is cleared at each showing, and the
 * close box, Escape and the close menu all reach Ferme_Histo, which it lets run once.
 */
#include "statwin/fenhisto.h"

#include <QCloseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "base/etat_demarrage.h"
#include "base/etat_partage.h"
#include "base/etat_programme.h"
#include "platform/programme.h"
#include "grid/etat_grille.h"
#include "base/grilles.h"
#include "base/messages.h"
#include "base/vb.h"
#include "platform/prompts.h"

namespace {
// The one loaded window, null while unloaded; instance() creates it and decharger() deletes it.
FenHisto* courante = nullptr;
// When set, montrer_modal calls this in place of exec(), so a test can drive the window with no
// user session.
std::function<void(FenHisto&)> modalHook;
} // namespace

FenHisto* FenHisto::instance() {
    if (!courante) {
        courante = new FenHisto;
        // Form_Load runs only when the window is created; the work repeated at every showing is in
        // Form_Activate.
        courante->Form_Load();
    }
    return courante;
}

bool FenHisto::charge() { return courante != nullptr; }

void FenHisto::decharger() {
    // Deleting a null pointer does nothing, so unloading twice in a row is harmless.
    delete courante;
    courante = nullptr;
}

void FenHisto::setModalHook(std::function<void(FenHisto&)> hook) { modalHook = std::move(hook); }

FenHisto::FenHisto() {
    setWindowTitle(QStringLiteral("Quenlor"));
    setModal(true);
    // The designed geometry is laid out for small captions.
    QFont police = font();
    police.setPointSize(8);
    setFont(police);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    barre_ = new QMenuBar(this);
    // setMenuBar puts the bar above the view area, with the status label added below it.
    disposition->setMenuBar(barre_);
    zone_ = new QWidget(this);
    disposition->addWidget(zone_);
    StatusBar2 = new QLabel(this);
    StatusBar2->setFrameShape(QFrame::StyledPanel);
    StatusBar2->setFrameShadow(QFrame::Sunken);
    StatusBar2->setContentsMargins(4, 1, 4, 1);
    disposition->addWidget(StatusBar2);

    // The shared panel is created first, so that the views it serves stand above it.
    static const char* titres[8] = {"", "Nuage de points", "Diagramme", "Comparaison de moyennes",
                                    "Comparaison de deux moyennes", "Loi Normale", "Loi de Student", ""};
    // Titles 0 and 7 are empty and index 0 is never created, so stcadre runs from 1 to 7.
    for (int i : {7, 1, 2, 3, 4, 5, 6}) {
        auto* cadre = new QGroupBox(QString::fromUtf8(titres[i]), zone_);
        cadre->setVisible(false);
        stcadre.ajouter(i, cadre);
    }
    // Designed sizes, before any view is laid out.
    Twips::placer(stcadre(1), 480, 240, 11412, 8700);
    Twips::placer(stcadre(2), 10, 10, 11500, 7700);
    // Frames 3 to 7 share the test-table size until a view resizes them.
    for (int i = 3; i <= 7; ++i) Twips::placer(stcadre(i), 0, 0, 6850, 4655);

    construire_menus();
    construire_nuage(*this);
    construire_diagramme(*this);
    construire_tests(*this);
    // The screen-copy button is a child of the diagram frame, so it is seen only with that view.
    cmdCopie_Ecran = new QPushButton(&stcadre(2));
    cmdCopie_Ecran->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdCopie_Ecran->setToolTip(QStringLiteral("copie d'écran"));
    Twips::placer(*cmdCopie_Ecran, 10900, 240, 450, 420);
    connect(cmdCopie_Ecran, &QPushButton::clicked, this, [this] { cmdCopie_Ecran_Click(); });
    // Starting size, 11612 by 9600 twips, before any view has been laid out.
    dimensionner(11612, 9600);
}

FenHisto::~FenHisto() {
    // The controls go while the panels that handle their signals still stand.
    const auto enfants = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : enfants) w->blockSignals(true);
    // Only direct children are collected; each one takes its own children with it when deleted.
    qDeleteAll(enfants);
}

void FenHisto::placer(int leftTwips, int topTwips) {
    Twips::setLeft(*this, leftTwips);
    Twips::setTop(*this, topTwips);
}
int FenHisto::leftTwips() const { return Twips::Left(*this); }
int FenHisto::topTwips() const { return Twips::Top(*this); }

void FenHisto::dimensionner(int largeur, int hauteur) {
    largeurTwips_ = largeur;
    hauteurTwips_ = hauteur;
    // The twips size counts the borders, caption and menu bar; the area under the menu
    // bar gets the rest, and never less than the frames shown need, a test's frame over
    // the view included, so that its result is read whole.
    int w = Twips::versPixels(largeur) - 16, h = Twips::versPixels(hauteur) - 60;
    for (const auto* cadres : {&stcadre, &FraTest})
        for (const auto& [i, cadre] : cadres->items()) {
            if (cadre->isHidden()) continue;
            w = std::max(w, cadre->geometry().right() + 8);
            h = std::max(h, cadre->geometry().bottom() + 8);
        }
    zone_->setFixedSize(w, h);
    // Activating the layout and resizing to its hint lets the dialog shrink as well as grow to the
    // new fixed area.
    layout()->activate();
    resize(sizeHint());
}

void FenHisto::montrer_modal() {
    // Cleared so that the close routine runs again for this showing.
    fermeture_ = false;
    Form_Activate();
    // With a hook, exec() is skipped, and the window stays shown until the hook or the test closes
    // it.
    if (modalHook) {
        modalHook(*this);
        return;
    }
    exec();
}

void FenHisto::Form_Load() { M_init(); }

void FenHisto::Form_Activate() {
    RAZ_Choix();
    placer(3500, 2000);
    // StatDef picks the opening view. 1 and 2 both open the plot, with ModeHisto 0 or -1. 3 opens
    // the diagram and refreshes it through MText4_Change. 4 opens the mean test. Any other value
    // leaves every view hidden.
    switch (StatDef) {
    case 1:
        Init_cadrage_frames(1);
        ModeHisto = 0;
        break;
    case 2:
        Init_cadrage_frames(1);
        ModeHisto = -1;
        break;
    case 3:
        Init_cadrage_frames(2);
        MText4_Change();
        break;
    case 4:
        Init_cadrage_frames(3);
        break;
    default:
        break;
    }
    Charge_entetes();
    // The extract option is only turned on here, never off, so it stays enabled once an extract
    // list has been seen.
    if (!ExtraitListe.isEmpty()) MOption1(3).setEnabled(true);
    MCheck1(0).setChecked(false);
    if (AutoPdms) MCheck1(0).setChecked(true);
    PremierTexte = -1;
    CompteurPdm = 1;

    GrilleRefP.setRow(0);
    Twips::setWidth(Histcmd(2), 750);
    ChkH(2).setEnabled(true);
    Histcmd(0).setEnabled(ChkH(0).isEnabled());

    setTexte(*Text1histo, QStringLiteral("5"));
    NbClasses = 5;
    // The plot view offers the grid's value columns, as many as it has buttons for.
    const int derniere = std::min(GrilleRef.Cols() - 4, 6);
    for (int i = 0; i <= derniere; ++i) {
        const QString titre = GrilleRefP.TextMatrix(0, i + 1);
        Histcmd(i).setText(titre);
        ChkH(i).setText(titre);
        QPalette pal = ChkH(i).palette();
        pal.setColor(QPalette::WindowText, Surface::couleur(Surface::QBColor(i + 1)));
        ChkH(i).setPalette(pal);
        List1->addItem(titre);
    }
    setTexte(*Text1histo, QStringLiteral("5"));
    NbClasses = 5;
    setValeur(*VScroll1Hist, 5);

    // Past the end of List1 an axis gets empty text, so a grid with one value column leaves the
    // second axis blank rather than failing.
    auto item = [this](int i) { return i < List1->count() ? List1->item(i)->text() : QString(); };
    ColonnesAxes[0] = 1;
    ColonnesAxes[1] = 2;
    // NumFonction 1 puts both axes on the first column, giving ColonnesAxes 1 and 1; otherwise
    // they are 1 and 2.
    if (NumFonction == 1) {
        ColonnesAxes[1] = 1;
        setTexte(Text2Hist(0), item(0));
        setTexte(Text2Hist(1), item(0));
    } else {
        setTexte(Text2Hist(0), item(0));
        setTexte(Text2Hist(1), item(1));
    }

    // ModeStatSeul 0 checks option 0 and -1 checks option 2; any other value leaves the options as
    // they were.
    if (ModeStatSeul == 0) MOption1(0).setChecked(true);
    else if (ModeStatSeul == -1) MOption1(2).setChecked(true);
    Command2(0).setVisible(false);
    Command2(1).setVisible(false);
}

void FenHisto::Form_QueryUnload(short& Cancel, short UnloadMode) {
    (void)Cancel;
    (void)UnloadMode;
    // The unload cannot be cancelled here: Cancel is never set, so the close routine always runs.
    Ferme_Histo();
}

void FenHisto::reject() {
    // A bare dialog would hide without the close routine, skipping the quit question.
    close();
}

void FenHisto::closeEvent(QCloseEvent* event) {
    // The close box runs the close routine once; the routine itself hides the window.
    if (!fermeture_) {
        short cancel = 0;
        Form_QueryUnload(cancel, 0);
    }
    // The event is accepted whether or not the routine ran, so the window always closes.
    event->accept();
}

void FenHisto::Ferme_Histo() {
    // The flag lets the routine run once per showing, however many of the close box, Escape and
    // the menu reach it.
    if (fermeture_) return;
    fermeture_ = true;
    hide();
    // Only in statistics-only mode does closing ask whether to quit; Yes ends the program with
    // code 0, and No leaves the window hidden.
    if (!ModeStatSeul) return;
    const int r = Prompts::msgBox(QStringLiteral("Quitter Quenlor?"), Prompts::YesNo | Prompts::IconQuestion,
                                  windowTitle());
    if (r == Prompts::Yes) Programme::Terminer(0);
}

// --- views

void FenHisto::RedimFrame(QGroupBox& c, const QString& caption, int height, int left, int top, int width) {
    Twips::setTop(c, top);
    Twips::setWidth(c, width);
    Twips::setLeft(c, left);
    Twips::setHeight(c, height);
    c.setTitle(caption);
}

// The caption is ignored: only the geometry is set, in the same argument order as RedimFrame.
void FenHisto::RedimPicbox(QWidget& c, const QString&, int height, int left, int top, int width) {
    Twips::setTop(c, top);
    Twips::setWidth(c, width);
    Twips::setLeft(c, left);
    Twips::setHeight(c, height);
}

void FenHisto::Masque_cadres() {
    for (int i = 1; i <= 7; ++i) stcadre(i).setVisible(false);
    // Saving the extract is then off until a view turns it back on; only views 2 and 3 do.
    Mnstat6(1).setEnabled(false);
}

void FenHisto::Init_cadrage_frames(short mode) {
    // Modes outside 1 to 6 change nothing, not even vue_; the shared panel 7 is never a view on
    // its own.
    if (mode < 1 || mode > 6) return;
    Masque_cadres();
    Twips::setLeft(MFrame1(1), 2640);
    Twips::setTop(MFrame1(1), 5160);
    QGroupBox& cadre = stcadre(mode);
    Twips::setLeft(cadre, 10);
    Twips::setTop(cadre, 10);
    switch (mode) {
    case 1:
        init_cadre_nuage();
        break;
    case 2:
        Twips::setHeight(cadre, 7700);
        Twips::setWidth(cadre, 11500);
        Mnstat6(1).setEnabled(true);
        // Frames 4, 6 and 8 get the same box, and only 4 is shown.
        for (int i : {4, 6, 8}) RedimFrame(MFrame1(i), QString(), 1300, 1400, 240, 1215);
        MFrame1(4).setVisible(true);
        break;
    case 3:
        // For view 3 the shared panel and frame 3 are stacked at the origin with nearly the same
        // size.
        RedimFrame(stcadre(7), QString(), 4600, 0, 0, 6850);
        RedimFrame(stcadre(3), QString(), 4655, 0, 0, 6852);
        Twips::setLeft(stcadre(7), 0);
        stcadre(7).setVisible(true);
        Mnstat6(1).setEnabled(true);
        break;
    case 4:
        RedimFrame(stcadre(4), QString(), 4655, 0, 0, 6850);
        stcadre(4).setVisible(true);
        Twips::setLeft(stcadre(7), 0);
        stcadre(7).setVisible(true);
        break;
    case 5:
        // For the law tables the shared panel is shown behind the smaller table frame.
        stcadre(7).setVisible(true);
        stcadre(7).setEnabled(true);
        RedimFrame(stcadre(7), QString(), 4111, 0, 0, 6850);
        Twips::setHeight(cadre, 2800);
        Twips::setWidth(cadre, 4575);
        LNTxt(3).setText(Vb::CStr(0.1));
        break;
    case 6:
        stcadre(7).setVisible(true);
        stcadre(7).setEnabled(true);
        RedimFrame(stcadre(7), QString(), 6650, 0, 0, 5295);
        RedimFrame(stcadre(3), QString(), 6650, 0, 0, 5295);
        Twips::setHeight(cadre, 2175);
        Twips::setWidth(cadre, 4575);
        StText(1).setText(Vb::CStr(0.1));
        StOptTInv(0).setChecked(true);
        break;
    }
    cadre.setVisible(true);
    vue_ = mode;
    // For view 5 the frame is 4575 by 2800 twips, so this asks for 4775 by 3700. dimensionner then
    // grows the area to the visible shared panel, which is 6850 by 4111.
    dimensionner(Twips::Width(cadre) + 200, Twips::Height(cadre) + 900);
}

void FenHisto::init_cadre_nuage() {
    // The extract image is moved to 15000, 10000 twips, beyond the plot frame's designed extent.
    Twips::setLeft(*Image_extr, 15000);
    Twips::setTop(*Image_extr, 10000);
    // The plot's French title stands in the general messages exactly as it is designed:
    // taken from there, it changes nothing in French and a language file reaches it.
    RedimFrame(stcadre(1), Lib_Langue[103], 8700, 480, 240, 11412);
    RedimFrame(*Frame1, QString(), 492, 5160, 6960, 2532);
    RedimFrame(*Frame2, QString(), 612, 8760, 3480, 1572);
    RedimFrame(*Frame3, QString(), 372, 8880, 2880, 1452);
    RedimFrame(*Frame4, QString(), 972, 120, 5900, 5532);
    RedimFrame(*Frame_extraire, QString(), 1572, 9000, 5000, 1212);
    RedimPicbox(*HistPicHist, QString(), 5580, 240, 240, 8500);
    RedimFrame(Framehist(2), QString(), 2055, 9000, 720, 1335);
    RedimFrame(Framehist(3), Lib_Langue[103], 1215, 240, 6840, 4695);
}
