#pragma once
// The calibration's own state: the panel's last step, the length of the pointing whose
// value the dialog waits for (its cell is kept by the grid, which follows its row), the
// objective standard's first measure (in picture units, which no resize changes), and the coefficient kept while the correction frame
// is open.
#include "base/etat_struct.h"

#define CHAMPS_ETAT_CALIBRAGE(X)                                                                 \
    X(short, EtapeCalibrage, 0)          /* last step of the calibration panel */                 \
    X(double, LongueurPointage, 0)       /* its length in picture units, as its record gives it */ \
    X(short, ImagePointage, 0)           /* the picture it was measured on */                     \
    X(short, EtalonPremierFait, 0)       /* the objective standard's first measure is validated */\
    X(double, EtalonLongueur, 0)         /* that measure's length in picture units */             \
    X(short, EtalonImage, 0)             /* the picture it was measured on */                     \
    X(double, EtalonValeur, 0)           /* the standard's known length typed for it */           \
    X(double, CalibrageAvantCorrection, 0) /* the coefficient when the correction frame opened */ \
    X(double, CalCorrection, 0)          /* shown by the correction step; nothing assigns it */

ETAT_GROUPE(EtatCalibrage, etat_calibrage, CHAMPS_ETAT_CALIBRAGE)
#define ETAT_INSTANCE_COURANTE etat_calibrage
CHAMPS_ETAT_CALIBRAGE(ETAT_REFERENCE_CHAMP)
#undef ETAT_INSTANCE_COURANTE
