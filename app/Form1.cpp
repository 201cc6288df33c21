#include "app/Form1.h"

#include "app/MainWindowTable.h"
#include "formula/FormulaPanel.h"
#include "shells/ShellPanel.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

using platform::control;

Form1::Form1(PracticeState &state, Random &random, const Clock &clock,
             QWidget *parent)
    : QMainWindow(parent), m_state(state), m_random(random), m_clock(clock),
      m_windows(std::make_unique<WindowHost>(state))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("TROVELNA BRAZNIKA 1"));
    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    platform::placeWindow(this, {465, 2100, 11355, 5205}, menuBar()->sizeHint().height());
    startWithAboutBox();
}

Form1::~Form1()
{
    m_ending = true;
}

void Form1::setVisible(bool visible)
{
    if (visible)
        ensureControls();
    QMainWindow::setVisible(visible);
}

void Form1::ensureControls()
{
    if (m_built)
        return;
    m_built = true;
    buildControls();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The title card comes first: the main window's controls are built once it has been painted.
    if (event->type() == QEvent::Paint && qobject_cast<Form2 *>(watched)) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &Form1::ensureControls);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::buildControls()
{
    const platform::Controls c = platform::createControls(centralWidget(), mainWindowControls());
    Form1Ui &u = m_ui;
    u.Shape3 = control<platform::Shape>(c, "Shape3");
    u.label3 = control<QLabel>(c, "label3");
    u.bQV1n = control<QPushButton>(c, "bQV1n");
    u.bQV1z = control<QPushButton>(c, "bQV1z");
    u.bQV1r = control<QPushButton>(c, "bQV1r");
    u.Frame1 = control<QGroupBox>(c, "Frame1");
    u.bQV1ipkf = control<QPushButton>(c, "bQV1ipkf");
    u.bQV1dekr = control<QPushButton>(c, "bQV1dekr");
    u.Shape1 = control<platform::Shape>(c, "Shape1");
    u.E1x = control<QLabel>(c, "E1x");
    u.tNE1x = control<QLineEdit>(c, "tNE1x");
    u.tSAE1x = control<QLineEdit>(c, "tSAE1x");
    u.E2x = control<QLabel>(c, "E2x");
    u.tNE2x = control<QLineEdit>(c, "tNE2x");
    u.tSAE2x = control<QLineEdit>(c, "tSAE2x");
    u.Option1 = control<QRadioButton>(c, "Option1");
    u.Option2 = control<QRadioButton>(c, "Option2");
    u.Option3 = control<QRadioButton>(c, "Option3");
    u.bQV1nf = control<QPushButton>(c, "bQV1nf");
    u.bQV1pr = control<QPushButton>(c, "bQV1pr");
    u.Shape2 = control<platform::Shape>(c, "Shape2");
    u.EKE = control<QLabel>(c, "EKE");
    u.lQV1pe = control<QLabel>(c, "lQV1pe");
    u.tQV1re = control<QLineEdit>(c, "tQV1re");
    u.bQV1le = control<QPushButton>(c, "bQV1le");
    u.bQV1ne = control<QPushButton>(c, "bQV1ne");
    u.bQV1pr2 = control<QPushButton>(c, "bQV1pr2");
    platform::Shape **pieces[] = {&u.Shape4,  &u.Shape5,  &u.Shape6,  &u.Shape7,  &u.Shape8,
                                  &u.Shape9,  &u.Shape10, &u.Shape11, &u.Shape12, &u.Shape13,
                                  &u.Shape14, &u.Shape15, &u.Shape16, &u.Shape17, &u.Shape18,
                                  &u.Shape19, &u.Shape20, &u.Shape21, &u.Shape22, &u.Shape23};
    for (int i = 0; i < 20; ++i) {
        const QByteArray name = "Shape" + QByteArray::number(i + 4);
        *pieces[i] = control<platform::Shape>(c, name.constData());
    }

    // The window's accelerators must reach the menu from every box: Ctrl+Z and Ctrl+X are not
    // undo and cut here.
    for (QLineEdit *box : {u.tNE1x, u.tSAE1x, u.tNE2x, u.tSAE2x, u.tQV1re})
        platform::passAcceleratorsThrough(box);

    const auto order = mainWindowTabOrder();
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(c.value(QString::fromUtf8(order[i])),
                    c.value(QString::fromUtf8(order[i + 1])));

    connect(u.bQV1z, &QPushButton::clicked, this, &Form1::showTaskTypeChooser);
    connect(u.bQV1r, &QPushButton::clicked, this, &Form1::showResults);
    m_formula = new FormulaPanel(m_ui, m_state, m_random, m_clock, this);
    m_formula->connectControls();
    m_shells = new ShellPanel(m_ui, m_state, m_random, m_clock, this);
    m_shells->connectControls();
}

QAction *Form1::addCommand(QMenu *menu, const QString &name, const QString &caption,
                           const QKeySequence &shortcut)
{
    auto *action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // Only while the main window is the active window.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

void Form1::buildMenus()
{
    Form1Ui &u = m_ui;
    QMenuBar *bar = menuBar();
    u.mDatoteka = bar->addMenu(QStringLiteral("&Datoteka"));
    u.mDatoteka->setObjectName(QStringLiteral("mDatoteka"));
    u.mZačni = addCommand(u.mDatoteka, QStringLiteral("mZačni"), QStringLiteral("&Začni"),
                          QKeySequence(Qt::CTRL | Qt::Key_Z));
    u.mIzhod = addCommand(u.mDatoteka, QStringLiteral("mIzhod"), QStringLiteral("&Izhod"),
                          QKeySequence(Qt::CTRL | Qt::Key_X));
    u.mPodatki = bar->addMenu(QStringLiteral("&Podatki"));
    u.mPodatki->setObjectName(QStringLiteral("mPodatki"));
    u.mBp = u.mPodatki->addMenu(QStringLiteral("&Baza podatkov"));
    u.mBp->setObjectName(QStringLiteral("mBp"));
    u.mPsistem = addCommand(u.mBp, QStringLiteral("mPsistem"), QStringLiteral("&Periodni sistem"),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    u.mTiVE = addCommand(u.mBp, QStringLiteral("mTiVE"), QStringLiteral("&Podatki o elementih "));
    u.mVizitka = addCommand(u.mPodatki, QStringLiteral("mVizitka"), QStringLiteral("&Vizitka"));
    u.mPom = addCommand(u.mPodatki, QStringLiteral("mPom"), QStringLiteral("&Pomoč"),
                        QKeySequence(Qt::Key_F1));

    connect(u.mZačni, &QAction::triggered, this, &Form1::startPractice);
    connect(u.mIzhod, &QAction::triggered, this, &Form1::endProgram);
    connect(u.mVizitka, &QAction::triggered, this, &Form1::showAboutBox);
    connect(u.mPsistem, &QAction::triggered, this, &Form1::showPeriodicTable);
    connect(u.mTiVE, &QAction::triggered, this, &Form1::showElementTable);
    connect(u.mPom, &QAction::triggered, this, &Form1::showHelpIndex);
}

void Form1::startWithAboutBox()
{
    Form2 *about = m_windows->aboutBox.show();
    about->installEventFilter(this);
    connect(about, &QObject::destroyed, this, [this] {
        // Closed at start-up, the title card leads on to the main window as its "OK" would, so
        // the program never runs on with no window on the screen.
        if (!m_ending && isHidden())
            show();
    });
    connect(about->ui.bVok, &QPushButton::clicked, this, &Form1::closeAboutBox);
    hide();
}

void Form1::closeAboutBox()
{
    if (Form2 *about = m_windows->aboutBox.window())
        about->hide();
    show();
}

void Form1::showAboutBox()
{
    const bool wasLoaded = m_windows->aboutBox.isLoaded();
    Form2 *about = m_windows->aboutBox.show();
    if (!wasLoaded)
        connect(about->ui.bVok, &QPushButton::clicked, this, &Form1::closeAboutBox);
}

void Form1::endProgram()
{
    m_ending = true;
    m_windows->unloadAll();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow())
            w->hide();
    hide();
    emit programEnded();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The main window's close box ends the run, as "&Izhod" does.
    event->accept();
    endProgram();
}

void Form1::startPractice()
{
    ensureControls();
    m_windows->nameDialog.show();
    m_ui.label3->setText(QStringLiteral("Program ti bo pripravil naloge iz kemije"));
    m_ui.bQV1z->setVisible(true);
    m_ui.bQV1r->setVisible(true);
    m_ui.Shape3->setBorderColor(platform::rgb(8, 128, 0));
    m_ui.Shape3->setBorderWidth(1);
    for (platform::Shape *s : {m_ui.Shape14, m_ui.Shape15, m_ui.Shape16, m_ui.Shape17})
        s->setVisible(true);
}

void Form1::showTaskTypeChooser()
{
    ensureControls();
    if (m_ui.label3->text().isEmpty())
        return;
    m_ui.label3->setText(QStringLiteral("Izberi vrsto nalog"));
    m_ui.Frame1->setTitle(QStringLiteral("Možnosti :"));
    m_ui.bQV1ipkf->setVisible(true);
    m_ui.bQV1dekr->setVisible(true);
    m_ui.bQV1n->setVisible(true);
    m_ui.bQV1ipkf->setEnabled(true);
    m_ui.bQV1dekr->setEnabled(true);
    for (platform::Shape *s : {m_ui.Shape18, m_ui.Shape19, m_ui.Shape20, m_ui.Shape21,
                               m_ui.Shape22, m_ui.Shape23})
        s->setVisible(true);
}

void Form1::showPeriodicTable()
{
    m_windows->periodicTable.show();
}

void Form1::showElementTable()
{
    m_windows->elementTable.show();
}

void Form1::showHelpIndex()
{
    m_windows->helpIndex.show();
}

void Form1::showResults()
{
    m_windows->results.show();
}
