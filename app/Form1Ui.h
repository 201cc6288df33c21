/*
 * Gathers the main window's control pointers in one struct, which Form1 also hands to its two
 * panels. The struct owns nothing and deletes no control. Form1 fills the menu pointers from its
 * constructor and the others in buildControls; until then they are null.
 */
#pragma once

#include "platform/Shape.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

// Typed pointers to the main window's controls, named as the design names them.
struct Form1Ui {
    // Instruction panel, start and result buttons, chooser
    platform::Shape *Shape3 = nullptr;
    QLabel *label3 = nullptr;
    QPushButton *bQV1n = nullptr;
    QPushButton *bQV1z = nullptr;
    // Loads hidden and disabled, so showing it is not enough to make it clickable.
    QPushButton *bQV1r = nullptr;
    // Parent of bQV1ipkf, bQV1dekr and Shape18 to Shape23, so hiding or disabling the frame takes
    // them with it.
    QGroupBox *Frame1 = nullptr;
    QPushButton *bQV1ipkf = nullptr;
    QPushButton *bQV1dekr = nullptr;
    // Formula panel
    platform::Shape *Shape1 = nullptr;
    QLabel *E1x = nullptr;
    QLineEdit *tNE1x = nullptr;
    QLineEdit *tSAE1x = nullptr;
    QLabel *E2x = nullptr;
    QLineEdit *tNE2x = nullptr;
    QLineEdit *tSAE2x = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QPushButton *bQV1nf = nullptr;
    QPushButton *bQV1pr = nullptr;
    // Shell panel
    platform::Shape *Shape2 = nullptr;
    QLabel *EKE = nullptr;
    QLabel *lQV1pe = nullptr;
    // Limited to 21 characters by the control table, while the four formula boxes take 2 each.
    QLineEdit *tQV1re = nullptr;
    QPushButton *bQV1le = nullptr;
    QPushButton *bQV1ne = nullptr;
    QPushButton *bQV1pr2 = nullptr;
    // Connectors: start Shape14-17, chooser Shape18-23, formula Shape4-8, shell Shape9-13
    platform::Shape *Shape4 = nullptr;
    platform::Shape *Shape5 = nullptr;
    platform::Shape *Shape6 = nullptr;
    platform::Shape *Shape7 = nullptr;
    platform::Shape *Shape8 = nullptr;
    platform::Shape *Shape9 = nullptr;
    platform::Shape *Shape10 = nullptr;
    platform::Shape *Shape11 = nullptr;
    platform::Shape *Shape12 = nullptr;
    platform::Shape *Shape13 = nullptr;
    platform::Shape *Shape14 = nullptr;
    platform::Shape *Shape15 = nullptr;
    platform::Shape *Shape16 = nullptr;
    platform::Shape *Shape17 = nullptr;
    platform::Shape *Shape18 = nullptr;
    platform::Shape *Shape19 = nullptr;
    platform::Shape *Shape20 = nullptr;
    platform::Shape *Shape21 = nullptr;
    platform::Shape *Shape22 = nullptr;
    platform::Shape *Shape23 = nullptr;
    // Menu bar
    QMenu *mDatoteka = nullptr;
    QAction *mZačni = nullptr;
    QAction *mIzhod = nullptr;
    QMenu *mPodatki = nullptr;
    // A submenu inside mPodatki, not an entry of the menu bar; it holds mPsistem and mTiVE.
    QMenu *mBp = nullptr;
    QAction *mPsistem = nullptr;
    QAction *mTiVE = nullptr;
    QAction *mVizitka = nullptr;
    QAction *mPom = nullptr;
};
