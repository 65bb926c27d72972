#pragma once
// The row step of the measurement-file reader: the record of a row taken from its line,
// then the row's cells rebuilt from the record by the rule of its function (lengths
// between points, counts, density surfaces, triangles, polygons).
#include <optional>

#include "grid/fichier_trm_analyse.h"

namespace Trm {

// What the row steps carry from one row to the next.
struct SuiteLignes {
    // The closed flag of the last polygon whose flag the file holds: a polygon's flag
    // lies in the record of the row after it, so the last row's own flag is never written.
    std::optional<bool> polygoneFerme;
};

// The complete rows measured on image `image` computed again from their records with its
// coefficient, as a file read back computes them.
void Recalcule_lignes_image(int image);
// The values the row under way already holds on picture `image`, after its coefficient or
// factor changed, and the lengths its computed columns will be taken from.
void Recalcule_ligne_en_cours(int image);

// Units of measured length (picture pixels times the resolution factor) per picture unit
// of the records, for picture `image` in the view as it stands: what a row's length in
// picture units is multiplied by before its coefficient. None when the view gives no scale.
std::optional<double> Unites_mesure_image(int image);

// What the recording writes in row `ligne`, by the rule a reread applies to its record:
// the value of step `etape` just recorded (0: none), and the values computed from the
// record when the row is `complete`. Functions whose rows a reread does not recompute
// (counts, polygons, colours) are left to their own recording.
void Remplit_ligne(int ligne, int etape, bool complete);

// Row `lue.rang` from its line: its record, then (with `recalcule`) its cells. False when
// a field the function needs was missing or unsound.
bool Etape_ligne(const LigneLue& lue, bool recalcule, SuiteLignes& suite);

} // namespace Trm
