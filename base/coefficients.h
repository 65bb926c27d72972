#pragma once
// The doors of the calibration coefficient. In force, a coefficient counts microns per
// unit of measured length, a unit that follows the view's width over the divisor of a
// maximised window: a resize carries the coefficients in force along. The files (the
// calibration file, the settings) keep a coefficient for the view of the program's start,
// where the settings are read, so that it gives the same microns per picture pixel in a
// window of any size or state, when it is written and when it is read.

namespace Gen {

// The width the coefficients in force count per: the view's drawable width over the divisor.
double Largeur_vue_calibree();
// The settings are read: the view now is the start's, for the whole session.
void Retient_vue_depart();
// A coefficient in force as the files keep it, and one the files keep as it is in force.
// Before the settings are read, both are the view's own. A coefficient written as the
// first gives it, with the digits that read it back, reads back through the second as
// the coefficient it was.
double Coefficient_stocke(double en_vigueur);
double Coefficient_en_vigueur(double stocke);
// A coefficient as the files write it and read it again: the double its 15 significant
// digits read. Every coefficient the program computes is held in this form from the
// moment it is computed, so that no file, refresh or reload changes a row by a digit.
double Coefficient_tenu(double coefficient);

} // namespace Gen
