/*
 * Runs the main window from title card to end of run. The constructor builds the menus and puts
 * the title card up while the window itself stays hidden; the controls wait for ensureControls,
 * set off by the card's first paint, the first show or a caller. Once the card is gone the window
 * shows, startPractice opens the name dialog and the start buttons, and only then does
 * showTaskTypeChooser have an effect. endProgram unloads and hides the windows and emits the
 * signal on which main quits.
 */
#include "app/Form1.h"

#include "app/MainWindowTable.h"
#include "formula/FormulaPanel.h"
#include "platform/TextBox.h"
#include "platform/WindowPlace.h"
#include "shells/ShellPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

Form1::Form1(PracticeState &state, Random &random, const Clock &clock, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_random(random), m_clock(clock),
      m_windows(std::make_unique<WindowHost>(state))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("TROVELNA BRAZNIKA 1"));
    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // The menus must exist by now: the height handed over is the menu bar's size hint.
    platform::placeWindow(this, {465, 2100, 11355, 5205}, menuBar()->sizeHint().height());
    startWithAboutBox();
}

Form1::~Form1()
{
    m_ending = true;
    // The windows go with the members, after this body: no handler of theirs may run on a
    // main window that is half gone.
    disconnect(m_aboutBoxGone);
}

void Form1::setVisible(bool visible)
{
    // Built before the base class shows the window, because a child added to a visible widget
    // stays hidden until it is shown itself.
    if (visible)
        ensureControls();
    QMainWindow::setVisible(visible);
}

void Form1::ensureControls()
{
    if (m_built)
        return;
    // Set before the build, so a call that comes back here meanwhile does not build a second set.
    m_built = true;
    buildControls();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The title card comes first: the main window's controls are built once it has been painted.
    if (event->type() == QEvent::Paint && qobject_cast<Form2 *>(watched)) {
        watched->removeEventFilter(this);
        // The zero timer fires once control is back in the event loop, so the build does not hold
        // up this paint. If the controls exist by then, ensureControls does nothing.
        QTimer::singleShot(0, this, &Form1::ensureControls);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::buildControls()
{
    const platform::Controls c = platform::createControls(centralWidget(), mainWindowControls());
    m_ui.bind(c);

    // The window's accelerators must reach the menu from every box: Ctrl+Z and Ctrl+X are not
    // undo and cut here.
    for (QLineEdit *box : centralWidget()->findChildren<QLineEdit *>())
        platform::passAcceleratorsThrough(box);

    const auto order = mainWindowTabOrder();
    // Each call links two neighbours: 18 names make 17 links, the last from tQV1re to bQV1le.
    // Comparing i + 1 with size(), not i with size() - 1, keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(qobject_cast<QWidget *>(c.value(QString::fromUtf8(order[i]))),
                    qobject_cast<QWidget *>(c.value(QString::fromUtf8(order[i + 1]))));

    connect(m_ui.bQV1z, &QPushButton::clicked, this, &Form1::showTaskTypeChooser);
    connect(m_ui.bQV1r, &QPushButton::clicked, this, &Form1::showResults);
    FormulaPanelUi formulaUi;
    formulaUi.bind(c);
    m_formula = new FormulaPanel(formulaUi, m_state, m_random, m_clock, this);
    m_formula->connectControls();
    ShellPanelUi shellUi;
    shellUi.bind(c);
    m_shells = new ShellPanel(shellUi, m_state, m_random, m_clock, this);
    m_shells->connectControls();
}

void Form1::buildMenus()
{
    platform::Controls made;
    // Parents are looked up by name among the objects made so far, so a menu's row must precede
    // the rows in it: mBp finds mPodatki in made, while mDatoteka names no menu and goes on the
    // menu bar.
    for (const MenuRow &row : mainWindowMenus()) {
        const QString caption = QString::fromUtf8(row.caption);
        QMenu *in =
            row.menu ? qobject_cast<QMenu *>(made.value(QString::fromUtf8(row.menu))) : nullptr;
        QObject *item = nullptr;
        if (row.isMenu) {
            item = in ? in->addMenu(caption) : menuBar()->addMenu(caption);
        } else {
            Q_ASSERT(in);
            QAction *action = in->addAction(caption);
            if (row.shortcut.key() != Qt::Key_unknown)
                action->setShortcut(QKeySequence(row.shortcut));
            // Only while the main window is the active window.
            action->setShortcutContext(Qt::WindowShortcut);
            item = action;
        }
        item->setObjectName(QString::fromUtf8(row.name));
        made.insert(item->objectName(), item);
    }
    // Qualified, because Form1Ui's own bind hides this one and is for the controls, which do not
    // exist yet.
    m_ui.Form1Menus::bind(made);

    connect(m_ui.mZačni, &QAction::triggered, this, &Form1::startPractice);
    connect(m_ui.mIzhod, &QAction::triggered, this, &Form1::endProgram);
    connect(m_ui.mVizitka, &QAction::triggered, this, &Form1::showAboutBox);
    connect(m_ui.mPsistem, &QAction::triggered, this, &Form1::showPeriodicTable);
    connect(m_ui.mTiVE, &QAction::triggered, this, &Form1::showElementTable);
    connect(m_ui.mPom, &QAction::triggered, this, &Form1::showHelpIndex);
}

void Form1::startWithAboutBox()
{
    Form2 *about = m_windows->aboutBox.show();
    about->installEventFilter(this);
    m_aboutBoxGone = connect(about, &QObject::destroyed, this, [this] {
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
    // Hidden, not closed, so the card stays loaded with its button still connected. With no card
    // loaded, the main window is simply shown.
    if (Form2 *about = m_windows->aboutBox.window())
        about->hide();
    show();
}

void Form1::showAboutBox()
{
    // Asked before show() loads the card. A card still loaded keeps its earlier connection, and a
    // second one would run closeAboutBox twice for each click.
    const bool wasLoaded = m_windows->aboutBox.isLoaded();
    Form2 *about = m_windows->aboutBox.show();
    if (!wasLoaded)
        connect(about->ui.bVok, &QPushButton::clicked, this, &Form1::closeAboutBox);
}

void Form1::endProgram()
{
    // Set before unloading, or the title card's destroyed signal could bring a hidden main window
    // back.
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
    // Does not wait for the name: the lines below run with the dialog still open.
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
    // label3 loads empty and startPractice fills it, so the chooser stays shut until practice has
    // started.
    if (m_ui.label3->text().isEmpty())
        return;
    m_ui.label3->setText(QStringLiteral("Izberi vrsto nalog"));
    m_ui.Frame1->setTitle(QStringLiteral("Možnosti :"));
    m_ui.bQV1ipkf->setVisible(true);
    m_ui.bQV1dekr->setVisible(true);
    m_ui.bQV1n->setVisible(true);
    m_ui.bQV1ipkf->setEnabled(true);
    m_ui.bQV1dekr->setEnabled(true);
    for (platform::Shape *s :
         {m_ui.Shape18, m_ui.Shape19, m_ui.Shape20, m_ui.Shape21, m_ui.Shape22, m_ui.Shape23})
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
