#pragma once

#include "platform/ControlList.h"
#include "platform/Shape.h"

#include <QLabel>
#include <QPushButton>

// The results window's labels, button and the shapes of its tree, as they load. The rows'
// helpers are in ResultsWindowTable.cpp.
// clang-format off
#define RESULTS_WINDOW_CONTROLS(X)                                                                  \
    /* name, {left, top, width, height}, caption or background, text colour, font size */           \
    X(QLabel, Label1, text({120, 120, 1335, 375}, "NALOGE", green, 12))                             \
    X(QLabel, Label18, value({1800, 120, 1335, 255}, green, bold(9.75)))                            \
    X(QLabel, Label19, value({1800, 480, 1335, 255}, green, bold(9.75)))                            \
    X(QLabel, Label2, text({1800, 1200, 975, 495}, "Kemijske formule", red, 9.75))                  \
    X(QLabel, Label4, text({4920, 600, 1335, 255}, "Število nalog :", red, 8.25))                   \
    X(QLabel, Label5, text({4920, 1320, 1335, 495}, "Število pravilno rešenih nalog :", red,        \
        8.25))                                                                                      \
    X(QLabel, Label6, text({4920, 2040, 1335, 495}, "Število narobe rešenih nalog :", red, 8.25))   \
    X(QLabel, Label12, value({6360, 600, 495, 375}, red, bold(9.75)))                               \
    X(QLabel, Label13, value({6360, 1320, 495, 375}, red, bold(9.75)))                              \
    X(QLabel, Label14, value({6360, 2040, 495, 375}, red, bold(9.75)))                              \
    X(QLabel, Label3, text({1800, 3720, 1335, 495}, "Elektronska konfiguracija", blue, 9.75))       \
    X(QLabel, Label7, text({4920, 3000, 1335, 255}, "Število nalog :", blue, 8.25))                 \
    X(QLabel, Label8, text({4920, 3720, 1335, 495}, "Število pravilno rešenih nalog :", blue,       \
        8.25))                                                                                      \
    X(QLabel, Label9, text({4920, 4560, 1335, 495}, "Število narobe rešenih nalog :", blue, 8.25))  \
    X(QLabel, Label15, value({6360, 3000, 495, 375}, blue, bold(9.75)))                             \
    X(QLabel, Label16, value({6360, 3720, 495, 375}, blue, bold(9.75)))                             \
    X(QLabel, Label17, value({6360, 4560, 495, 375}, blue, bold(9.75)))                             \
    X(QLabel, Label10, text({8280, 1800, 1095, 255}, "Ocena :", green, 12))                         \
    X(QLabel, Label11, value({8400, 2280, 735, 735}, green, FontSpec{}))                            \
    X(QPushButton, Command1, {.kind = Kind::Button, .place = {8280, 3120, 975, 255},                \
        .caption = "OVEŽI"})                                                                        \
                                                                                                    \
    /* Trunk below "NALOGE" */                                                                      \
    X(platform::Shape, Shape1, piece(box, {720, 600, 135, 3375}, green))                            \
    X(platform::Shape, Shape5, piece(box, {840, 1320, 855, 255}, green))                            \
    X(platform::Shape, Shape2, piece(circle, {720, 3840, 255, 255}, green))                         \
    X(platform::Shape, Shape3, piece(box, {840, 3840, 855, 255}, green))                            \
    /* Formula branch */                                                                            \
    X(platform::Shape, Shape4, piece(box, {2880, 1440, 1095, 135}, red))                            \
    X(platform::Shape, Shape6, piece(circle, {3840, 1320, 255, 375}, red))                          \
    X(platform::Shape, Shape7, piece(box, {3960, 720, 135, 1575}, red))                             \
    X(platform::Shape, Shape8, piece(circle, {3960, 600, 255, 255}, red))                           \
    X(platform::Shape, Shape9, piece(circle, {3960, 2160, 255, 255}, red))                          \
    X(platform::Shape, Shape12, piece(box, {4080, 600, 615, 135}, red))                             \
    X(platform::Shape, Shape11, piece(box, {4080, 1440, 615, 135}, red))                            \
    X(platform::Shape, Shape10, piece(box, {4080, 2280, 615, 135}, red))                            \
    /* Shell branch */                                                                              \
    X(platform::Shape, Shape13, piece(box, {3240, 3840, 735, 135}, blue))                           \
    X(platform::Shape, Shape14, piece(circle, {3840, 3720, 255, 375}, blue))                        \
    X(platform::Shape, Shape15, piece(box, {3960, 3120, 135, 1575}, blue))                          \
    X(platform::Shape, Shape16, piece(circle, {3960, 3000, 255, 255}, blue))                        \
    X(platform::Shape, Shape17, piece(circle, {3960, 4560, 255, 255}, blue))                        \
    X(platform::Shape, Shape20, piece(box, {4080, 3000, 615, 135}, blue))                           \
    X(platform::Shape, Shape19, piece(box, {4080, 3840, 615, 135}, blue))                           \
    X(platform::Shape, Shape18, piece(box, {4080, 4680, 615, 135}, blue))                           \
    /* Collector to the grade */                                                                    \
    X(platform::Shape, Shape24, piece(box, {7080, 600, 495, 255}, green))                           \
    X(platform::Shape, Shape29, piece(box, {7080, 1440, 495, 255}, green))                          \
    X(platform::Shape, Shape28, piece(box, {7080, 2160, 495, 255}, green))                          \
    X(platform::Shape, Shape27, piece(box, {7080, 3000, 495, 255}, green))                          \
    X(platform::Shape, Shape26, piece(box, {7080, 3840, 495, 255}, green))                          \
    X(platform::Shape, Shape25, piece(box, {7080, 4680, 495, 255}, green))                          \
    X(platform::Shape, Shape23, piece(circle, {7440, 600, 255, 255}, green))                        \
    X(platform::Shape, Shape22, piece(circle, {7440, 4680, 255, 255}, green))                       \
    X(platform::Shape, Shape21, piece(box, {7560, 720, 135, 4095}, green))                          \
    X(platform::Shape, Shape30, piece(box, {7680, 2520, 495, 255}, green))
// clang-format on

// Typed pointers to the results window's controls, named as the design names them.
struct Form12Ui {
    // Gives each row a pointer, so the Label12 row becomes a QLabel pointer called Label12; they
    // may be used only after ResultsWindow has called ui.bind. The names carry the meaning:
    // computeResults writes the student's name to Label18 and Label19, the formula counts to
    // Label12 to Label14, the shell counts to Label15 to Label17 and the grade to Label11.
    // Swapping two of these names in the list would still compile but show values in the wrong
    // place. The circles round the tree's corners and must move with their bars: Shape9 ends at
    // 2160 + 255 = 2415, as Shape10 does at 2280 + 135.
    DRILL_UI_MEMBERS(RESULTS_WINDOW_CONTROLS)
};
