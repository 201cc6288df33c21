/*
 * Turns clicks on the formula panel into changes of the practice state and of the controls. A new
 * task resets the boxes, draws a pair of elements and stores its codes, charges and bond type;
 * choosing an option stores the student's bond type beside them. The check then gathers the
 * captions and box texts, has them converted and judged against that state, and shows the verdict.
 * Opening the panel leaves the check disabled, so a task has to be drawn before the first check.
 */
#include "formula/FormulaPanel.h"

#include "formula/BondType.h"
#include "formula/FormulaDraw.h"
#include "formula/FormulaRules.h"
#include "platform/Rgb.h"
#include "platform/WrapButton.h"
#include "practice/PracticeState.h"

FormulaPanel::FormulaPanel(const FormulaPanelUi &ui, PracticeState &state, Random &random,
                           const Clock &clock, QObject *parent)
    : QObject(parent), m_ui(ui), m_state(state), m_random(random), m_clock(clock)
{
}

// Each call makes new connections, so it must run just once: after a second call one click would
// draw two tasks and count both.
void FormulaPanel::connectControls()
{
    connect(m_ui.bQV1ipkf, &QPushButton::clicked, this, &FormulaPanel::openFormulaPanel);
    // Not on clicked alone: what the student sees selected is what the check judges, also when
    // a screen reader selected it.
    using platform::OptionChoice;
    connect(new OptionChoice(m_ui.Option1), &OptionChoice::chosen, this,
            &FormulaPanel::chooseIonicBond);
    connect(new OptionChoice(m_ui.Option2), &OptionChoice::chosen, this,
            &FormulaPanel::choosePolarBond);
    connect(new OptionChoice(m_ui.Option3), &OptionChoice::chosen, this,
            &FormulaPanel::chooseNonpolarBond);
    connect(m_ui.bQV1n, &QPushButton::clicked, this, &FormulaPanel::showHint);
    connect(m_ui.bQV1nf, &QPushButton::clicked, this, &FormulaPanel::drawFormulaTask);
    connect(m_ui.bQV1pr, &QPushButton::clicked, this, &FormulaPanel::checkFormulaAnswer);
}

void FormulaPanel::openFormulaPanel()
{
    m_ui.Shape1->setBorderColor(platform::rgb(300, 0, 0));
    m_ui.bQV1nf->show();
    m_ui.bQV1pr->show();
    // A check waits for the next new task.
    m_ui.bQV1pr->setEnabled(false);
    m_ui.Shape4->show();
    m_ui.Shape5->show();
    m_ui.Shape6->show();
    m_ui.Shape7->show();
    m_ui.Shape8->show();
}

void FormulaPanel::chooseIonicBond()
{
    m_state.chosenBond = BondType::Ionic;
    // The ionic rules alone read the typed charges, so this choice opens the two charge boxes and
    // the other two close them.
    m_ui.tNE1x->setEnabled(true);
    m_ui.tNE2x->setEnabled(true);
}

void FormulaPanel::choosePolarBond()
{
    m_state.chosenBond = BondType::Polar;
    // A disabled box keeps its text, so a charge typed before comes back into use when the ionic
    // option is chosen again.
    m_ui.tNE1x->setEnabled(false);
    m_ui.tNE2x->setEnabled(false);
}

void FormulaPanel::chooseNonpolarBond()
{
    m_state.chosenBond = BondType::Nonpolar;
    m_ui.tNE1x->setEnabled(false);
    m_ui.tNE2x->setEnabled(false);
}

void FormulaPanel::showHint()
{
    m_ui.label3->setText(m_state.hintText);
    // The swap through spareText makes the button a toggle. With task text A and hint B, the first
    // click shows B and leaves A in hintText, so the second click shows A.
    m_state.spareText = m_state.taskText;
    m_state.taskText = m_state.hintText;
    m_state.hintText = m_state.spareText;
}

void FormulaPanel::drawFormulaTask()
{
    m_ui.Option1->setEnabled(true);
    m_ui.Option2->setEnabled(true);
    m_ui.Option3->setEnabled(true);
    m_ui.tSAE1x->setEnabled(true);
    m_ui.tSAE2x->setEnabled(true);
    m_ui.tNE1x->setEnabled(true);
    m_ui.tNE2x->setEnabled(true);
    m_ui.Shape13->hide();
    m_ui.Shape4->show();
    m_ui.Shape3->setBorderColor(platform::rgb(255, 0, 0));
    m_ui.Shape14->hide();
    m_ui.Shape15->hide();
    m_ui.Shape16->hide();
    m_ui.Shape17->hide();
    m_ui.tSAE1x->clear();
    m_ui.tSAE2x->clear();
    m_ui.tNE1x->clear();
    m_ui.tNE2x->clear();
    m_state.taskText = QStringLiteral(
        "Računalnik je izbral 2 naključna elementa in ustvaril delno kemijsko formulo. Tvoja "
        "naloga je, da izpolniš mesta za naboj obeh elementov, vpišeš število atomov vsakega "
        "elementa v tej molekuli in izbereš vrsto vezi med atomi te molekule.");
    m_state.hintText =
        QStringLiteral("Če ne veš nabojev elementov poglev v periodni sistem pod podatki.");
    m_ui.bQV1pr->setEnabled(true);
    m_ui.Shape3->setBorderWidth(4);
    m_ui.label3->setText(m_state.taskText);
    m_ui.bQV1n->setEnabled(true);
    m_ui.Option1->show();
    m_ui.Option2->show();
    m_ui.Option3->show();
    m_ui.E1x->show();
    m_ui.E2x->show();
    m_ui.tSAE1x->show();
    m_ui.tSAE2x->show();
    m_ui.tNE1x->show();
    m_ui.tNE2x->show();

    // Codes and charges are stored in draw order, but the captions may be exchanged: O drawn first
    // with S stores 130 in element1Code while E1x shows S. A rule has to pick the source that fits
    // it.
    const FormulaTask task = drawFormulaTaskCore(m_random, m_clock);
    m_state.element1Code = task.element1Code;
    m_state.element2Code = task.element2Code;
    m_state.element1Charge = task.element1Charge;
    m_state.element2Charge = task.element2Charge;
    m_state.expectedBond = task.expectedBond;
    m_ui.E1x->setText(task.captionE1x);
    m_ui.E2x->setText(task.captionE2x);
    // Counted at the draw, so a task left unchecked is counted too.
    raiseCounter(m_state.formulaTasks);
}

void FormulaPanel::checkFormulaAnswer()
{
    m_ui.bQV1r->setEnabled(true);
    m_ui.Option1->setEnabled(false);
    m_ui.Option2->setEnabled(false);
    m_ui.Option3->setEnabled(false);
    m_ui.tSAE1x->setEnabled(false);
    m_ui.tSAE2x->setEnabled(false);
    m_ui.tNE1x->setEnabled(false);
    m_ui.tNE2x->setEnabled(false);

    // The values follow the member order of FormulaTexts, charges before counts. All six are
    // strings, so a swapped pair would compile and be judged wrongly.
    const FormulaTexts texts{m_ui.E1x->text(),   m_ui.E2x->text(),    m_ui.tNE1x->text(),
                             m_ui.tNE2x->text(), m_ui.tSAE1x->text(), m_ui.tSAE2x->text()};
    // Must come before the verdict, which copies the entered counts and compares the entered
    // charges.
    convertFormulaAnswer(texts, m_state);

    switch (formulaVerdict(m_state, texts)) {
    case Verdict::BondWrong:
        // Not a verdict: nothing is counted and the hint stays at hand.
        m_ui.label3->setText(QStringLiteral("Vez v formuli si narobe označil"));
        break;
    case Verdict::Right:
        m_ui.label3->setText(QStringLiteral("Formulo si pravilno rešil."));
        m_ui.bQV1n->setEnabled(false);
        raiseCounter(m_state.formulaRight);
        break;
    case Verdict::Wrong:
        m_ui.label3->setText(QStringLiteral("Formulo si resil napačno"));
        raiseCounter(m_state.formulaWrong);
        m_ui.bQV1n->setEnabled(false);
        break;
    }
}
